// The Hypertext Link dialog: an address (with Browse), an optional anchor and
// the visible text make one link.
#pragma once

#include "dialogs/ui/dialog_support.h"

class QLineEdit;

namespace corvel {

class Services;

class LinkDialog : public ElementDialog {
    Q_OBJECT
public:
    // `linkFolder` is the remembered folder its Browse starts in and updates;
    // `exampleAddress` is shown in the prompt; `selected` becomes the visible text.
    LinkDialog(QWidget* parent, Services& services, QString& linkFolder, const QString& exampleAddress,
               const QString& selected);


protected:
    void okPressed() override;

private:
    void browse();

    Services& services_;
    QString& linkFolder_;
    QLineEdit* addressBox_;
    QLineEdit* anchorBox_;
    QLineEdit* textBox_; // the visible text
};

} // namespace corvel
