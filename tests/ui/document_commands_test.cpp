#include "app/ui/command_set.h"
#include "app/ui/features.h"
#include "document/large_file.h"
#include "document/ui/document_commands.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "document/ui/title_dialog.h"
#include "platform/native_path.h"
#include "support/failing_sync.h"
#include "support/fake_services.h"
#include "support/fifo_watch.h"
#include "support/test_host.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <Qsci/qscilexer.h>
#include <Qsci/qscilexerhtml.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <optional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvel {
namespace {

// Answers the Title dialog once it is shown: a title, or Close when nullopt.
void AnswerTitleDialog(std::optional<QString> title)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, title] {
        auto* dialog = qobject_cast<TitleDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        EXPECT_EQ(dialog->windowTitle(), "Title ");
        EXPECT_TRUE(dialog->titleBox()->text().isEmpty());
        if (title) {
            dialog->titleBox()->setText(*title);
            dialog->findChild<QPushButton*>("OKbutton0")->click();
        } else {
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    timer->start(5);
}

class Documents : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TestHost>(fake);
        features = InstallFeatures(*form);
    }
    void TearDown() override { form.reset(); }

    DocumentRegistry& registry() { return form->registry(); }
    DocumentCommands& commands() { return *features.documents; }
    DocumentWindow& active() { return registry().active(); }
    QString path(const QString& name) { return dir.filePath(name); }

    void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray ReadFile(const QString& name)
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void Trigger(Cmd item) { form->action(item)->trigger(); }
    // A new document whose text is `text`, marked changed.
    DocumentWindow& ChangedDocument(const QString& text)
    {
        AnswerTitleDialog(std::nullopt);
        Trigger(Cmd::New);
        DocumentWindow& doc = active();
        doc.textbox()->setText(text);
        registry().setChanged(doc.number(), true);
        return doc;
    }

    QTemporaryDir dir;
    FakeServices fake;
    std::unique_ptr<TestHost> form;
    Features features{};
};

TEST_F(Documents, NewWithTitleGivesSkeletonCaretAndFlag)
{
    AnswerTitleDialog("A title of sixteen");
    Trigger(Cmd::New);
    DocumentWindow& doc = active();
    EXPECT_EQ(doc.number(), 1); // slot 0 stays empty
    EXPECT_EQ(registry().window(0), nullptr);
    EXPECT_EQ(doc.windowTitle(), "Untitled");
    const QString text = doc.textbox()->text();
    EXPECT_TRUE(text.startsWith("<HTML>\r\n<HEAD>\r\n<TITLE>A title of sixteen</TITLE>\r\n"));
    EXPECT_EQ(doc.textbox()->selStart(), 74 + 18);
    EXPECT_TRUE(registry().changed(1));
    // Save As and Print come on; Save waits for a file.
    EXPECT_TRUE(form->action(Cmd::SaveAs)->isEnabled());
    EXPECT_FALSE(form->action(Cmd::Save)->isEnabled());
    EXPECT_TRUE(form->menu(Cmd::EditMenu)->menuAction()->isEnabled());
}

TEST_F(Documents, NewClosedLeavesAnEmptyUnchangedDocument)
{
    AnswerTitleDialog(std::nullopt);
    Trigger(Cmd::New);
    EXPECT_EQ(active().textbox()->length(), 0);
    EXPECT_FALSE(registry().changed(active().number()));
    active().close(); // asks nothing
    EXPECT_TRUE(fake.messages().isEmpty());
    EXPECT_TRUE(registry().openWindows().isEmpty());
}

TEST_F(Documents, OpenReusesAnEmptyWindowOrMakesANewOne)
{
    WriteFile("a.htm", "<P>a</P>\n");
    WriteFile("b.htm", "<P>b</P>\r\n");
    // Right after start-up the lookup makes a window in slot 0 and reads into it.
    fake.answerOpenFile(path("a.htm"));
    Trigger(Cmd::Open);
    EXPECT_EQ(active().number(), 0);
    EXPECT_EQ(active().textbox()->text(), "<P>a</P>\r\n");
    EXPECT_EQ(active().windowTitle(), path("a.htm") + "   ");
    EXPECT_EQ(active().fileName, path("a.htm"));
    EXPECT_EQ(fake.fileDialogs()[0].request.filter,
              "All(*.*)|*.*|HTML(*.htm)|*.htm|HTML (*.html)|*.html|Text(*.txt|*.txt");
    EXPECT_EQ(fake.fileDialogs()[0].request.fileName, "*.htm;*.html");
    EXPECT_EQ(form->folders().lastOpenFolder, dir.path());
    EXPECT_EQ(form->folders().lastDocFolder, dir.path());
    EXPECT_TRUE(form->action(Cmd::Save)->isEnabled());

    // The active document holds text: a new window.
    fake.answerOpenFile(path("b.htm"));
    Trigger(Cmd::Open);
    EXPECT_EQ(active().number(), 1);
    EXPECT_FALSE(registry().changed(1));
    EXPECT_EQ(fake.fileDialogs()[1].request.initialFolder, dir.path());
    EXPECT_EQ(form->values().recentFiles, QStringList({path("b.htm"), path("a.htm"), "", ""}));
}

