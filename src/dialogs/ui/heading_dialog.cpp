/*
 * Builds the Headings dialog around a multi-line text box made here, plus lists of six sizes and
 * three alignments. OK passes the text, the size number and the alignment name to HeadingMarkup.
 * When HeadingMarkup gives no heading, the dialog still ends with an empty markup, and the caller
 * then inserts nothing.
 */
#include "dialogs/ui/heading_dialog.h"

#include "dialogs/heading_markup.h"
#include "platform/ui/dialog_layout.h"

#include <QComboBox>
#include <QPushButton>

namespace corvel {

namespace {

const ControlRow kRows[] = {
    {"Label1", Kind::WrapLabel, "Text", {120, 120, 4680, 255}},
    {"Textinputbox", Kind::Own, "", {120, 375, 4680, 1200}},
    {"Label2", Kind::WrapLabel, "Size", {120, 1740, 2280, 255}},
    {"List1", Kind::ComboBox, "", {120, 1995, 2280, 315}},
    {"Label3", Kind::WrapLabel, "Alignment", {2520, 1740, 2280, 255}},
    {"list2", Kind::ComboBox, "", {2520, 1995, 2280, 315}},
    {"OKbutton0", Kind::Button, "&OK", {5040, 375, 1335, 375}},
    {"OKbutton1", Kind::Button, "&Close", {5040, 855, 1335, 375}},
};

} // namespace

HeadingDialog::HeadingDialog(QWidget* parent, const QString& selected)
    : ElementDialog(parent, QStringLiteral("Inputform1"), QStringLiteral("Headings"), 6660, 2640),
      textBox_(new MultiLineBox(this))
{
    // The name is set before LayOutControls runs because the table's "Textinputbox" row, of kind
    // Own, refers to this box the dialog built itself.
    textBox_->setObjectName(QStringLiteral("Textinputbox"));
    const LaidOutControls controls = LayOutControls(this, kRows);
    sizeList_ = controls.get<QComboBox>("List1");
    sizeList_->addItems({QStringLiteral("1 - Largest"), QStringLiteral("2 - Large"), QStringLiteral("3 - Medium"),
                         QStringLiteral("4 - Medium Small"), QStringLiteral("5 - Small"),
                         QStringLiteral("6 - Smallest")});
    // Index 1 makes "2 - Large" the starting size.
    sizeList_->setCurrentIndex(1);
    alignmentList_ = controls.get<QComboBox>("list2");
    alignmentList_->addItems({QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});
    alignmentList_->setCurrentIndex(0);
    connectOkClose(controls.get<QPushButton>("OKbutton0"), controls.get<QPushButton>("OKbutton1"));
    CenterOnScreen(*this);
    textBox_->setText(selected);
    textBox_->setFocus();
}

void HeadingDialog::okPressed()
{
    // A blank text closes the dialog with nothing to insert.
    acceptWith(HeadingMarkup(textBox_->text(), sizeList_->currentIndex() + 1, alignmentList_->currentText())
                   .value_or(QString()));
}

} // namespace corvel
