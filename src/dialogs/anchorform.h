// The Anchor Name dialog: a name makes a named anchor.
#pragma once

#include "dialogs/dialog_support.h"

namespace corvel {

class Anchorform : public ElementDialog {
    Q_OBJECT
public:
    explicit Anchorform(QWidget* parent);


protected:
    void okPressed() override;

private:
    QLineEdit* textinputbox0_;
};

} // namespace corvel
