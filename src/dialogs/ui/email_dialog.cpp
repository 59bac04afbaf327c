#include "dialogs/ui/email_dialog.h"

#include "dialogs/link_markup.h"

#include <QLineEdit>

namespace corvel {

EmailDialog::EmailDialog(QWidget* parent, const QString& exampleAddress, const QString& selected)
    : ElementDialog(parent, QStringLiteral("Emailform"), QStringLiteral("E-mail"), 6360, 1320)
{
    AddLabel(this, QStringLiteral("Label1"),
             QStringLiteral("Enter the e-mail address, for example: ") + exampleAddress + u'.', 120, 120, 4680, 435);
    textinputbox_ = AddLineBox(this, QStringLiteral("Textinputbox"), 120, 600, 4680, 315);
    addOkClose(QStringLiteral("OKButton"), 4920, 120, 1215, 375, 90);
    CenterOnScreen(*this);
    textinputbox_->setText(selected);
    textinputbox_->setFocus();
}

void EmailDialog::okPressed()
{
    acceptWith(EmailMarkup(textinputbox_->text()));
}

} // namespace corvel
