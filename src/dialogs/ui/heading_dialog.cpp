#include "dialogs/ui/heading_dialog.h"

#include "dialogs/heading_markup.h"

#include <QComboBox>

namespace corvel {

HeadingDialog::HeadingDialog(QWidget* parent, const QString& selected)
    : ElementDialog(parent, QStringLiteral("Inputform1"), QStringLiteral("Headings"), 6660, 2640),
      textInputbox_(new MultiLineBox(this)),
      list1_(new QComboBox(this)),
      list2_(new QComboBox(this))
{
    AddLabel(this, QStringLiteral("Label1"), QStringLiteral("Text"), 120, 120, 4680, 255);
    textInputbox_->setObjectName(QStringLiteral("Textinputbox"));
    PlaceTwips(textInputbox_, 120, 375, 4680, 1200);

    AddLabel(this, QStringLiteral("Label2"), QStringLiteral("Size"), 120, 1740, 2280, 255);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->addItems({QStringLiteral("1 - Largest"), QStringLiteral("2 - Large"), QStringLiteral("3 - Medium"),
                      QStringLiteral("4 - Medium Small"), QStringLiteral("5 - Small"), QStringLiteral("6 - Smallest")});
    list1_->setCurrentIndex(1);
    PlaceTwips(list1_, 120, 1995, 2280, 315);

    AddLabel(this, QStringLiteral("Label3"), QStringLiteral("Alignment"), 2520, 1740, 2280, 255);
    list2_->setObjectName(QStringLiteral("list2"));
    list2_->addItems({QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});
    list2_->setCurrentIndex(0);
    PlaceTwips(list2_, 2520, 1995, 2280, 315);

    addOkClose(QStringLiteral("OKbutton"), 5040, 375, 1335, 375, 105);
    CenterOnScreen(*this);
    textInputbox_->setText(selected);
    textInputbox_->setFocus();
}

void HeadingDialog::okPressed()
{
    // A blank text closes the dialog with nothing to insert.
    acceptWith(HeadingMarkup(textInputbox_->text(), list1_->currentIndex() + 1, list2_->currentText()).value_or(QString()));
}

} // namespace corvel
