/*
 * Builds the Browser Setup dialog from the kRows table, fills its two fields from the program
 * values, and wires its four buttons. OK and Instructions both copy the trimmed fields into the
 * program values and the saved settings before closing. Only OK also calls writeEmptyPreview, and
 * Close drops the edits. The values object is shared with the rest of the program, so what
 * takeOver stores is what the next preview command reads.
 */
#include "tools/ui/browser_setup_window.h"

#include "app/program_values.h"
#include "platform/services.h"
#include "platform/ui/dialog_layout.h"
#include "platform/ui/twips.h"
#include "text/trim_spaces.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace corvel {

namespace {

// Each row gives a control's object name, kind, caption and rectangle in twips. LayOutControls
// creates the controls, and the constructor looks them up by these same names, so renaming a row
// means renaming its lookup too.
const ControlRow kRows[] = {
    {"Exelabel", Kind::Label, "Browser Executable File Name:", {120, 120, 4560, 255}},
    {"Exefield", Kind::LineBox, "", {120, 405, 4560, 315}},
    {"Browserbutton", Kind::Button, "&Browse", {4800, 375, 1215, 375}},
    {"Keystrokeslabel", Kind::Label, "Keystrokes:", {120, 885, 4560, 255}},
    {"Keystrokesfield", Kind::LineBox, "", {120, 1170, 4560, 315}},
    {"Instructions", Kind::WrapLabel, "", {120, 1605, 5895, 855}},
    {"OKbutton0", Kind::Button, "&OK", {1320, 2580, 1215, 375}},
    {"OKbutton1", Kind::Button, "&Instructions", {2655, 2580, 1215, 375}},
    {"OKbutton2", Kind::Button, "&Close", {3990, 2580, 1215, 375}},
};
// The dialog's size, in twips like the rows, converted by the same functions: the widest row spans
// 5895 with a 120 margin on each side, giving 6135.
constexpr double kWidthTwips = 6135;
constexpr double kHeightTwips = 3090;

const QString kInstructionsNote =
    QStringLiteral("The Keystrokes represent the shortcut keys required to reload ")
    + QStringLiteral("the document in the browser.  Do NOT change without advice from Technical Support  ")
    + QStringLiteral("For detail, please click on the Instructions button below.");

const QString kInstructions = QStringLiteral(
    "There are four (4) keystroke elements, each separated by a semi-colon:\r\n"
    "    Keys for Reloading File in Netscape\r\n"
    "    Keys for Opening File in Netscape\r\n"
    "    Keys for Reloading File in Other browser\r\n"
    "    Keys for Opening File in Other browser\r\n"
    "\r\n"
    "ALT key is represented by a % symbol; CTRL is represented by a ^ symbol; Shift is represented by a + symbol; "
    "{Enter} represents the ENTER key.  \r\n"
    "\r\n"
    "Example: %(VR) sends the V and R keys while ALT is pressed.  ^F send the F key while CTRL is pressed.");

} // namespace

BrowserSetupWindow::BrowserSetupWindow(Services& services, ProgramValues& values, QWidget* parent)
    : QDialog(parent), services_(services), values_(values)
{
    setObjectName(QStringLiteral("Browserform"));
    setWindowTitle(QStringLiteral("Browser Setup"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The dialog has a fixed size, with no maximize or context-help button.
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMaximizeButtonHint
                   & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(TwipsToPixelsX(kWidthTwips), TwipsToPixelsY(kHeightTwips));

    const LaidOutControls controls = LayOutControls(this, kRows);
    exeField_ = controls.get<QLineEdit>("Exefield");
    keysField_ = controls.get<QLineEdit>("Keystrokesfield");
    instructions_ = controls.get<QLabel>("Instructions");
    exeField_->setText(values_.browserExe);
    keysField_->setText(values_.reloadKeys);
    instructions_->setText(kInstructionsNote);

    auto* okButton = controls.get<QPushButton>("OKbutton0");
    auto* closeButton = controls.get<QPushButton>("OKbutton2");
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &BrowserSetupWindow::ok);
    connect(controls.get<QPushButton>("OKbutton1"), &QPushButton::clicked, this, &BrowserSetupWindow::instructions);
    // Close rejects without calling takeOver, so edits in the fields are discarded.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(controls.get<QPushButton>("Browserbutton"), &QPushButton::clicked, this, &BrowserSetupWindow::browse);
    exeField_->setFocus();
}

void BrowserSetupWindow::browse()
{
    // The filter is written as description|pattern; a cancelled dialog gives no value and leaves
    // the field as it was.
    const std::optional<QString> path = services_.openFileName(
        {QStringLiteral("Executable Files(*.exe)|*.exe"), QDir::homePath(), QString(), QStringLiteral("Browser")});
    if (path)
        exeField_->setText(*path);
}

void BrowserSetupWindow::takeOver()
{
    // Both values go to the shared program values used by the next preview, and to the Defaults
    // section under Browser and SendKeys.
    values_.browserExe = TrimSpaces(exeField_->text()).toString();
    values_.reloadKeys = TrimSpaces(keysField_->text()).toString();
    services_.writeSetting(QStringLiteral("Defaults"), QStringLiteral("Browser"), values_.browserExe);
    services_.writeSetting(QStringLiteral("Defaults"), QStringLiteral("SendKeys"), values_.reloadKeys);
}

void BrowserSetupWindow::ok()
{
    takeOver();
    // The empty preview is written after takeOver, so the callback sees the new values.
    if (writeEmptyPreview)
        writeEmptyPreview();
    accept();
}

void BrowserSetupWindow::instructions()
{
    services_.messageBox(kInstructions, MbOk);
    // After the message box this saves and closes like OK, but without writing the empty preview.
    takeOver();
    accept();
}

} // namespace corvel
