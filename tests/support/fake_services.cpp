/*
 * Implements the scripted fake of Services. The answer and cancel methods push onto first-in,
 * first-out queues, and the dialog methods pop the front answer, record the call both in their own
 * list and in callLog_, and return that answer. When a queue is empty, the dialog adds a gtest
 * failure and answers as cancelled; a message box instead answers with the style's escape result.
 * The destructor checks that the queues were used up and the busy pointer is balanced. Progress
 * objects write their reports back into the fake's list, and programs, windows, settings and the
 * clipboard live in plain in-memory fields.
 */
#include "support/fake_services.h"

#include "platform/message_style.h"

#include <gtest/gtest.h>

namespace corvel {

namespace {

// The quotes make empty or blank text visible in failure messages.
std::string Quoted(const QString& text)
{
    return '"' + text.toStdString() + '"';
}

QString KindName(FakeServices::FileDialogKind kind)
{
    // There are only two kinds, so anything that is not Open is named Save.
    return kind == FakeServices::FileDialogKind::Open ? QStringLiteral("Open") : QStringLiteral("Save");
}

std::string DescribeRequest(const FileDialogRequest& r)
{
    return "title " + Quoted(r.title) + ", filter " + Quoted(r.filter) + ", folder " + Quoted(r.initialFolder)
           + ", file " + Quoted(r.fileName);
}

} // namespace

FakeServices::~FakeServices()
{
    // A leftover answer means a dialog the test expected never came. Stay
    // quiet when the test has already failed for another reason.
    const QStringList unused = unusedAnswers();
    if (!unused.isEmpty() && !testing::Test::HasFailure())
        ADD_FAILURE() << "FakeServices: scripted answers never used: "
                      << unused.join(QStringLiteral("; ")).toStdString();
    // A nonzero depth means a setBusy(true) that was never matched by setBusy(false).
    if (busyDepth_ != 0 && !testing::Test::HasFailure())
        ADD_FAILURE() << "FakeServices: busy pointer still on (depth " << busyDepth_ << ")";
}

// --- Scripting ---

FakeServices& FakeServices::answerMessage(int result)
{
    // Returning *this lets a test chain its answers in the order the dialogs will come.
    messageAnswers_.push_back(result);
    return *this;
}

FakeServices& FakeServices::answerOpenFile(const QString& path)
{
    fileAnswers_.push_back({FileDialogKind::Open, path});
    return *this;
}

FakeServices& FakeServices::answerSaveFile(const QString& path)
{
    fileAnswers_.push_back({FileDialogKind::Save, path});
    return *this;
}

FakeServices& FakeServices::cancelNextFileDialog()
{
    // A cancel leaves both the kind and the path empty. It matches a dialog of either kind, and
    // fileDialog returns the empty path.
    fileAnswers_.push_back({std::nullopt, std::nullopt});
    return *this;
}

FakeServices& FakeServices::answerColor(ColorValue color)
{
    colorAnswers_.push_back(color);
    return *this;
}

FakeServices& FakeServices::cancelNextColor()
{
    // nullopt in the queue is answered as a cancelled colour dialog.
    colorAnswers_.push_back(std::nullopt);
    return *this;
}

FakeServices& FakeServices::answerFont(const FontChoice& font)
{
    fontAnswers_.push_back(font);
    return *this;
}

FakeServices& FakeServices::cancelNextFont()
{
    fontAnswers_.push_back(std::nullopt);
    return *this;
}

FakeServices& FakeServices::usePrinter(QPrinter* printer)
{
    // The fake keeps only the pointer and never deletes it, so the printer must outlive its use.
    printer_ = printer;
    return *this;
}

FakeServices& FakeServices::answerPrintSetup(bool confirmed)
{
    printAnswers_.push_back(confirmed);
    return *this;
}

FakeServices& FakeServices::cancelProgressAt(int advance)
{
    progressCancels_.push_back(advance);
    return *this;
}

void FakeServices::discardUnusedAnswers()
{
    // Clears every queue that unusedAnswers reports, so the destructor finds nothing left.
    progressCancels_.clear();
    messageAnswers_.clear();
    fileAnswers_.clear();
    colorAnswers_.clear();
    fontAnswers_.clear();
    printAnswers_.clear();
}

QStringList FakeServices::unusedAnswers() const
{
    // Answers are listed grouped by kind, not in the order they were queued across kinds.
    QStringList out;
    for (int r : messageAnswers_)
        out << QStringLiteral("message ") + MessageResultName(r);
    for (const FileAnswer& a : fileAnswers_) {
        // Only a cancel has no path, and a cancel has no kind either, so *a.kind is set in the
        // else branch.
        if (!a.path)
            out << QStringLiteral("cancel file dialog");
        else
            out << KindName(*a.kind).toLower() + QStringLiteral(" file ") + *a.path;
    }
    for (const auto& c : colorAnswers_)
        out << (c ? QStringLiteral("colour %1").arg(*c, 6, 16, QLatin1Char('0')) : QStringLiteral("cancel colour"));
    for (int at : progressCancels_)
        out << QStringLiteral("cancel progress at %1").arg(at);
    for (const auto& f : fontAnswers_)
        out << (f ? QStringLiteral("font ") + f->name : QStringLiteral("cancel font"));
    for (bool p : printAnswers_)
        out << (p ? QStringLiteral("confirm print setup") : QStringLiteral("cancel print setup"));
    return out;
}

// --- The system around the editor ---

void FakeServices::setProgramMissing(const QString& program)
{
    missingPrograms_ << program;
}
void FakeServices::failAllProgramStarts(bool fail)
{
    failAllStarts_ = fail;
}
void FakeServices::addWindow(const QString& title)
{
    windows_ << title;
}
void FakeServices::setSendKeysResult(bool ok)
{
    sendKeysResult_ = ok;
}

// --- Settings ---

void FakeServices::setStoredSetting(const QString& section, const QString& key, const QString& value)
{
    // Settings are keyed by the pair of section and key.
    settings_[{section, key}] = value;
}

std::optional<QString> FakeServices::storedSetting(const QString& section, const QString& key) const
{
    const auto it = settings_.find({section, key});
    if (it == settings_.end())
        return std::nullopt;
    return *it;
}

void FakeServices::failSettingWrites(bool fail)
{
    failSettingWrites_ = fail;
}

QString FakeServices::readSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    return storedSetting(section, key).value_or(defaultValue);
}

