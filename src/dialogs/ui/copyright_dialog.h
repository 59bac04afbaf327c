// The Copyright dialog: a text makes a copyright notice.
#pragma once

#include "dialogs/ui/dialog_support.h"

namespace corvel {

class CopyrightDialog : public ElementDialog {
    Q_OBJECT
public:
    // `selected` fills the box.
    CopyrightDialog(QWidget* parent, const QString& selected);


protected:
    void okPressed() override;

private:
    QLineEdit* noticeBox_;
};

} // namespace corvel
