// The Author Signature dialog: an address makes an Address block with the
// date of today and a mail-to link.
#pragma once

#include "dialogs/dialog_support.h"

namespace corvel {

class Sig_Form : public ElementDialog {
    Q_OBJECT
public:
    // `exampleAddress` is shown in the prompt; the box starts with
    // `partialAddress` (a mailbox name and "@"), the caret after it.
    Sig_Form(QWidget* parent, const QString& exampleAddress, const QString& partialAddress);


protected:
    void okPressed() override;

private:
    QLineEdit* textinputbox_;
};

} // namespace corvel
