// The Anchor Name dialog: a name makes a named anchor.
#pragma once

#include "dialogs/ui/dialog_support.h"

namespace corvel {

class AnchorDialog : public ElementDialog {
    Q_OBJECT
public:
    explicit AnchorDialog(QWidget* parent);


protected:
    void okPressed() override;

private:
    QLineEdit* nameBox_;
};

} // namespace corvel
