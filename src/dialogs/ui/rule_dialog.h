// The Horizontal Rule dialog: thickness, width, alignment and shading make one HR line.
#pragma once

#include "dialogs/ui/dialog_support.h"

class QCheckBox;
class QComboBox;

namespace corvel {

class Services;

class RuleDialog : public ElementDialog {
    Q_OBJECT
public:
    RuleDialog(QWidget* parent, Services& services);


protected:
    void okPressed() override;

private:
    Services& services_;
    QComboBox* sizeList_; // the thickness
    QComboBox* widthBox_;
    QComboBox* alignmentList_;
    QCheckBox* noShadeCheck_;
};

} // namespace corvel
