// The Copyright dialog: a text makes a copyright notice.
#pragma once

#include "dialogs/dialog_support.h"

namespace corvel {

class C_Form : public ElementDialog {
    Q_OBJECT
public:
    // `selected` fills the box.
    C_Form(QWidget* parent, const QString& selected);


protected:
    void okPressed() override;

private:
    QLineEdit* textinputbox_;
};

} // namespace corvel
