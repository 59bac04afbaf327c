#include "dialogs/ui/copyright_dialog.h"

#include "dialogs/link_markup.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace corvel {

CopyrightDialog::CopyrightDialog(QWidget* parent, const QString& selected)
    : ElementDialog(parent, QStringLiteral("C_Form"), QStringLiteral("Copyright"), 7680, 1500)
{
    AddLabel(this, QStringLiteral("Label1"),
             QStringLiteral("Copyright notice.  Example: 1995 ABC Corporation.  All rights reserved."), 120, 120, 7440,
             255)
        ->setWordWrap(false);
    auto* strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("Frame1"));
    strip->setFrameShape(QFrame::Box);
    PlaceTwips(strip, 120, 480, 5880, 555);
    QLabel* sign = AddLabel(strip, QStringLiteral("Label2"), QStringLiteral("Copyright ") + QChar(169) + QStringLiteral("  "),
                            60, 120, 1140, 315);
    sign->setWordWrap(false);
    sign->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    textinputbox_ = AddLineBox(strip, QStringLiteral("Textinputbox"), 1260, 120, 4500, 315);
    addOkClose(QStringLiteral("OKButton"), 6240, 480, 1215, 375, 90);
    CenterOnScreen(*this);
    textinputbox_->setText(selected);
    textinputbox_->setFocus();
}

void CopyrightDialog::okPressed()
{
    acceptWith(CopyrightMarkup(textinputbox_->text()));
}

} // namespace corvel