TEST_F(Documents, CancellingOpenClosesTheReceivingWindow)
{
    fake.answerOpenFile(path("x.htm")).answerMessage(IdOk); // missing: says why, keeps no name
    Trigger(Cmd::Open);
    ASSERT_EQ(fake.messages().size(), 1);
    EXPECT_TRUE(fake.messages()[0].text.startsWith("Cannot open " + path("x.htm")));
    EXPECT_TRUE(active().fileName.isEmpty());
    fake.cancelNextFileDialog();
    Trigger(Cmd::Open);
    EXPECT_TRUE(registry().openWindows().isEmpty());
}

// Cancel in a load's progress leaves no document behind, half read or
// empty, and the next Open works as ever.
TEST_F(Documents, CancelledLoad_leavesNoDocument_nextOpenWorks)
{
    const QByteArray page = QByteArray("<p>line</p>\r\n").repeated(300000);
    WriteFile("big.htm", page);

    for (Cmd how : {Cmd::Open, Cmd::RecentFile0}) {
        SCOPED_TRACE(int(how));
        if (how == Cmd::Open)
            fake.answerOpenFile(path("big.htm"));
        else
            form->values().recentFiles = QStringList({path("big.htm"), "", "", ""});
        fake.cancelProgressAt(2);
        Trigger(how);
        EXPECT_TRUE(registry().openWindows().isEmpty());
        EXPECT_TRUE(fake.messages().isEmpty());
        ASSERT_FALSE(fake.progresses().isEmpty());
        const FakeServices::ProgressShown& shown = fake.progresses().last();
        EXPECT_EQ(shown.text, "Opening " + path("big.htm"));
        EXPECT_EQ(shown.title, "Opening");
        EXPECT_TRUE(shown.cancelled);
        ASSERT_EQ(shown.totals.size(), 2);
        EXPECT_EQ(shown.totals[0], 2 * page.size());
    }
    EXPECT_FALSE(form->action(Cmd::Save)->isEnabled());

    fake.answerOpenFile(path("big.htm"));
    Trigger(Cmd::Open);
    ASSERT_EQ(registry().openWindows().size(), 1);
    EXPECT_FALSE(fake.progresses().last().cancelled);
    EXPECT_EQ(active().textbox()->savedUtf8View(), QByteArrayView(page));
    EXPECT_EQ(active().fileName, path("big.htm"));
}

// A load large enough to make its room off the window's thread puts a new
// document in the control: it must behave as any other (colouring, line
// breaks typed, undo, positions in code units, the bytes saved). Cancel
// while the room is made leaves nothing behind.
TEST_F(Documents, LoadMakingRoomAside_documentWorksAsAnyOther)
{
    QByteArray page = "<p>caf\xC3\xA9</p>\r\n";
    const QByteArray line = "<p>line</p>\r\n";
    page += line.repeated(int(ScintillaTextControl::kReserveAsideBytes / line.size()) + 1);
    WriteFile("big.htm", page);
    const int firstPassReports = int((page.size() + (1 << 20) - 1) >> 20);

    fake.answerOpenFile(path("big.htm"));
    fake.cancelProgressAt(firstPassReports + 1);
    Trigger(Cmd::Open);
    EXPECT_TRUE(registry().openWindows().isEmpty());
    EXPECT_TRUE(fake.progresses().last().cancelled);

    fake.answerOpenFile(path("big.htm"));
    Trigger(Cmd::Open);
    ASSERT_EQ(registry().openWindows().size(), 1);
    ScintillaTextControl* text = active().textbox();
    EXPECT_EQ(text->savedUtf8View(), QByteArrayView(page));
    EXPECT_FALSE(text->isModified());
    EXPECT_EQ(text->length(), page.size() - 1); // é is one code unit
    text->setSelStart(text->length() - 2);
    EXPECT_EQ(text->textRange(text->selStart(), -1), "\r\n");

    text->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, 40L);
    EXPECT_EQ(text->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 1UL), QsciLexerHTML::Tag);

    text->setSelStart(0);
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(text->textRange(0, 4), "\r\n<p");
    EXPECT_TRUE(registry().changed(active().number()));
    text->undo();
    EXPECT_EQ(text->textRange(0, 4), "<p>c");
    EXPECT_FALSE(text->isModified());
}

