/*
 * Builds the Hypertext Link dialog, which has an address with Browse, an optional anchor and the
 * visible text that the document's selection fills. OK sends the three entries to
 * HypertextLinkMarkup. With no link produced, a warning appears and the dialog stays open. Browse
 * puts the chosen file's name in the address box and can move the caller's remembered link folder,
 * which is held by reference.
 */
#include "dialogs/ui/link_dialog.h"

#include "dialogs/browse_file_name.h"
#include "dialogs/link_markup.h"
#include "platform/services.h"
#include "platform/ui/dialog_layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace corvel {

namespace {

// The example address, a full stop and a space follow the first prompt.
const ControlRow kRows[] = {
    {"Label1", Kind::WrapLabel, "Hypertext reference for the link, for example: ", {120, 120, 7200, 435}},
    {"Textinputbox0", Kind::LineBox, "", {120, 585, 4560, 315}},
    {"Browsebutton", Kind::Button, "&Browse", {4785, 570, 975, 345}},
    {"Label2", Kind::WrapLabel, "Optional anchor (Name) within the document", {120, 1050, 5640, 255}},
    {"Textinputbox2", Kind::LineBox, "", {120, 1305, 5640, 315}},
    {"Label3", Kind::WrapLabel, "Hypertext (this text will be colored and underlined)", {120, 1770, 5640, 255}},
    {"Textinputbox1", Kind::LineBox, "", {120, 2025, 5640, 315}},
    {"OKButton0", Kind::Button, "&OK", {5940, 585, 1335, 375}},
    {"OKButton1", Kind::Button, "&Close", {5940, 1065, 1335, 375}},
};

} // namespace

LinkDialog::LinkDialog(QWidget* parent, Services& services, QString& linkFolder, const QString& exampleAddress,
                       const QString& selected)
    : ElementDialog(parent, QStringLiteral("HTextform"), QStringLiteral("Hypertext Link"), 7440, 2640),
      services_(services),
      linkFolder_(linkFolder)
{
    const LaidOutControls controls = LayOutControls(this, kRows);
    auto* prompt = controls.get<QLabel>("Label1");
    // The table's prompt ends "for example: ", so the example address follows it, then ". ".
    prompt->setText(prompt->text() + exampleAddress + QStringLiteral(". "));
    addressBox_ = controls.get<QLineEdit>("Textinputbox0");
    connect(controls.get<QPushButton>("Browsebutton"), &QPushButton::clicked, this, &LinkDialog::browse);
    anchorBox_ = controls.get<QLineEdit>("Textinputbox2");
    textBox_ = controls.get<QLineEdit>("Textinputbox1");
    connectOkClose(controls.get<QPushButton>("OKButton0"), controls.get<QPushButton>("OKButton1"));
    CenterOnScreen(*this);

    addressBox_->setText(QStringLiteral("http://www"));
    KeepCaretAtEnd(addressBox_);
    textBox_->setText(selected);
    // Putting the cursor at position 0 shows the start of a long selected text rather than its
    // end.
    textBox_->setCursorPosition(0);
    addressBox_->setFocus();
}

void LinkDialog::browse()
{
    // When no file is chosen, the address box keeps its text.
    if (const std::optional<QString> name =
            BrowseForFileName(services_, kLinkFileFilter, kLinkFilePattern, linkFolder_))
        addressBox_->setText(*name);
}

void LinkDialog::okPressed()
{
    const std::optional<QString> link = HypertextLinkMarkup(addressBox_->text(), anchorBox_->text(), textBox_->text());
    // Returning without accepting leaves every entry as typed for the user to correct.
    if (!link) {
        services_.messageBox(kVisibleTextMessage, MbIconExclamation, kHypertextTitle);
        return;
    }
    acceptWith(*link);
}

} // namespace corvel
