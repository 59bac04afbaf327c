// The Author Signature dialog: an address makes an Address block with the
// date of today and a mail-to link.
#pragma once

#include "dialogs/ui/dialog_support.h"

namespace corvel {

class SignatureDialog : public ElementDialog {
    Q_OBJECT
public:
    // `exampleAddress` is shown in the prompt; the box starts with
    // `partialAddress` (a mailbox name and "@"), the caret after it.
    SignatureDialog(QWidget* parent, const QString& exampleAddress, const QString& partialAddress);


protected:
    void okPressed() override;

private:
    QLineEdit* addressBox_;
};

} // namespace corvel
