#include "dialogs/ui/signature_dialog.h"

#include "dialogs/link_markup.h"

#include <QDate>
#include <QLineEdit>
#include <QLocale>

namespace corvel {

SignatureDialog::SignatureDialog(QWidget* parent, const QString& exampleAddress, const QString& partialAddress)
    : ElementDialog(parent, QStringLiteral("Sig_Form"), QStringLiteral("Author Signature"), 6360, 1320)
{
    AddLabel(this, QStringLiteral("Label1"),
             QStringLiteral("Enter the Authors's e-mail address, for example: ") + exampleAddress + u'.', 120, 120,
             4680, 435);
    textinputbox_ = AddLineBox(this, QStringLiteral("Textinputbox"), 120, 600, 4680, 315);
    addOkClose(QStringLiteral("OKButton"), 4920, 120, 1215, 375, 90);
    CenterOnScreen(*this);
    textinputbox_->setText(partialAddress);
    KeepCaretAtEnd(textinputbox_);
    textinputbox_->setFocus();
}

void SignatureDialog::okPressed()
{
    acceptWith(SignatureMarkup(textinputbox_->text(), QDate::currentDate(), QLocale::system()));
}

} // namespace corvel