// A file larger than the limit is read only after the user says Yes; No
// leaves no document and reads nothing. (A sparse file: no disk is used.)
TEST_F(Documents, FileOverTheSizeLimit_askedFirst_NoLeavesNoDocument)
{
    const qint64 size = (qint64(1) << 30) + 1;
    {
        QFile f(path("huge.htm"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(size));
    }
    fake.answerOpenFile(path("huge.htm")).answerMessage(IdNo);
    Trigger(Cmd::Open);
    ASSERT_EQ(fake.messages().size(), 1);
    EXPECT_EQ(fake.messages()[0].text, LargeFileQuestion(path("huge.htm"), size));
    EXPECT_EQ(fake.messages()[0].style, MbYesNo + MbIconQuestion);
    EXPECT_TRUE(registry().openWindows().isEmpty());
    EXPECT_TRUE(fake.progresses().isEmpty());
    EXPECT_EQ(form->values().recentFiles.value(0), QString());
}

TEST_F(Documents, TypingSetsTheFlagMovingDoesNot)
{
    AnswerTitleDialog(std::nullopt);
    Trigger(Cmd::New);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ScintillaTextControl* text = active().textbox();
    text->setFocus();
    const int n = active().number();
    QTest::keyClick(text, Qt::Key_Right);
    QTest::keyClick(text, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_FALSE(registry().changed(n));
    QTest::keyClick(text, Qt::Key_A);
    EXPECT_TRUE(registry().changed(n));
    registry().setChanged(n, false);
    QTest::keyClick(text, Qt::Key_Delete);
    EXPECT_TRUE(registry().changed(n));
    registry().setChanged(n, false);
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_TRUE(registry().changed(n));
}

TEST_F(Documents, SaveAsOverwriteQuestion)
{
    WriteFile("old.htm", "old");
    DocumentWindow& doc = ChangedDocument("new");
    // Cancel: nothing written, no file name, caption unchanged.
    fake.answerSaveFile(path("old.htm")).answerMessage(IdCancel);
    Trigger(Cmd::SaveAs);
    EXPECT_EQ(fake.messages()[0].text, "File already exists.  OK to over-write existing file?");
    EXPECT_EQ(fake.messages()[0].style, 49);
    EXPECT_EQ(fake.messages()[0].title, "Please Note");
    EXPECT_EQ(ReadFile("old.htm"), "old");
    EXPECT_TRUE(doc.fileName.isEmpty());
    EXPECT_EQ(doc.windowTitle(), "Untitled");
    EXPECT_TRUE(registry().changed(doc.number()));
    // OK: written with its closing line break.
    fake.answerSaveFile(path("old.htm")).answerMessage(IdOk);
    Trigger(Cmd::SaveAs);
    EXPECT_EQ(ReadFile("old.htm"), "new\r\n");
    EXPECT_EQ(doc.windowTitle(), path("old.htm") + "   ");
    EXPECT_FALSE(registry().changed(doc.number()));
    EXPECT_EQ(form->values().recentFiles[0], path("old.htm"));
    // Save then writes without asking.
    doc.textbox()->setText("newer");
    Trigger(Cmd::Save);
    EXPECT_EQ(ReadFile("old.htm"), "newer\r\n");
    EXPECT_EQ(fake.fileDialogs().size(), 2);
}

TEST_F(Documents, SaveAsToAFolderThatDoesNotExist)
{
    DocumentWindow& doc = ChangedDocument("text");
    const QString bad = path("no/such/folder/x.htm");
    fake.answerSaveFile(bad).answerMessage(IdOk);
    Trigger(Cmd::SaveAs);
    ASSERT_EQ(fake.messages().size(), 1);
    EXPECT_EQ(fake.messages()[0].text, bad + " is not a valid file name.  Please enter correct file name.");
    EXPECT_EQ(fake.messages()[0].style, 0);
    EXPECT_EQ(fake.messages()[0].title, "Corvel Win95 ");
    EXPECT_TRUE(doc.fileName.isEmpty());
    EXPECT_TRUE(registry().changed(doc.number()));
    EXPECT_EQ(doc.textbox()->text(), "text");
}

enum class SaveFault { SyncFails, PastTheSizeLimit };

struct FailedSaveCase {
    const char* fault;
    SaveFault how;
    const char* why;
};

// A save that did not reach the disk says why, in the system's words, and
// leaves the document changed and the file as it was.
TEST_F(Documents, FailedSaveSaysWhyAndKeepsTheDocumentChanged)
{
    const FailedSaveCase cases[] = {
        {"failed_sync_reported_as_saved", SaveFault::SyncFails, "Input/output error"},
        {"full_device_said_Unknown_error", SaveFault::PastTheSizeLimit, "File too large"},
    };
    for (const FailedSaveCase& c : cases) {
        SCOPED_TRACE(c.fault);
        const QString name = QString::fromLatin1(c.fault) + ".htm";
        WriteFile(name, "old");
        fake.answerOpenFile(path(name));
        Trigger(Cmd::Open);
        DocumentWindow& doc = active();
        doc.textbox()->setText(QString(200000, u'x'));
        registry().setChanged(doc.number(), true);
        const qsizetype shown = fake.messages().size();
        fake.answerMessage(IdOk);
        if (c.how == SaveFault::SyncFails) {
            FailingSync sync(1, 1000);
            Trigger(Cmd::Save);
        } else {
            // A small file-size limit stands in for a full device.
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit oldLimit;
            ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
            const rlimit limit{64 * 1024, oldLimit.rlim_max};
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
            Trigger(Cmd::Save);
            setrlimit(RLIMIT_FSIZE, &oldLimit);
            std::signal(SIGXFSZ, oldHandler);
        }
        ASSERT_EQ(fake.messages().size(), shown + 1);
        EXPECT_EQ(fake.messages().back().text, "Cannot save " + path(name) + "\r\n" + c.why);
        EXPECT_EQ(fake.messages().back().style, MbIconExclamation);
        EXPECT_TRUE(registry().changed(doc.number()));
        EXPECT_EQ(ReadFile(name), "old");
    }
}

enum class Node { Fifo, LinkLoop, CharDevice, Folder };

struct NotAFileCase {
    const char* fault;
    Node node;
    const char* why;
};

// Save As looks at what the chosen name is without opening it, and writes
// only to a regular file: no overwrite question, nothing replaced.
TEST_F(Documents, SaveAsOntoWhatIsNotAFileIsRefusedWithoutOpeningIt)
{
    const NotAFileCase cases[] = {
        {"save_as_onto_a_fifo_hung_then_replaced_it", Node::Fifo, "It is a named pipe (FIFO), not a regular file."},
        {"save_as_onto_a_link_loop_replaced_it", Node::LinkLoop,
         "Its symbolic links lead round in a loop and never reach a file."},
        {"save_as_onto_a_device_node_replaced_it", Node::CharDevice, "It is a character device, not a regular file."},
        {"save_as_onto_a_folder_called_it_a_bad_name", Node::Folder, "It is a folder, not a file."},
    };
    for (const NotAFileCase& c : cases) {
        SCOPED_TRACE(c.fault);
        if (c.node == Node::CharDevice && getuid() != 0)
            continue; // making a device node needs root
        const QString target = path(QString::fromLatin1(c.fault));
        const QByteArray native = QFile::encodeName(target);
        switch (c.node) {
        case Node::Fifo:
            ASSERT_EQ(mkfifo(native.constData(), 0600), 0);
            break;
        case Node::LinkLoop:
            ASSERT_EQ(symlink(native.constData(), native.constData()), 0);
            break;
        case Node::CharDevice:
            ASSERT_EQ(mknod(native.constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
            break;
        case Node::Folder:
            ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(c.fault)));
            break;
        }
        struct stat before;
        ASSERT_EQ(lstat(native.constData(), &before), 0);
        std::optional<FifoWatch> watch;
        if (c.node == Node::Fifo)
            watch.emplace(target);

        DocumentWindow& doc = ChangedDocument("text");
        const qsizetype shown = fake.messages().size();
        fake.answerSaveFile(target).answerMessage(IdOk);
        Trigger(Cmd::SaveAs);
        if (watch) {
            EXPECT_EQ(watch->opens(), 0) << "the FIFO was opened";
        }
        ASSERT_EQ(fake.messages().size(), shown + 1) << "one message, no overwrite question";
        EXPECT_EQ(fake.messages().back().text, "Cannot save " + target + "\r\n" + c.why);
        EXPECT_EQ(fake.messages().back().style, MbIconExclamation);
        EXPECT_TRUE(doc.fileName.isEmpty());
        EXPECT_EQ(doc.windowTitle(), "Untitled");
        EXPECT_TRUE(registry().changed(doc.number()));
        struct stat after;
        ASSERT_EQ(lstat(native.constData(), &after), 0);
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT) << "replaced";
        EXPECT_EQ(after.st_ino, before.st_ino) << "replaced";
    }
}

TEST_F(Documents, ClosePromptYesNoCancel)
{
    const QString prompt = "Do you want to save\r\nchanges to document\r\n";
    // Cancel keeps the window.
    DocumentWindow& doc = ChangedDocument("x");
    fake.answerMessage(IdCancel);
    Trigger(Cmd::Close);
    EXPECT_EQ(fake.messages()[0].text, prompt);
    EXPECT_EQ(fake.messages()[0].style, 35);
    EXPECT_EQ(registry().openWindows().size(), 1);
    // Yes with a cancelled Save As keeps it too.
    fake.answerMessage(IdYes).cancelNextFileDialog();
    Trigger(Cmd::Close);
    EXPECT_EQ(registry().openWindows().size(), 1);
    // Yes and a name: saved and closed.
    fake.answerMessage(IdYes).answerSaveFile(path("kept.htm"));
    const int number = doc.number();
    Trigger(Cmd::Close);
    EXPECT_EQ(ReadFile("kept.htm"), "x\r\n");
    EXPECT_TRUE(registry().openWindows().isEmpty());
    EXPECT_FALSE(registry().changed(number));
    // No: closed, changes lost, the flag stays 1.
    DocumentWindow& other = ChangedDocument("y");
    const int otherNumber = other.number();
    fake.answerMessage(IdNo);
    Trigger(Cmd::Close);
    EXPECT_TRUE(registry().openWindows().isEmpty());
    EXPECT_TRUE(registry().changed(otherNumber));
    // The lookup then makes an empty "Untitled" window in that slot.
    EXPECT_EQ(registry().activeDoc(), otherNumber);
    DocumentWindow& again = active();
    EXPECT_EQ(again.number(), otherNumber);
    EXPECT_EQ(again.windowTitle(), "Untitled");
    EXPECT_EQ(again.textbox()->length(), 0);
}

// Pasting and markup commands leave the changed flag alone; closing still
// asks, so such edits are never lost without a question.
TEST_F(Documents, EditsThatLeaveTheFlagStillAskOnClose)
{
    WriteFile("p.htm", "page");
    fake.answerOpenFile(path("p.htm"));
    Trigger(Cmd::Open);
    DocumentWindow& doc = active();
    doc.textbox()->setSelStart(4);
    doc.textbox()->setSelText("<BR>"); // as a command that does not set the flag
    ASSERT_FALSE(registry().changed(doc.number()));
    fake.answerMessage(IdYes);
    Trigger(Cmd::Close);
    EXPECT_EQ(fake.messages().size(), 1);
    EXPECT_EQ(ReadFile("p.htm"), "page<BR>\r\n");
    EXPECT_TRUE(registry().openWindows().isEmpty());

    // After a save, an untouched document closes without asking.
    fake.answerOpenFile(path("p.htm"));
    Trigger(Cmd::Open);
    active().textbox()->setSelText("x");
    Trigger(Cmd::Save);
    Trigger(Cmd::Close);
    EXPECT_EQ(fake.messages().size(), 1);
}

TEST_F(Documents, ExitAsksOnlyAboutTheActiveDocumentAndKeepsTheStoredList)
{
    WriteFile("a.htm", "a");
    fake.setStoredSetting("LastFile", "File1", "/stored/first.htm");
    ChangedDocument("other changes");
    fake.answerOpenFile(path("a.htm"));
    Trigger(Cmd::Open); // unchanged and active
    Trigger(Cmd::Exit);
    EXPECT_EQ(form->programEnded, 1);
    EXPECT_TRUE(fake.messages().isEmpty());
    EXPECT_EQ(fake.storedSetting("LastFile", "File1"), "/stored/first.htm");
}

TEST_F(Documents, ExitStaysWhenTheSaveIsCancelled)
{
    ChangedDocument("x");
    fake.answerMessage(IdCancel);
    Trigger(Cmd::Exit);
    EXPECT_EQ(form->programEnded, 0);
    fake.answerMessage(IdYes).cancelNextFileDialog();
    Trigger(Cmd::Exit);
    EXPECT_EQ(form->programEnded, 0);
    fake.answerMessage(IdNo);
    Trigger(Cmd::Exit);
    EXPECT_EQ(form->programEnded, 1);
}

TEST_F(Documents, ClosingTheMainWindowAsksForEachAndStoresTheList)
{
    WriteFile("a.htm", "a");
    fake.answerOpenFile(path("a.htm"));
    Trigger(Cmd::Open);
    ChangedDocument("one");
    ChangedDocument("two");
    // Cancel at the second prompt: the first window is already closed.
    fake.answerMessage(IdNo).answerMessage(IdCancel);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(registry().openWindows().size(), 1);
    EXPECT_FALSE(fake.storedSetting("LastFile", "File1").has_value());
    fake.answerMessage(IdNo);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(fake.storedSetting("LastFile", "File1"), path("a.htm"));
    EXPECT_EQ(fake.storedSetting("LastFile", "File2"), "");
}

TEST_F(Documents, RecentItems)
{
    WriteFile("r.htm", "recent");
    form->values().recentFiles = QStringList{path("gone.htm"), path("r.htm"), "", ""};
    // A file that exists is read; the list keeps its order.
    Trigger(Cmd::RecentFile1);
    EXPECT_EQ(active().textbox()->text(), "recent");
    EXPECT_EQ(active().fileName, path("r.htm"));
    EXPECT_EQ(form->values().recentFiles[0], path("gone.htm"));
    // A missing file: an empty window that will save to that path.
    Trigger(Cmd::RecentFile0);
    EXPECT_EQ(active().textbox()->length(), 0);
    EXPECT_EQ(active().fileName, path("gone.htm"));
    EXPECT_EQ(active().windowTitle(), path("gone.htm") + "   ");
    // An empty item: no file name, a caption of three spaces (same window: still empty).
    Trigger(Cmd::RecentFile2);
    EXPECT_EQ(active().fileName, "");
    EXPECT_EQ(active().windowTitle(), "   ");
    // A folder in the list cannot be read: said, and not taken as the file name.
    form->values().recentFiles = QStringList{dir.path(), "", "", ""};
    fake.answerMessage(IdOk);
    Trigger(Cmd::RecentFile0);
    ASSERT_EQ(fake.messages().size(), 1);
    EXPECT_TRUE(active().fileName.isEmpty());
}

TEST_F(Documents, UnencodableCharacterOffersUtf8)
{
    WriteFile("latin.htm", "caf\xE9\n");
    fake.answerOpenFile(path("latin.htm"));
    Trigger(Cmd::Open);
    EXPECT_EQ(active().textbox()->text(), QString::fromUtf8("caf\xC3\xA9\r\n"));
    active().textbox()->setSelStart(0);
    active().textbox()->setSelText(QString::fromUtf8("\xE2\x98\x83"));
    // Declined: nothing written.
    fake.answerMessage(IdCancel);
    Trigger(Cmd::Save);
    EXPECT_EQ(ReadFile("latin.htm"), "caf\xE9\n");
    // Accepted: written as UTF-8 with the file's own line breaks.
    fake.answerMessage(IdOk);
    Trigger(Cmd::Save);
    EXPECT_EQ(ReadFile("latin.htm"), "\xE2\x98\x83"
                                     "caf\xC3\xA9\n\n");
}

// A file with CR LF, LF and CR breaks mixed, opened and saved unchanged, comes
// back byte for byte plus the closing break (in the style most breaks use);
// edits change only the breaks they touch, and the breaks they add take that
// style.
TEST_F(Documents, MixedLineBreaksComeBackAsReadThroughEdits)
{
    const QByteArray mixed("<p>1</p>\r\n<p>2</p>\n<p>3</p>\r\n<p>4</p>\r<p>5</p>\r\n");
    WriteFile("mixed.htm", mixed);
    fake.answerOpenFile(path("mixed.htm"));
    Trigger(Cmd::Open);
    ScintillaTextControl& text = *active().textbox();
    EXPECT_EQ(text.text(), "<p>1</p>\r\n<p>2</p>\r\n<p>3</p>\r\n<p>4</p>\r\n<p>5</p>\r\n");
    Trigger(Cmd::Save);
    EXPECT_EQ(ReadFile("mixed.htm"), mixed + "\r\n");

    // Enter after <p>2</p>, a command's CR LF text before <p>5</p>, and the
    // CR after <p>4</p> deleted then brought back by undo.
    text.setSelStart(int(text.text().indexOf("\r\n<p>3")));
    QTest::keyClick(&text, Qt::Key_Return);
    text.setSelStart(int(text.text().indexOf("<p>5")));
    text.setSelText("<hr>\r\n");
    text.setSelStart(int(text.text().indexOf("\r\n<hr>")));
    text.setSelLength(2);
    text.setSelText("");
    text.undo();
    Trigger(Cmd::Save);
    EXPECT_EQ(ReadFile("mixed.htm"), "<p>1</p>\r\n<p>2</p>\r\n\n<p>3</p>\r\n<p>4</p>\r<hr>\r\n<p>5</p>\r\n\r\n");

    // In a file where LF is the main style, the added breaks are LF; a deleted
    // break is gone and the others stay.
    WriteFile("lf.htm", "a\nb\r\nc\n");
    fake.answerOpenFile(path("lf.htm"));
    Trigger(Cmd::Open);
    ScintillaTextControl& lf = *active().textbox();
    lf.setSelStart(1);
    lf.setSelText("\r\nx");
    lf.setSelStart(int(lf.text().indexOf("\r\nc")));
    lf.setSelLength(2);
    lf.setSelText("");
    Trigger(Cmd::Save);
    EXPECT_EQ(ReadFile("lf.htm"), "a\nx\nbc\n\n");
}

// A line longer than the control shows whole, pasted into an open file
// (Edit > Paste), goes in as rows like a loaded one; saving writes exactly
// the pasted text, in the file's line breaks, and copying it back gives it
// whole.
TEST_F(Documents, PastedHugeLine_shownInRows_savedAsPasted)
{
    WriteFile("page.htm", "<p>a</p>\n<p>b</p>\n");
    fake.answerOpenFile(path("page.htm"));
    Trigger(Cmd::Open);
    ScintillaTextControl& text = *active().textbox();
    ASSERT_FALSE(text.hasSoftBreaks());
    QString line;
    while (line.size() < 3 * ScintillaTextControl::kLongLineBytes)
        line += QStringLiteral("<a href=\"x.htm\">caf\u00e9 \u20ac \U0001F600</a> ");
    fake.setClipboard(line + "\r\n<p>after</p>");
    text.setSelStart(3); // inside "<p>a</p>"
    Trigger(Cmd::Paste);
    EXPECT_TRUE(text.hasSoftBreaks());
    EXPECT_GT(text.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT), 2 * ScintillaTextControl::kLongLineBytes / 160);
    const QString expected = "<p>" + line + "\r\n<p>after</p>a</p>\r\n<p>b</p>\r\n";
    EXPECT_TRUE(text.text() == expected);
    EXPECT_EQ(text.length(), expected.size());
    Trigger(Cmd::Save);
    QByteArray lf = expected.toUtf8();
    lf.replace("\r\n", "\n");
    EXPECT_TRUE(ReadFile("page.htm") == lf + "\n");

    text.setSelStart(3);
    text.setSelLength(int(line.size()));
    Trigger(Cmd::Copy);
    EXPECT_TRUE(fake.clipboard() == line);
    text.undo(); // the paste
    EXPECT_EQ(text.text(), "<p>a</p>\r\n<p>b</p>\r\n");
    Trigger(Cmd::Save);
    EXPECT_EQ(ReadFile("page.htm"), "<p>a</p>\n<p>b</p>\n\n");
}

