#include "dialogs/ui/font_size_dialog.h"

#include "dialogs/font_markup.h"
#include "platform/services.h"

#include <QCheckBox>
#include <QComboBox>

namespace corvel {

FontSizeDialog::FontSizeDialog(QWidget* parent, Services& services)
    : ElementDialog(parent, QStringLiteral("Fontform"), QStringLiteral("Font Size"), 3960, 1680),
      services_(services),
      fontlist_(new QComboBox(this)),
      boldCk_(new QCheckBox(QStringLiteral("Bold"), this)),
      italicCk_(new QCheckBox(QStringLiteral("Italic"), this))
{
    fontlist_->setObjectName(QStringLiteral("Fontlist"));
    fontlist_->setEditable(true);
    fontlist_->setInsertPolicy(QComboBox::NoInsert);
    fontlist_->addItems({QStringLiteral("+1"), QStringLiteral("+2"), QStringLiteral("+3"), QStringLiteral("+4"),
                         QStringLiteral("+5"), QStringLiteral("+6"), QStringLiteral("-1"), QStringLiteral("-2"),
                         QStringLiteral("-3"), QStringLiteral("-4"), QStringLiteral("-5"), QStringLiteral("-6")});
    PlaceTwips(fontlist_, 120, 120, 1935, 315);
    boldCk_->setObjectName(QStringLiteral("Bold_ck"));
    PlaceTwips(boldCk_, 120, 660, 1500, 315);
    italicCk_->setObjectName(QStringLiteral("Italic_ck"));
    PlaceTwips(italicCk_, 120, 1080, 1500, 315);
    addOkClose(QStringLiteral("OKButton"), 2400, 120, 1335, 375, 105);
    CenterOnScreen(*this);
}

void FontSizeDialog::prepare(const QString& selected)
{
    selected_ = selected;
    fontlist_->setCurrentIndex(0);
    fontlist_->setEditText(fontlist_->itemText(0));
    boldCk_->setChecked(false);
    italicCk_->setChecked(false);
    fontlist_->setFocus();
}

void FontSizeDialog::okPressed()
{
    const FontSizeResult result =
        FontSizeMarkup(fontlist_->currentText(), boldCk_->isChecked(), italicCk_->isChecked(), selected_);
    if (result.outcome == FontSizeResult::Invalid)
        services_.messageBox(kInvalidInputMessage, MbOk);
    acceptWith(result.markup); // empty unless there is markup to insert

}

} // namespace corvel