bool FakeServices::writeSetting(const QString& section, const QString& key, const QString& value)
{
    // The write is logged and recorded before the failure check, so a failed write still appears
    // in settingWrites with stored false.
    callLog_ << QStringLiteral("writeSetting %1/%2").arg(section, key);
    settingWrites_.append({section, key, value, !failSettingWrites_});
    if (failSettingWrites_)
        return false;
    setStoredSetting(section, key, value);
    return true;
}

// --- Dialogs ---

int FakeServices::messageBox(const QString& text, int style, const QString& title)
{
    callLog_ << QStringLiteral("messageBox %1 \"%2\"").arg(style).arg(text);
    // The style's escape result is returned only when no answer is queued.
    int result = MessageEscapeResult(style);
    if (messageAnswers_.empty()) {
        ADD_FAILURE() << "FakeServices: message box with no scripted answer: text " << Quoted(text) << ", style "
                      << style << " (" << DescribeMessageStyle(style).toStdString() << "), title " << Quoted(title)
                      << "; answering " << MessageResultName(result).toStdString();
    } else {
        result = messageAnswers_.front();
        messageAnswers_.pop_front();
        // An answer that is not a button of this style fails the test but is still returned.
        if (!MessageButtonResults(style).contains(result))
            ADD_FAILURE() << "FakeServices: scripted answer " << MessageResultName(result).toStdString()
                          << " is not a button of style " << style << " (" << DescribeMessageStyle(style).toStdString()
                          << "), message " << Quoted(text);
    }
    messages_.append({text, style, title, result});
    return result;
}