// A file named on the command line that is not there yet: a new, empty
// document with that path as caption, which the first Save writes without
// asking for a name. One that is there but cannot be read says why.
TEST_F(Documents, CommandLineFileNotThereYet_startsANewDocumentForIt)
{
    commands().openPath(path("new.htm"));
    DocumentWindow& doc = active();
    EXPECT_TRUE(fake.messages().isEmpty());
    EXPECT_EQ(doc.textbox()->length(), 0);
    EXPECT_EQ(doc.fileName, path("new.htm"));
    EXPECT_EQ(doc.windowTitle(), path("new.htm") + "   ");
    EXPECT_TRUE(form->action(Cmd::Save)->isEnabled());
    EXPECT_EQ(form->values().recentFiles[0], path("new.htm"));
    EXPECT_EQ(form->folders().lastDocFolder, dir.path());
    doc.textbox()->setText("<p>new</p>");
    Trigger(Cmd::Save);
    EXPECT_TRUE(fake.fileDialogs().isEmpty());
    EXPECT_EQ(ReadFile("new.htm"), "<p>new</p>\r\n");

    const struct {
        const char* name;
        QString path;
        QString why;
    } unreadable[] = {
        {"folder", dir.path(), "It is a folder, not a file."},
        {"fifo", path("pipe.htm"), "It is not a regular file."},
    };
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.htm")).constData(), 0644), 0);
    for (const auto& c : unreadable) {
        SCOPED_TRACE(c.name);
        fake.answerMessage(IdOk);
        commands().openPath(c.path);
        EXPECT_EQ(fake.messages().last().text, "Cannot open " + c.path + "\r\n" + c.why);
        EXPECT_TRUE(active().fileName.isEmpty());
    }
}

