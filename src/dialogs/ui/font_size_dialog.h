// The Font Size dialog: a relative size, bold and italic wrap the selection
// in a FONT tag. Built once and only hidden; every showing starts again from
// "+1" with both boxes cleared.
#pragma once

#include "dialogs/ui/dialog_support.h"

class QCheckBox;
class QComboBox;

namespace corvel {

class Services;

class FontSizeDialog : public ElementDialog {
    Q_OBJECT
public:
    FontSizeDialog(QWidget* parent, Services& services);

    // Resets the controls and takes the document's selected text; called
    // before each showing. Close, and an OK that inserts nothing, leave
    // markup() empty.
    void prepare(const QString& selected);


protected:
    void okPressed() override;

private:
    Services& services_;
    QComboBox* sizeList_;
    QCheckBox* boldCheck_;
    QCheckBox* italicCheck_;
    QString selected_;
};

} // namespace corvel
