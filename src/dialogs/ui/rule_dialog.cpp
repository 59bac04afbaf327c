/*
 * A fixed form that turns a thickness, a width, an alignment and a shading choice into one
 * horizontal-rule line of markup. The constructor lays out the controls from kRows, fills the
 * three lists with their choices and picks defaults. okPressed reads the four choices and passes
 * them to RuleMarkup, then either accepts the dialog with the line or keeps it open with a
 * message.
 */
#include "dialogs/ui/rule_dialog.h"

#include "dialogs/heading_markup.h"
#include "platform/services.h"
#include "platform/ui/dialog_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace corvel {

namespace {

// Each row gives a control's name, kind, caption and rectangle; the constructor finds each control
// again by the name given here.
const ControlRow kRows[] = {
    {"Label1", Kind::WrapLabel, "Size (thicknes)", {120, 120, 2400, 255}},
    {"list1", Kind::ComboBox, "", {120, 375, 2400, 315}},
    {"Label2", Kind::WrapLabel, "Width ", {120, 840, 1140, 255}},
    {"widthbox", Kind::EditCombo, "", {120, 1095, 1140, 315}},
    {"Label3", Kind::WrapLabel, "Align", {1380, 840, 1140, 255}},
    {"List3", Kind::EditCombo, "", {1380, 1095, 1140, 315}},
    {"Shadecheck", Kind::CheckBox, "No shade", {120, 1680, 2400, 315}},
    {"OKbutton0", Kind::Button, "&OK", {4080, 375, 1335, 375}},
    {"OKbutton1", Kind::Button, "&Close", {4080, 855, 1335, 375}},
};

} // namespace

RuleDialog::RuleDialog(QWidget* parent, Services& services)
    : ElementDialog(parent, QStringLiteral("Ruleform"), QStringLiteral("Horizontal Rule"), 5640, 2520),
      services_(services)
{
    const LaidOutControls controls = LayOutControls(this, kRows);
    sizeList_ = controls.get<QComboBox>("list1");
    sizeList_->addItems({QStringLiteral("Hairline"), QStringLiteral("Thin"), QStringLiteral("Medium "),
                         QStringLiteral("Medium Thick"), QStringLiteral("Thick"), QStringLiteral("Very Thick")});
    // The defaults are Medium thickness, 100% width and Center alignment.
    sizeList_->setCurrentIndex(2);
    widthBox_ = controls.get<QComboBox>("widthbox");
    widthBox_->addItems({QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%")});
    widthBox_->setCurrentIndex(3);
    // The width box is editable, so typed keys go through RuleWidthKeyAccepted before they reach
    // it.
    InstallKeyFilter(widthBox_, RuleWidthKeyAccepted);
    alignmentList_ = controls.get<QComboBox>("List3");
    alignmentList_->addItems({QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});
    alignmentList_->setCurrentIndex(1);
    noShadeCheck_ = controls.get<QCheckBox>("Shadecheck");
    connectOkClose(controls.get<QPushButton>("OKbutton0"), controls.get<QPushButton>("OKbutton1"));
    CenterOnScreen(*this);
}

void RuleDialog::okPressed()
{
    // The thickness is passed as its list position plus one, so the six choices give 1 to 6 and
    // the default Medium gives 3.
    const std::optional<QString> line = RuleMarkup(sizeList_->currentIndex() + 1, widthBox_->currentText(),
                                                   alignmentList_->currentText(), noShadeCheck_->isChecked());
    // RuleMarkup gives no line when the width cannot be used; the message is shown and the dialog
    // stays open so the width can be corrected.
    if (!line) {
        services_.messageBox(kWidthNotValidMessage, MbOk);
        return;
    }
    acceptWith(*line);
}

} // namespace corvel
