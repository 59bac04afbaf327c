/*
 * Implements a modeless Font Colors window. Browse opens the colour chooser at the last colour
 * picked, then writes that colour's hex triplet into the box and paints the box's text in it. OK
 * wraps the active document's selection in FontColorMarkup, using the document that is active when
 * OK is pressed, and marks that document as changed. Both OK and Close schedule the window's
 * deletion, so each opening starts with a new window.
 */
#include "dialogs/ui/font_color_window.h"

#include "dialogs/font_markup.h"
#include "dialogs/hex_triplet.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/ui/color_value.h"
#include "platform/ui/dialog_layout.h"

#include <QLineEdit>
#include <QPushButton>

namespace corvel {

namespace {

const ControlRow kRows[] = {
    {"Label1", Kind::WrapLabel, "Font Color", {120, 180, 1440, 255}},
    {"Colorsel", Kind::Button, "Browse", {1680, 120, 975, 345}},
    {"Label2", Kind::WrapLabel, "Hexadecimal RGBTriplet", {120, 660, 2535, 255}},
    {"Colorbox", Kind::LineBox, "", {120, 915, 2535, 315}},
    {"OKbutton0", Kind::Button, "&OK", {3480, 120, 1335, 375}},
    {"OKbutton1", Kind::Button, "&Close", {3480, 600, 1335, 375}},
};

} // namespace

FontColorWindow::FontColorWindow(QWidget* parent, Services& services, DocumentRegistry& registry)
    : ElementDialog(parent, QStringLiteral("Fontcolor"), QStringLiteral("Font Colors"), 5040, 1560),
      services_(services),
      registry_(registry)
{
    const LaidOutControls controls = LayOutControls(this, kRows);
    connect(controls.get<QPushButton>("Colorsel"), &QPushButton::clicked, this, &FontColorWindow::browse);
    colorBox_ = controls.get<QLineEdit>("Colorbox");
    connectOkClose(controls.get<QPushButton>("OKbutton0"), controls.get<QPushButton>("OKbutton1"));
    CenterOnScreen(*this);
    // A triplet typed at once and Enter give the colour, not an empty one.
    colorBox_->setFocus();
}

void FontColorWindow::browse()
{
    // The chooser starts from the previous pick, black at first. A cancelled choice gives no value
    // and leaves the box and lastPick_ as they were.
    const std::optional<ColorValue> color = services_.chooseColor(lastPick_);
    if (!color)
        return;
    lastPick_ = *color;
    // Colouring the box's text with the picked colour gives a preview of it beside the triplet.
    QPalette palette = colorBox_->palette();
    palette.setColor(QPalette::Text, ToQColor(*color));
    colorBox_->setPalette(palette);
    colorBox_->setText(ColorToHexTriplet(*color));
}

void FontColorWindow::okPressed()
{
    // The window writes into the document itself rather than through acceptWith(), because no
    // caller waits on exec() to read markup() back.
    DocumentWindow& doc = registry_.active();
    ScintillaTextControl* text = doc.textbox();
    text->setSelText(FontColorMarkup(colorBox_->text(), text->selText()));
    registry_.setChanged(doc.number(), true);
    // deleteLater() defers destruction to the event loop, so the object outlives this slot. The
    // owner's QPointer then becomes null.
    QDialog::accept();
    deleteLater();
}

void FontColorWindow::reject()
{
    // Close, Esc and the window's close box all arrive here, so each of them ends the window for
    // good.
    QDialog::reject();
    deleteLater();
}

} // namespace corvel
