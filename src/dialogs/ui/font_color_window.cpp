#include "dialogs/ui/font_color_window.h"

#include "dialogs/font_markup.h"
#include "dialogs/hex_triplet.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/ui/color_value.h"

#include <QLineEdit>
#include <QPushButton>

namespace corvel {

FontColorWindow::FontColorWindow(QWidget* parent, Services& services, DocumentRegistry& registry)
    : ElementDialog(parent, QStringLiteral("Fontcolor"), QStringLiteral("Font Colors"), 5040, 1560),
      services_(services),
      registry_(registry)
{
    AddLabel(this, QStringLiteral("Label1"), QStringLiteral("Font Color"), 120, 180, 1440, 255);
    auto* browse = new QPushButton(QStringLiteral("Browse"), this);
    browse->setObjectName(QStringLiteral("Colorsel"));
    PlaceTwips(browse, 1680, 120, 975, 345);
    connect(browse, &QPushButton::clicked, this, &FontColorWindow::browse);
    AddLabel(this, QStringLiteral("Label2"), QStringLiteral("Hexadecimal RGBTriplet"), 120, 660, 2535, 255);
    colorbox_ = AddLineBox(this, QStringLiteral("Colorbox"), 120, 915, 2535, 315);
    addOkClose(QStringLiteral("OKbutton"), 3480, 120, 1335, 375, 105);
    CenterOnScreen(*this);
}

void FontColorWindow::browse()
{
    const std::optional<ColorValue> color = services_.chooseColor(lastPick_);
    if (!color)
        return;
    lastPick_ = *color;
    QPalette palette = colorbox_->palette();
    palette.setColor(QPalette::Text, ToQColor(*color));
    colorbox_->setPalette(palette);
    colorbox_->setText(ColorToHexTriplet(*color));
}

void FontColorWindow::okPressed()
{
    DocumentWindow& doc = registry_.active();
    ScintillaTextControl* text = doc.textbox();
    text->setSelText(FontColorMarkup(colorbox_->text(), text->selText()));
    registry_.setChanged(doc.number(), true);
    QDialog::accept();
    deleteLater();
}

void FontColorWindow::reject()
{
    QDialog::reject();
    deleteLater();
}

} // namespace corvel