std::optional<QString> FakeServices::fileDialog(FileDialogKind kind, const FileDialogRequest& request)
{
    callLog_ << (kind == FileDialogKind::Open ? QStringLiteral("openFileName") : QStringLiteral("saveFileName"));
    // The call is recorded before the queue check, so an unanswered dialog still shows in
    // fileDialogs.
    fileDialogs_.append({kind, request});
    if (fileAnswers_.empty()) {
        ADD_FAILURE() << "FakeServices: " << KindName(kind).toStdString()
                      << " file dialog with no scripted answer: " << DescribeRequest(request) << "; cancelling";
        return std::nullopt;
    }
    const FileAnswer answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    // A cancel has no kind and matches either dialog. A mismatched kind fails the test, but the
    // scripted path is still returned.
    if (answer.kind && *answer.kind != kind)
        ADD_FAILURE() << "FakeServices: " << KindName(kind).toStdString()
                      << " file dialog shown where the test scripted an answer for "
                      << KindName(*answer.kind).toStdString() << ": " << DescribeRequest(request);
    return answer.path;
}

std::optional<QString> FakeServices::openFileName(const FileDialogRequest& request)
{
    return fileDialog(FileDialogKind::Open, request);
}

std::optional<QString> FakeServices::saveFileName(const FileDialogRequest& request)
{
    return fileDialog(FileDialogKind::Save, request);
}

std::optional<ColorValue> FakeServices::chooseColor(ColorValue initial)
{
    callLog_ << QStringLiteral("chooseColor");
    colorDialogs_.append(initial);
    if (colorAnswers_.empty()) {
        ADD_FAILURE() << "FakeServices: colour dialog with no scripted answer (initial colour " << initial
                      << "); cancelling";
        return std::nullopt;
    }
    const auto answer = colorAnswers_.front();
    colorAnswers_.pop_front();
    return answer;
}

std::optional<FontChoice> FakeServices::chooseFont(const FontChoice& initial)
{
    callLog_ << QStringLiteral("chooseFont");
    fontDialogs_.append(initial);
    if (fontAnswers_.empty()) {
        ADD_FAILURE() << "FakeServices: font dialog with no scripted answer (initial font " << Quoted(initial.name)
                      << " " << initial.size << "); cancelling";
        return std::nullopt;
    }
    const auto answer = fontAnswers_.front();
    fontAnswers_.pop_front();
    return answer;
}

QPrinter* FakeServices::printer()
{
    // Reports the missing printer and then returns the null pointer.
    if (!printer_)
        ADD_FAILURE() << "FakeServices: printer asked for with none given (usePrinter)";
    return printer_;
}

bool FakeServices::printSetup()
{
    callLog_ << QStringLiteral("printSetup");
    // Counts every setup, whether or not an answer was queued.
    ++printSetups_;
    if (printAnswers_.empty()) {
        ADD_FAILURE() << "FakeServices: print setup with no scripted answer; cancelling";
        return false;
    }
    const bool answer = printAnswers_.front();
    printAnswers_.pop_front();
    return answer;
}

// --- Progress ---

namespace {

// Records each report in the fake's list (by index: the list may grow while
// the progress lives) and answers Cancel at the scripted report.
class ScriptedProgress : public Progress {
public:
    ScriptedProgress(QList<FakeServices::ProgressShown>& shown, int index, int cancelAt)
        : shown_(shown), index_(index), cancelAt_(cancelAt)
    {
    }
    bool advance(qint64, qint64 total) override
    {
        // Only the total is kept. With cancelAt_ at 3, the third report sets cancelled and returns
        // false, and a fourth report would trip the EXPECT_FALSE. A cancelAt_ of 0 never cancels.
        FakeServices::ProgressShown& p = shown_[index_];
        EXPECT_FALSE(p.cancelled) << "the work went on after Cancel";
        p.totals.append(total);
        p.cancelled = cancelAt_ > 0 && p.totals.size() >= cancelAt_;
        return !p.cancelled;
    }

private:
    // A reference into the fake, so the fake must outlive every progress it made.
    QList<FakeServices::ProgressShown>& shown_;
    int index_;
    int cancelAt_;
};

} // namespace

