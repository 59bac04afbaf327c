// The E-mail dialog: an address makes a mail-to link.
#pragma once

#include "dialogs/ui/dialog_support.h"

namespace corvel {

class EmailDialog : public ElementDialog {
    Q_OBJECT
public:
    // `exampleAddress` is shown in the prompt; `selected` fills the box.
    EmailDialog(QWidget* parent, const QString& exampleAddress, const QString& selected);


protected:
    void okPressed() override;

private:
    QLineEdit* addressBox_;
};

} // namespace corvel
