// The Horizontal Rule dialog: thickness, width, alignment and shading make one HR line.
#pragma once

#include "dialogs/dialog_support.h"

class QCheckBox;
class QComboBox;

namespace corvel {

class Services;

class Ruleform : public ElementDialog {
    Q_OBJECT
public:
    Ruleform(QWidget* parent, Services& services);


protected:
    void okPressed() override;

private:
    Services& services_;
    QComboBox* list1_;
    QComboBox* widthbox_;
    QComboBox* list3_;
    QCheckBox* shadecheck_;
};

} // namespace corvel
