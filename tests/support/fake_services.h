// A scripted Services for tests: every dialog answers from a queue the test
// fills beforehand, and every call is recorded so the test can check what the
// user was shown.
//
//   FakeServices fake;
//   fake.answerMessage(IdYes).answerOpenFile("/tmp/x.htm");
//   RunCommand(fake);
//   EXPECT_EQ(fake.messages().at(0).text, "Save changes?");
//
// A dialog shown with no scripted answer fails the test (naming the call and
// its text) and answers as if cancelled. Answers still queued when the fake is
// destroyed fail the test too, since the dialog the test expected never came;
// call discardUnusedAnswers() where that is intended.
#pragma once

#include "platform/services.h"

#include <QList>
#include <QMap>
#include <QPair>

#include <deque>

namespace corvel {

class FakeServices : public Services {
public:
    struct Message {
        QString text;
        int style = 0;
        QString title;
        int result = 0; // what the fake answered
    };
    enum class FileDialogKind { Open, Save };
    struct FileDialogCall {
        FileDialogKind kind;
        FileDialogRequest request;
    };
    struct ProgramStart {
        QString program;
        QString argument;
    };
    struct KeysSent {
        QString keys;
        bool wait = false;
    };
    struct SettingWrite {
        QString section;
        QString key;
        QString value;
        bool stored = true; // false when writes were made to fail
    };

    FakeServices() = default;
    ~FakeServices() override;
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    // --- Scripting the user's answers (each queue is first in, first out) ---

    // The next message box is answered with this button (IdOk, IdCancel,
    // IdYes, IdNo). An answer the box's style does not offer fails the test.
    FakeServices& answerMessage(int result);
    // The next file dialog is an Open dialog and the user picks `path`.
    FakeServices& answerOpenFile(const QString& path);
    // The next file dialog is a Save dialog and the user picks `path`.
    FakeServices& answerSaveFile(const QString& path);
    // The next file dialog, of either kind, is cancelled.
    FakeServices& cancelNextFileDialog();
    FakeServices& answerColor(ColorValue color);
    FakeServices& cancelNextColor();
    FakeServices& answerFont(const FontChoice& font);
    FakeServices& cancelNextFont();
    // The next print setup is confirmed (true) or cancelled (false).
    FakeServices& answerPrintSetup(bool confirmed);
    // The printer printer() gives (a PDF printer, say); none at first, and
    // asking for it then fails the test.
    FakeServices& usePrinter(QPrinter* printer);
    // The next progress shown is cancelled by the user at its `advance`-th
    // report (1 for the first). A progress with nothing scripted runs to the
    // end.
    FakeServices& cancelProgressAt(int advance);
    // Forgets every answer not used yet, so the destructor does not complain.
    void discardUnusedAnswers();
    // Descriptions of the answers not used yet ("message Yes", "open file /x").
    QStringList unusedAnswers() const;

    // --- What the system around the editor looks like ---

    // startProgram gives 0 for `program` (as if missing or not executable).
    void setProgramMissing(const QString& program);
    // startProgram gives 0 for every program.
    void failAllProgramStarts(bool fail = true);
    // A window with this title exists (activateWindow finds it by the exact
    // title or by a prefix of it).
    void addWindow(const QString& title);
    // sendKeys returns `ok` (true unless set).
    void setSendKeysResult(bool ok);

    // --- Settings: an in-memory store ---

    void setStoredSetting(const QString& section, const QString& key, const QString& value);
    // The stored value; nullopt when the key is absent.
    std::optional<QString> storedSetting(const QString& section, const QString& key) const;
    // While on, writeSetting stores nothing and returns false.
    void failSettingWrites(bool fail = true);
    // Every writeSetting call in order, failed ones included.
    const QList<SettingWrite>& settingWrites() const { return settingWrites_; }

    // --- Records ---

