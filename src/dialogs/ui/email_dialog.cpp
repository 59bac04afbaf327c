/*
 * Builds the E-mail dialog from its control table, with the example address added to the prompt
 * and the document's selection in the address box. OK hands the box's text to EmailMarkup and ends
 * the dialog with the result.
 */
#include "dialogs/ui/email_dialog.h"

#include "dialogs/link_markup.h"
#include "platform/ui/dialog_layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace corvel {

namespace {

// The example address and a full stop follow the prompt.
const ControlRow kRows[] = {
    {"Label1", Kind::WrapLabel, "Enter the e-mail address, for example: ", {120, 120, 4680, 435}},
    {"Textinputbox", Kind::LineBox, "", {120, 600, 4680, 315}},
    {"OKButton0", Kind::Button, "&OK", {4920, 120, 1215, 375}},
    {"OKButton1", Kind::Button, "&Close", {4920, 585, 1215, 375}},
};

} // namespace

EmailDialog::EmailDialog(QWidget* parent, const QString& exampleAddress, const QString& selected)
    : ElementDialog(parent, QStringLiteral("Emailform"), QStringLiteral("E-mail"), 6360, 1320)
{
    const LaidOutControls controls = LayOutControls(this, kRows);
    auto* prompt = controls.get<QLabel>("Label1");
    // The table's prompt ends "for example: ", so an example such as name@host gives "…for
    // example: name@host.".
    prompt->setText(prompt->text() + exampleAddress + u'.');
    addressBox_ = controls.get<QLineEdit>("Textinputbox");
    connectOkClose(controls.get<QPushButton>("OKButton0"), controls.get<QPushButton>("OKButton1"));
    CenterOnScreen(*this);
    addressBox_->setText(selected);
    addressBox_->setFocus();
}

void EmailDialog::okPressed()
{
    // The dialog is accepted with whatever EmailMarkup returns; an empty result leads the caller
    // to insert nothing.
    acceptWith(EmailMarkup(addressBox_->text()));
}

} // namespace corvel