std::unique_ptr<Progress> FakeServices::showProgress(const QString& text, const QString& title)
{
    callLog_ << QStringLiteral("showProgress \"%1\"").arg(text);
    // A queued cancel goes to the next progress shown; 0 means it runs to the end.
    int cancelAt = 0;
    if (!progressCancels_.empty()) {
        cancelAt = progressCancels_.front();
        progressCancels_.pop_front();
    }
    progresses_.append({text, title, {}, false});
    // The new entry is last, so its index is the size minus one.
    return std::make_unique<ScriptedProgress>(progresses_, int(progresses_.size() - 1), cancelAt);
}

// --- Programs, windows, keys ---

qint64 FakeServices::startProgram(const QString& program, const QString& argument)
{
    callLog_ << QStringLiteral("startProgram ") + program;
    programStarts_.append({program, argument});
    // An empty name, a program marked missing or failAllStarts_ gives 0 and uses up no task
    // number, though the start is still recorded.
    if (failAllStarts_ || program.isEmpty() || missingPrograms_.contains(program))
        return 0;
    startedTasks_ << nextTask_;
    // Task numbers rise from 1001 and are remembered, so activateTask accepts only numbers given
    // here.
    return nextTask_++;
}

bool FakeServices::activateWindow(const QString& title)
{
    callLog_ << QStringLiteral("activateWindow ") + title;
    windowActivations_ << title;
    // Every title starts with the empty string, so an empty title is turned down before the prefix
    // search.
    if (title.isEmpty())
        return false;
    for (const QString& w : windows_) {
        if (w.startsWith(title))
            return true;
    }
    return false;
}

bool FakeServices::activateTask(qint64 task)
{
    callLog_ << QStringLiteral("activateTask %1").arg(task);
    taskActivations_ << task;
    return startedTasks_.contains(task);
}

bool FakeServices::sendKeys(const QString& keys, bool wait)
{
    callLog_ << QStringLiteral("sendKeys ") + keys;
    keysSent_.append({keys, wait});
    return sendKeysResult_;
}

// The wait flag is ignored, and typed text gets the same result as sendKeys.
bool FakeServices::typeText(const QString& text, bool)
{
    callLog_ << QStringLiteral("typeText ") + text;
    textsTyped_ << text;
    return sendKeysResult_;
}

// --- Clipboard, beep, busy pointer ---

void FakeServices::clearClipboard()
{
    callLog_ << QStringLiteral("clearClipboard");
    clipboard_.clear();
}

void FakeServices::setClipboardText(const QString& text)
{
    callLog_ << QStringLiteral("setClipboardText");
    clipboard_ = text;
}

QString FakeServices::clipboardText()
{
    callLog_ << QStringLiteral("clipboardText");
    return clipboard_;
}

bool FakeServices::clipboardHasText()
{
    callLog_ << QStringLiteral("clipboardHasText");
    // The clipboard counts as holding text only when the string is not empty.
    return !clipboard_.isEmpty();
}

void FakeServices::beep()
{
    callLog_ << QStringLiteral("beep");
    ++beeps_;
}

void FakeServices::setBusy(bool busy)
{
    callLog_ << (busy ? QStringLiteral("busy on") : QStringLiteral("busy off"));
    // The depth counts nested on calls. An off call at depth 0 fails the test and leaves the depth
    // at 0, so it never goes negative.
    if (busy) {
        ++busyDepth_;
        wasBusy_ = true;
    } else if (busyDepth_ == 0) {
        ADD_FAILURE() << "FakeServices: busy pointer switched off more often than on";
    } else {
        --busyDepth_;
    }
}

} // namespace corvel
