#include "dialogs/ui/copyright_dialog.h"

#include "dialogs/link_markup.h"
#include "platform/ui/dialog_layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace corvel {

namespace {

// The Label2 and Textinputbox rows carry "Frame1" as their last field, so they belong to the
// frame.
const ControlRow kRows[] = {
    {"Label1",
     Kind::Label,
     "Copyright notice.  Example: 1995 ABC Corporation.  All rights reserved.",
     {120, 120, 7440, 255}},
    {"Frame1", Kind::Frame, "", {120, 480, 5880, 555}},
    {"Label2", Kind::Label, "Copyright \u00A9  ", {60, 120, 1140, 315}, "Frame1"},
    {"Textinputbox", Kind::LineBox, "", {1260, 120, 4500, 315}, "Frame1"},
    {"OKButton0", Kind::Button, "&OK", {6240, 480, 1215, 375}},
    {"OKButton1", Kind::Button, "&Close", {6240, 945, 1215, 375}},
};

} // namespace

CopyrightDialog::CopyrightDialog(QWidget* parent, const QString& selected)
    : ElementDialog(parent, QStringLiteral("C_Form"), QStringLiteral("Copyright"), 7680, 1500)
{
    const LaidOutControls controls = LayOutControls(this, kRows);
    // Right-aligned so that the © label sits against the box.
    controls.get<QLabel>("Label2")->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    noticeBox_ = controls.get<QLineEdit>("Textinputbox");
    connectOkClose(controls.get<QPushButton>("OKButton0"), controls.get<QPushButton>("OKButton1"));
    CenterOnScreen(*this);
    // The box is filled after layout and centring, and focus goes to it last.
    noticeBox_->setText(selected);
    noticeBox_->setFocus();
}

void CopyrightDialog::okPressed()
{
    // A notice of only spaces gives empty markup; any other text is used as typed, untrimmed.
    acceptWith(CopyrightMarkup(noticeBox_->text()));
}

} // namespace corvel
