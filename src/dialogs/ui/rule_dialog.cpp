#include "dialogs/ui/rule_dialog.h"

#include "dialogs/heading_markup.h"
#include "platform/services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace corvel {

namespace {

QComboBox* EditableCombo(QWidget* parent, const QString& name, const QStringList& items, int current)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setCurrentIndex(current);
    return box;
}

} // namespace

RuleDialog::RuleDialog(QWidget* parent, Services& services)
    : ElementDialog(parent, QStringLiteral("Ruleform"), QStringLiteral("Horizontal Rule"), 5640, 2520),
      services_(services),
      list1_(new QComboBox(this)),
      widthbox_(EditableCombo(this, QStringLiteral("widthbox"),
                              {QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%")},
                              3)),
      list3_(EditableCombo(this, QStringLiteral("List3"),
                           {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")}, 1)),
      shadecheck_(new QCheckBox(QStringLiteral("No shade"), this))
{
    AddLabel(this, QStringLiteral("Label1"), QStringLiteral("Size (thicknes)"), 120, 120, 2400, 255);
    list1_->setObjectName(QStringLiteral("list1"));
    list1_->addItems({QStringLiteral("Hairline"), QStringLiteral("Thin"), QStringLiteral("Medium "),
                      QStringLiteral("Medium Thick"), QStringLiteral("Thick"), QStringLiteral("Very Thick")});
    list1_->setCurrentIndex(2);
    PlaceTwips(list1_, 120, 375, 2400, 315);

    AddLabel(this, QStringLiteral("Label2"), QStringLiteral("Width "), 120, 840, 1140, 255);
    PlaceTwips(widthbox_, 120, 1095, 1140, 315);
    InstallKeyFilter(widthbox_, RuleWidthKeyAccepted);

    AddLabel(this, QStringLiteral("Label3"), QStringLiteral("Align"), 1380, 840, 1140, 255);
    PlaceTwips(list3_, 1380, 1095, 1140, 315);

    shadecheck_->setObjectName(QStringLiteral("Shadecheck"));
    PlaceTwips(shadecheck_, 120, 1680, 2400, 315);

    addOkClose(QStringLiteral("OKbutton"), 4080, 375, 1335, 375, 105);
    CenterOnScreen(*this);
}

void RuleDialog::okPressed()
{
    const std::optional<QString> line =
        RuleMarkup(list1_->currentIndex() + 1, widthbox_->currentText(), list3_->currentText(), shadecheck_->isChecked());
    if (!line) {
        services_.messageBox(kWidthNotValidMessage, MbOk);
        return;
    }
    acceptWith(*line);
}

} // namespace corvel