// A file whose name is not UTF-8 (a Latin-1 byte) opens from the command line
// and saves back to that same file; Save As over it asks first; the recent
// list, stored as the name is shown (U+FFFD for the byte), still leads to it.
TEST_F(Documents, NameThatIsNotUtf8_opensAndSavesThatFile)
{
    const QByteArray native = QFile::encodeName(dir.path()) + "/corvel caf\xE9.htm";
    const QByteArray mixed("<p>1</p>\r\n<p>2</p>\n<p>3</p>\r\n<p>4</p>\r<p>5</p>\r\n");
    auto writeNative = [&](const QByteArray& bytes) {
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0640);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
        ::close(fd);
    };
    auto readNative = [&] {
        QByteArray bytes(4096, '\0');
        const int fd = ::open(native.constData(), O_RDONLY);
        if (fd < 0)
            return QByteArray("<missing>");
        bytes.truncate(::read(fd, bytes.data(), size_t(bytes.size())));
        ::close(fd);
        return bytes;
    };
    writeNative(mixed);
    const QString file = PathFromNative(native);
    const QString shown = dir.path() + QString::fromUtf16(u"/corvel caf\uFFFD.htm");

    commands().openPath(file);
    EXPECT_TRUE(fake.messages().isEmpty()) << fake.messages().value(0).text.toStdString();
    EXPECT_EQ(active().textbox()->text(), "<p>1</p>\r\n<p>2</p>\r\n<p>3</p>\r\n<p>4</p>\r\n<p>5</p>\r\n");
    EXPECT_EQ(active().windowTitle(), shown + "   ");
    EXPECT_EQ(form->action(Cmd::RecentFile0)->text(), shown);
    Trigger(Cmd::Save);
    EXPECT_EQ(readNative(), mixed + "\r\n");
    struct stat st;
    ASSERT_EQ(::stat(native.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the file keeps its mode";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{})
        << "nothing else is left in the folder (Qt lists no name that is not UTF-8)";

    // Save As onto it from another document asks before overwriting.
    DocumentWindow& other = ChangedDocument("other");
    fake.answerSaveFile(file).answerMessage(IdCancel);
    Trigger(Cmd::SaveAs);
    ASSERT_FALSE(fake.messages().isEmpty());
    EXPECT_EQ(fake.messages().last().text, "File already exists.  OK to over-write existing file?");
    EXPECT_EQ(readNative(), mixed + "\r\n");
    fake.answerMessage(IdNo);
    other.close();

    // The list as read back from the settings: the name as shown.
    writeNative("again");
    form->values().recentFiles = QStringList{shown, "", "", ""};
    Trigger(Cmd::RecentFile0);
    EXPECT_EQ(active().textbox()->text(), "again");
    EXPECT_EQ(NativePath(active().fileName), native);
    ::unlink(native.constData()); // Qt's clean-up cannot see it
}

// Recent-file items without a file are hidden, not blank rows in the menu.
TEST_F(Documents, EmptyRecentItemsAreHidden)
{
    auto visible = [this] {
        QList<bool> shown;
        for (int k = 0; k < 4; ++k)
            shown << form->action(NthCommand(Cmd::RecentFile0, k))->isVisible();
        return shown;
    };
    EXPECT_EQ(visible(), (QList<bool>{false, false, false, false}));
    WriteFile("a.htm", "a");
    fake.answerOpenFile(path("a.htm"));
    Trigger(Cmd::Open);
    EXPECT_EQ(visible(), (QList<bool>{true, false, false, false}));
    EXPECT_EQ(form->action(Cmd::RecentFile0)->text(), path("a.htm"));
    EXPECT_TRUE(form->action(Cmd::RecentFile0)->isEnabled());
}

TEST_F(Documents, FontsChangesOnlyTheActiveDocumentAndIsStored)
{
    ChangedDocument("a");
    DocumentWindow& first = active();
    ChangedDocument("b");
    fake.cancelNextFont();
    Trigger(Cmd::Fonts);
    EXPECT_EQ(form->values().editorFontName, "Arial");
    EXPECT_TRUE(fake.settingWrites().isEmpty());
    fake.answerFont({"Liberation Mono", 12.5, true});
    Trigger(Cmd::Fonts);
    EXPECT_EQ(fake.fontDialogs()[1], (FontChoice{"Arial", 10.0, false}));
    EXPECT_EQ(form->values().editorFontBold, -1);
    EXPECT_EQ(fake.storedSetting("Fonts", "Size"), "12.5");
    EXPECT_EQ(fake.storedSetting("Fonts", "Bold"), "-1");
    EXPECT_EQ(active().textbox()->lexer()->font(0).family(), "Liberation Mono");
    EXPECT_TRUE(active().textbox()->lexer()->font(0).bold());
    EXPECT_NE(first.textbox()->lexer()->font(0).family(), "Liberation Mono");
}

} // namespace
} // namespace corvel
