/*
 * A one-box dialog that takes an e-mail address and returns signature markup built by
 * SignatureMarkup from that address, today's date and the system locale. The prompt gets the
 * example address added to its end, and the box opens holding the partial address with the caret
 * after it.
 */
#include "dialogs/ui/signature_dialog.h"

#include "dialogs/link_markup.h"
#include "platform/ui/dialog_layout.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace corvel {

namespace {

// The example address and a full stop follow the prompt.
const ControlRow kRows[] = {
    {"Label1", Kind::WrapLabel, "Enter the Authors's e-mail address, for example: ", {120, 120, 4680, 435}},
    {"Textinputbox", Kind::LineBox, "", {120, 600, 4680, 315}},
    {"OKButton0", Kind::Button, "&OK", {4920, 120, 1215, 375}},
    {"OKButton1", Kind::Button, "&Close", {4920, 585, 1215, 375}},
};

} // namespace

SignatureDialog::SignatureDialog(QWidget* parent, const QString& exampleAddress, const QString& partialAddress)
    : ElementDialog(parent, QStringLiteral("Sig_Form"), QStringLiteral("Author Signature"), 6360, 1320)
{
    const LaidOutControls controls = LayOutControls(this, kRows);
    auto* prompt = controls.get<QLabel>("Label1");
    // The prompt text from kRows ends with "for example: ", so the example address and a full stop
    // complete the sentence.
    prompt->setText(prompt->text() + exampleAddress + u'.');
    addressBox_ = controls.get<QLineEdit>("Textinputbox");
    connectOkClose(controls.get<QPushButton>("OKButton0"), controls.get<QPushButton>("OKButton1"));
    CenterOnScreen(*this);
    // The text is set after the layout and centring, and the caret is then held at the end, so
    // typing goes on straight after the partial address.
    addressBox_->setText(partialAddress);
    KeepCaretAtEnd(addressBox_);
    addressBox_->setFocus();
}

void SignatureDialog::okPressed()
{
    // The date is read when OK is pressed, not when the dialog opened.
    acceptWith(SignatureMarkup(addressBox_->text(), QDate::currentDate(), QLocale::system()));
}

} // namespace corvel
