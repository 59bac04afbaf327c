// The dialog and system services every command uses. Commands take a
// Services& and never call a dialog or the clipboard directly, so tests can
// pass a scripted fake that answers from a queue and records every call.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QPrinter;

namespace corvel {

// The title a message box carries when a command names none (ends in a space).
inline const QString kAppTitle = QStringLiteral("Corvel Win95 ");

// Message box styles: a button set plus an icon.
enum MessageStyle : int {
    MbOk = 0,
    MbOkCancel = 1,
    MbYesNoCancel = 3,
    MbYesNo = 4,
    MbIconCritical = 16,
    MbIconQuestion = 32,
    MbIconExclamation = 48,
    MbIconInformation = 64,
};

// Message box results: the button pressed.
enum MessageResult : int {
    IdOk = 1,
    IdCancel = 2,
    IdYes = 6,
    IdNo = 7,
};

// A file dialog call. `filter` is "Description|pattern|Description|pattern..."
// (patterns may hold several masks separated by ";"); the first pair is
// selected. `initialFolder` and `fileName` may be empty. The dialog adds no
// overwrite prompt and no must-exist check of its own.
struct FileDialogRequest {
    QString filter;
    QString initialFolder;
    QString fileName;
    QString title;
};

// Colours are 24-bit values with red in the lowest byte, blue in the highest.
using ColorValue = quint32;

struct FontChoice {
    QString name;
    double size = 10.0; // points
    bool bold = false;
    bool operator==(const FontChoice& o) const { return name == o.name && size == o.size && bold == o.bold; }
};

// A long piece of work the user can watch and stop (a large file being read).
class Progress {
public:
    virtual ~Progress() = default;
    // `done` of `total` units of the work are done; false once the user
    // asked to stop. Call it often: it also keeps the window painted.
    virtual bool advance(qint64 done, qint64 total) = 0;
};

class Services {
public:
    virtual ~Services() = default;

    // Shows `text` with the buttons and icon of `style`; returns IdOk, IdCancel,
    // IdYes or IdNo. Closing the box by its window control gives IdCancel
    // when the box has a Cancel button, otherwise IdOk.
    virtual int messageBox(const QString& text, int style, const QString& title = kAppTitle) = 0;

    // Common dialogs: nullopt when the user cancels.
    virtual std::optional<QString> openFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<ColorValue> chooseColor(ColorValue initial) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice& initial) = 0;
    // Print setup: true when the user confirmed; the chosen printer becomes
    // the current printer of the program.
    virtual bool printSetup() = 0;
    // The program's current printer: the one print setup configures and the
    // print commands draw on. Null when there is none to draw on.
    virtual QPrinter* printer() = 0;

    // The progress of a piece of work described by `text`, in a window titled
    // `title` with a Cancel button, over the window in front and modal to it.
    // It is shown once the work has taken about half a second (short work
    // shows nothing) and goes when the object does.
    virtual std::unique_ptr<Progress> showProgress(const QString& text, const QString& title) = 0;

    // Settings store (application "Corvel"): text values by section and key.
    virtual QString readSetting(const QString& section, const QString& key, const QString& defaultValue) = 0;
    // Returns false when the value could not be written.
    virtual bool writeSetting(const QString& section, const QString& key, const QString& value) = 0;

    // Starts `program` with at most one argument, no shell involved. Returns
    // the task (process) number, 0 when the program could not be started.
    virtual qint64 startProgram(const QString& program, const QString& argument = QString()) = 0;

    // Brings a window to the front: the window titled exactly `title`, else
    // one whose title begins with it. False when none matches or there is no
    // window system to ask.
    virtual bool activateWindow(const QString& title) = 0;
    // Brings the main window of the program with this task number to the front.
    virtual bool activateTask(qint64 task) = 0;
    // Sends a keystroke string ("%(VR)", "^O", "{F5}") to the window in
    // front; false, sending nothing, when the string is malformed.
    virtual bool sendKeys(const QString& keys, bool wait) = 0;
    // Types `text` into the window in front exactly as it is: its "+", "^",
    // "%", "~" and braces are characters, not keystroke notation (a path).
    virtual bool typeText(const QString& text, bool wait) = 0;

    // Clipboard, plain text. Text put there uses LF line breaks; text taken
    // from it has every line break made CR LF.
    virtual void clearClipboard() = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() = 0;
    // Whether the clipboard holds text, without fetching it (another
    // program's clipboard can hold many megabytes).
    virtual bool clipboardHasText() = 0;

    virtual void beep() = 0;
    // Busy pointer on or off; calls nest. Use BusyPointer rather than calling
    // this directly, so the pointer always comes back.
    virtual void setBusy(bool busy) = 0;
};

// Shows the busy pointer for the life of the guard.
class BusyPointer {
public:
    explicit BusyPointer(Services& services) : services_(services) { services_.setBusy(true); }
    ~BusyPointer() { services_.setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    Services& services_;
};

} // namespace corvel