    const QList<Message>& messages() const { return messages_; }
    const QList<FileDialogCall>& fileDialogs() const { return fileDialogs_; }
    // The initial colour of each colour dialog.
    const QList<ColorValue>& colorDialogs() const { return colorDialogs_; }
    // The initial font of each font dialog.
    const QList<FontChoice>& fontDialogs() const { return fontDialogs_; }
    int printSetups() const { return printSetups_; }
    // Each progress shown: its text and title, the totals of its reports in
    // order, and whether it was cancelled.
    struct ProgressShown {
        QString text;
        QString title;
        QList<qint64> totals;
        bool cancelled = false;
    };
    const QList<ProgressShown>& progresses() const { return progresses_; }
    const QList<ProgramStart>& programStarts() const { return programStarts_; }
    // The titles passed to activateWindow, in order.
    const QStringList& windowActivations() const { return windowActivations_; }
    // The task numbers passed to activateTask, in order.
    const QList<qint64>& taskActivations() const { return taskActivations_; }
    const QList<KeysSent>& keysSent() const { return keysSent_; }
    // What typeText typed, in order.
    const QStringList& textsTyped() const { return textsTyped_; }
    int beeps() const { return beeps_; }
    // Busy pointer: calls not yet balanced (0 when every guard has ended),
    // and whether it was ever switched on.
    int busyDepth() const { return busyDepth_; }
    bool wasBusy() const { return wasBusy_; }
    // One line per call, in order ("messageBox 35 \"Save?\"", "openFileName",
    // "startProgram /bin/x", "busy on"), to check the order of calls of
    // different kinds. Reads of settings are not logged.
    const QStringList& callLog() const { return callLog_; }

    // --- Clipboard: kept exactly as given (no line-break conversion) ---

    QString clipboard() const { return clipboard_; }
    void setClipboard(const QString& text) { clipboard_ = text; }

    // --- Services ---

    int messageBox(const QString& text, int style, const QString& title = kAppTitle) override;
    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    std::optional<ColorValue> chooseColor(ColorValue initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override;
    bool printSetup() override;
    QPrinter* printer() override;
    std::unique_ptr<Progress> showProgress(const QString& text, const QString& title) override;
    QString readSetting(const QString& section, const QString& key, const QString& defaultValue) override;
    bool writeSetting(const QString& section, const QString& key, const QString& value) override;
    // Returns 1001, 1002, ... in call order; 0 for a missing program.
    qint64 startProgram(const QString& program, const QString& argument = QString()) override;
    bool activateWindow(const QString& title) override;
    // True for a task number startProgram gave back.
    bool activateTask(qint64 task) override;
    bool sendKeys(const QString& keys, bool wait) override;
    bool typeText(const QString& text, bool wait) override;
    void clearClipboard() override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() override;
    bool clipboardHasText() override;
    void beep() override;
    // setBusy(false) with nothing to balance fails the test.
    void setBusy(bool busy) override;

private:
    struct FileAnswer {
        std::optional<FileDialogKind> kind; // nullopt: either kind (a cancel)
        std::optional<QString> path;        // nullopt: cancelled
    };
    std::optional<QString> fileDialog(FileDialogKind kind, const FileDialogRequest& request);

    std::deque<int> messageAnswers_;
    std::deque<FileAnswer> fileAnswers_;
    std::deque<std::optional<ColorValue>> colorAnswers_;
    std::deque<std::optional<FontChoice>> fontAnswers_;
    std::deque<bool> printAnswers_;
    std::deque<int> progressCancels_;
    QList<ProgressShown> progresses_;

    QStringList missingPrograms_;
    bool failAllStarts_ = false;
    qint64 nextTask_ = 1001;
    QList<qint64> startedTasks_;
    QStringList windows_;
    bool sendKeysResult_ = true;
    QStringList textsTyped_;

    QMap<QPair<QString, QString>, QString> settings_;
    bool failSettingWrites_ = false;
    QList<SettingWrite> settingWrites_;

    QList<Message> messages_;
    QList<FileDialogCall> fileDialogs_;
    QList<ColorValue> colorDialogs_;
    QList<FontChoice> fontDialogs_;
    int printSetups_ = 0;
    QPrinter* printer_ = nullptr;
    QList<ProgramStart> programStarts_;
    QStringList windowActivations_;
    QList<qint64> taskActivations_;
    QList<KeysSent> keysSent_;
    int beeps_ = 0;
    int busyDepth_ = 0;
    bool wasBusy_ = false;
    QStringList callLog_;
    QString clipboard_;
};

} // namespace corvel
