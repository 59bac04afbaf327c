#include "dialogs/ui/anchor_dialog.h"

#include "dialogs/link_markup.h"
#include "platform/ui/twips.h"

#include <QLineEdit>

namespace corvel {

AnchorDialog::AnchorDialog(QWidget* parent)
    : ElementDialog(parent, QStringLiteral("Anchorform"), QStringLiteral("Anchor Name"), 6120, 1500)
{
    AddLabel(this, QStringLiteral("Label1"), QStringLiteral("Document Location Name (reference name for links)."), 120,
             120, 4440, 255);
    textinputbox0_ = AddLineBox(this, QStringLiteral("Textinputbox0"), 120, 480, 4440, 315);
    addOkClose(QStringLiteral("OKButton"), 4680, 120, 1215, 375, 90);
    // The position it was designed at, not centred.
    move(TwipsToPixelsX(2400), TwipsToPixelsY(1800));
    textinputbox0_->setFocus();
}

void AnchorDialog::okPressed()
{
    acceptWith(AnchorMarkup(textinputbox0_->text()));
}

} // namespace corvel
