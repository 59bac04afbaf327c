/*
 * Builds the Font Size dialog once, after which it is reused. Its size list is an editable combo
 * box, so besides the twelve listed steps any typed text reaches FontSizeMarkup. prepare() must
 * run before each showing: it resets the controls and stores the selection that OK wraps together
 * with the size, bold and italic. An invalid entry brings up a warning, but the dialog still ends.
 */
#include "dialogs/ui/font_size_dialog.h"

#include "dialogs/font_markup.h"
#include "platform/services.h"
#include "platform/ui/dialog_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace corvel {

namespace {

const ControlRow kRows[] = {
    {"Fontlist", Kind::EditCombo, "", {120, 120, 1935, 315}},
    {"Bold_ck", Kind::CheckBox, "Bold", {120, 660, 1500, 315}},
    {"Italic_ck", Kind::CheckBox, "Italic", {120, 1080, 1500, 315}},
    {"OKButton0", Kind::Button, "&OK", {2400, 120, 1335, 375}},
    {"OKButton1", Kind::Button, "&Close", {2400, 600, 1335, 375}},
};

} // namespace

FontSizeDialog::FontSizeDialog(QWidget* parent, Services& services)
    : ElementDialog(parent, QStringLiteral("Fontform"), QStringLiteral("Font Size"), 3960, 1680), services_(services)
{
    const LaidOutControls controls = LayOutControls(this, kRows);
    sizeList_ = controls.get<QComboBox>("Fontlist");
    // Index 0 is "+1". The increases +1 to +6 come first, then the decreases -1 to -6.
    sizeList_->addItems({QStringLiteral("+1"), QStringLiteral("+2"), QStringLiteral("+3"), QStringLiteral("+4"),
                         QStringLiteral("+5"), QStringLiteral("+6"), QStringLiteral("-1"), QStringLiteral("-2"),
                         QStringLiteral("-3"), QStringLiteral("-4"), QStringLiteral("-5"), QStringLiteral("-6")});
    boldCheck_ = controls.get<QCheckBox>("Bold_ck");
    italicCheck_ = controls.get<QCheckBox>("Italic_ck");
    connectOkClose(controls.get<QPushButton>("OKButton0"), controls.get<QPushButton>("OKButton1"));
    CenterOnScreen(*this);
}

void FontSizeDialog::prepare(const QString& selected)
{
    selected_ = selected;
    sizeList_->setCurrentIndex(0);
    // Writing "+1" into the edit field as well removes any text typed at the last showing, which
    // the list alone would not replace.
    sizeList_->setEditText(sizeList_->itemText(0));
    boldCheck_->setChecked(false);
    italicCheck_->setChecked(false);
    sizeList_->setFocus();
}

// FontSizeMarkup gets the combo's current text rather than an index, because the user may have
// typed a value.
void FontSizeDialog::okPressed()
{
    const FontSizeResult result =
        FontSizeMarkup(sizeList_->currentText(), boldCheck_->isChecked(), italicCheck_->isChecked(), selected_);
    // Unlike the Graphics dialog, this one does not stay open for correction: after the warning it
    // still ends through acceptWith().
    if (result.outcome == FontSizeResult::Invalid)
        services_.messageBox(kInvalidInputMessage, MbOk);
    acceptWith(result.markup); // empty unless there is markup to insert
}

} // namespace corvel
