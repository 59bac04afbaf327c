/*
 * Shows the Anchor Name dialog: one line box for the name, laid out from a table in twips. OK
 * turns the name into named-anchor markup through AnchorMarkup and accepts; Close rejects.
 */
#include "dialogs/ui/anchor_dialog.h"

#include "dialogs/link_markup.h"
#include "platform/ui/dialog_layout.h"
#include "platform/ui/twips.h"

#include <QLineEdit>
#include <QPushButton>

namespace corvel {

namespace {

// Each row gives an object name, a kind, a text, and left, top, width and height in twips; the
// constructor fetches the controls by these names.
const ControlRow kRows[] = {
    {"Label1", Kind::WrapLabel, "Document Location Name (reference name for links).", {120, 120, 4440, 255}},
    {"Textinputbox0", Kind::LineBox, "", {120, 480, 4440, 315}},
    {"OKButton0", Kind::Button, "&OK", {4680, 120, 1215, 375}},
    {"OKButton1", Kind::Button, "&Close", {4680, 585, 1215, 375}},
};

// Where it opens, in twips from the screen's top left: the position it was
// designed at, not centred.
constexpr double kLeft = 2400;
constexpr double kTop = 1800;

} // namespace

AnchorDialog::AnchorDialog(QWidget* parent)
    : ElementDialog(parent, QStringLiteral("Anchorform"), QStringLiteral("Anchor Name"), 6120, 1500)
{
    const LaidOutControls controls = LayOutControls(this, kRows);
    nameBox_ = controls.get<QLineEdit>("Textinputbox0");
    connectOkClose(controls.get<QPushButton>("OKButton0"), controls.get<QPushButton>("OKButton1"));
    // Twips are converted to pixels separately for each axis before the fixed move.
    move(TwipsToPixelsX(kLeft), TwipsToPixelsY(kTop));
    nameBox_->setFocus();
}

void AnchorDialog::okPressed()
{
    // A blank name gives empty markup, and the dialog still accepts with it.
    acceptWith(AnchorMarkup(nameBox_->text()));
}

} // namespace corvel
