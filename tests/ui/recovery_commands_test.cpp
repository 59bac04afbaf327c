/*
 * Tests the editor's crash recovery: copies of changed documents are kept in a run folder under
 * XDG_STATE_HOME, and a dialog offers the copies a killed run left behind. The fixture points
 * XDG_STATE_HOME at a temporary folder and builds a TestHost with its features installed. Tests
 * drive it through commands, with fake service answers set up before the action that asks for
 * them. KilledRunKeeping writes a store and abandons it, so it looks like a killed run.
 * offerLeftCopies then blocks in RecoveryDialog, which WhenShown handles from the event loop.
 * CopiesOnDisk reads back the current run's index.json to compare what was kept.
 */
#include "app/ui/command_set.h"
#include "app/ui/features.h"
#include "document/ui/document_commands.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "document/ui/title_dialog.h"
#include "recovery/recovery_store.h"
#include "recovery/ui/recovery_commands.h"
#include "recovery/ui/recovery_dialog.h"
#include "support/fake_services.h"
#include "support/test_host.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

namespace corvel {
namespace {

// Runs `act` on the modal dialog of type T once it is shown.
template <typename T>
void WhenShown(std::function<void(T&)> act)
{
    // The timer has no parent and polls every 5 ms. The dialog's exec() blocks the test's call, so
    // the action can only run from the event loop that exec() spins.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // The cast is null while no modal widget is up or another dialog type is active, so
        // polling continues until the wanted dialog appears.
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopping before act stops the timer from firing again on the same dialog while act is
        // still working with it.
        timer->stop();
        timer->deleteLater();
        act(*dialog);
    });
    timer->start(5);
}

void Click(QWidget& dialog, const char* button)
{
    // Buttons are found by object name. ASSERT_NE inside this void helper returns only from Click,
    // not from the calling test.
    auto* b = dialog.findChild<QPushButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

// Selects the rows whose document name starts with `name` and presses `button`.
void Decide(RecoveryDialog& dialog, const QString& name, const char* button)
{
    // Clearing first means only the matching rows are decided. Column 0 reads "caption: preview",
    // so "Untitled: throw" picks the row whose preview starts with "throw".
    dialog.list()->clearSelection();
    for (int i = 0; i < dialog.list()->topLevelItemCount(); ++i)
        if (dialog.list()->topLevelItem(i)->text(0).startsWith(name))
            dialog.list()->topLevelItem(i)->setSelected(true);
    Click(dialog, button);
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    // Returns a marker instead of empty bytes, so a missing file cannot match an expected empty
    // copy.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class Recovery : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved for TearDown. root() lies under this temporary state folder, so no test touches
        // the user's real recovery folder.
        oldState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
        StartEditor();
    }
    void TearDown() override
    {
        // The editor is destroyed before the variable is restored, so its shutdown cleanup still
        // works inside the temporary folder.
        form.reset();
        qputenv("XDG_STATE_HOME", oldState);
    }
    // Called again after form.reset() to act as the next launch of the editor, which then finds
    // the copies left on disk.
    void StartEditor()
    {
        form = std::make_unique<TestHost>(fake);
        features = InstallFeatures(*form);
    }
    QString root() const { return state.filePath("Corvel/recovery"); }
    DocumentRegistry& registry() { return form->registry(); }
    RecoveryCommands& recovery() { return *features.recovery; }
    // The copies this editor keeps now: document caption to bytes.
    QMap<QString, QByteArray> KeptCopies()
    {
        // keepNow writes at once instead of after the typing delay.
        recovery().keepNow();
        return CopiesOnDisk();
    }
    // The copies on disk now, waiting for none.
    QMap<QString, QByteArray> CopiesOnDisk()
    {
        // Flushing first makes pending writes visible before the index is read.
        recovery().store().flush();
        const QString folder = recovery().store().runFolder();
        QFile index(QDir(folder).filePath("index.json"));
        QMap<QString, QByteArray> copies;
        if (!index.open(QIODevice::ReadOnly))
            return copies;
        for (const RecoveryEntry& e : ReadRecoveryIndex(index.readAll(), folder, index.fileName()).entries)
            copies.insert(e.info.path.isEmpty() ? e.info.caption : e.info.path, ReadAll(e.copyFile));
        return copies;
    }
    DocumentWindow& UntitledWithText(const QString& text)
    {
        // New shows a TitleDialog. Escape dismisses it and leaves the document untitled, with the
        // caption "Untitled" that the tests expect.
        WhenShown<TitleDialog>([](TitleDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
        form->action(Cmd::New)->trigger();
        DocumentWindow& doc = registry().active();
        doc.textbox()->setText(text);
        // The document is marked changed, because only changed documents have copies kept.
        registry().setChanged(doc.number(), true);
        return doc;
    }
    // A run that was killed while keeping these documents: path (empty for
    // untitled), format and bytes.
    void KilledRunKeeping(const QList<std::tuple<QString, FileFormat, QByteArray>>& docs)
    {
        // This store writes its own run folder under root(). Flushing and then abandoning it
        // leaves that folder on disk, unlike a normal end, which removes everything.
        RecoveryStore run(root());
        // Keys start at 1, and each entry's time is offset by its key in seconds, so the entries
        // get distinct, increasing times.
        int key = 1;
        for (const auto& [path, format, bytes] : docs) {
            RecoveryInfo info;
            info.path = path;
            info.caption = path.isEmpty() ? "Untitled" : path;
            info.format = format;
            info.time = QDateTime::currentDateTimeUtc().addSecs(key);
            info.preview = TextPreview(bytes);
            run.keep(key++, info, bytes);
        }
        run.flush();
        run.abandon();
    }

    // state holds the recovery root; dir receives the files that tests save.
    QTemporaryDir state;
    QTemporaryDir dir;
    QByteArray oldState;
    FakeServices fake;
    std::unique_ptr<TestHost> form;
    // Value-initialized, so features.recovery is null until InstallFeatures runs.
    Features features{};
};

TEST_F(Recovery, ChangedDocumentsAreKeptUntilSavedOrClosed)
{
    DocumentWindow& saved = UntitledWithText("<p>to be saved</p>");
    DocumentWindow& dropped = UntitledWithText("<p>to be dropped</p>");
    // Renamed so the two untitled copies get distinct keys in CopiesOnDisk.
    dropped.setWindowTitle("Second");
    EXPECT_EQ(KeptCopies(),
              (QMap<QString, QByteArray>{{"Untitled", "<p>to be saved</p>"}, {"Second", "<p>to be dropped</p>"}}));

    // Typing more replaces the copy.
    saved.textbox()->setSelStart(saved.textbox()->length());
    saved.textbox()->setSelText("!");
    EXPECT_EQ(KeptCopies().value("Untitled"), "<p>to be saved</p>!");

    fake.answerSaveFile(dir.filePath("page.htm"));
    ASSERT_EQ(features.documents->saveDocumentAs(saved), DocumentCommands::SaveResult::Saved);
    // Saving the first document drops its copy; only the unsaved one remains.
    EXPECT_EQ(KeptCopies().keys(), QStringList{"Second"});

    // IdNo answers the save-changes prompt that close() raises.
    fake.answerMessage(IdNo); // do not save: the user drops the changes, and the copy with them
    EXPECT_TRUE(dropped.close());
    EXPECT_TRUE(KeptCopies().isEmpty());
}

TEST_F(Recovery, CopyIsWrittenWithinTwoSecondsOfTheLastChange)
{
    const QString folder = recovery().store().runFolder();
    UntitledWithText("typed");
    QElapsedTimer clock;
    clock.start();
    // Polls for up to 2500 ms, longer than kMaxDelayMs, so a late write shows up as a failed bound
    // below rather than as a missing file.
    while (!QFile::exists(QDir(folder).filePath("index.json")) && clock.elapsed() < 2500)
        QTest::qWait(20);
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath("index.json")));
    EXPECT_LE(clock.elapsed(), RecoveryCommands::kMaxDelayMs + 300);
}

// Steady typing in pages of ordinary size is kept within two seconds; a very
// large page is copied less often while typing goes on, but not much later.
TEST(RecoveryWait, LongestWaitGrowsOnlyForVeryLargeDocuments)
{
    constexpr qint64 MiB = 1024 * 1024;
    // Both an empty document and an 8 MiB one get the base delay; growth starts only well above
    // that.
    EXPECT_EQ(RecoveryCommands::longestWaitMs(0), RecoveryCommands::kMaxDelayMs);
    EXPECT_EQ(RecoveryCommands::longestWaitMs(8 * MiB), RecoveryCommands::kMaxDelayMs);
    EXPECT_GT(RecoveryCommands::longestWaitMs(100 * MiB), RecoveryCommands::longestWaitMs(50 * MiB));
    EXPECT_LE(RecoveryCommands::longestWaitMs(100 * MiB), 15000);
}

// A large document's snapshot is taken in slices between other events; it
// follows edits made meanwhile and is what saving would write (without the
// rows of a very long line). A save while it runs leaves no copy.
TEST_F(Recovery, LargeDocumentIsCopiedInSlicesThatFollowEdits)
{
    QString line = QStringLiteral("<body>");
    // The body is built as one line of about 5 MiB with no breaks, which makes the control show it
    // with soft breaks, as asserted next.
    while (line.size() < 5 * 1024 * 1024)
        line += QStringLiteral("<a href=\"x.htm\">caf\u00e9</a> text ");
    DocumentWindow& doc = UntitledWithText("<p>first</p>\r\n" + line);
    ScintillaTextControl& text = *doc.textbox();
    ASSERT_TRUE(text.hasSoftBreaks());
    // For a text this large, keepSoon starts a sliced copy that is still running when it returns.
    recovery().keepSoon();
    ASSERT_TRUE(recovery().copying());
    text.setSelStart(3);
    // An edit at offset 3 lands in text that the copy may already have passed, yet the finished
    // copy must include it.
    text.setSelText("typed while copying");
    ASSERT_TRUE(recovery().copying());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !recovery().copying(); }, 5000));
    // savedUtf8View gives the bytes a save would write, without the soft-break rows.
    EXPECT_TRUE(CopiesOnDisk().value("Untitled") == text.savedUtf8View());

    text.setSelText("more");
    recovery().keepSoon();
    ASSERT_TRUE(recovery().copying());
    fake.answerSaveFile(dir.filePath("big.htm"));
    // A save during the copy must stop it and remove the copy. The short wait lets any pending
    // slice events run first.
    ASSERT_EQ(features.documents->saveDocumentAs(doc), DocumentCommands::SaveResult::Saved);
    EXPECT_FALSE(recovery().copying());
    QTest::qWait(50);
    EXPECT_TRUE(CopiesOnDisk().isEmpty());
}

TEST_F(Recovery, NormalEndLeavesNoCopies)
{
    UntitledWithText("unsaved at exit");
    EXPECT_EQ(KeptCopies().size(), 1);
    form.reset();
    // Hidden entries are listed too, so no leftover of any kind goes unnoticed.
    EXPECT_TRUE(QDir(root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST_F(Recovery, RestoreAndDiscardFromTheOffer)
{
    const QString page = dir.filePath("page.htm");
    {
        QFile f(page);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old text on disk\n");
    }
    const FileFormat lf1252{TextEncoding::Windows1252, LineBreakStyle::Lf, false};
    // The file entry holds UTF-8 "café" with CRLF. Saved later in Windows-1252 with LF, é becomes
    // the single byte 0xE9, CRLF becomes LF, and a final LF is added.
    KilledRunKeeping({{QString(), kNewDocumentFormat, "<p>untitled text</p>\r\n"},
                      {page, lf1252, "caf\xc3\xa9 edited\r\nline two"},
                      {QString(), kNewDocumentFormat, "throw me away"}});

    WhenShown<RecoveryDialog>([](RecoveryDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Recover Documents");
        ASSERT_EQ(d.list()->topLevelItemCount(), 3);
        // The row shows the caption, then the first line of the preview without its CRLF.
        EXPECT_EQ(d.list()->topLevelItem(0)->text(0), "Untitled: <p>untitled text</p>");
        // Column 2 holds the size: "throw me away" is 13 bytes.
        EXPECT_EQ(d.list()->topLevelItem(2)->text(2), "13 bytes");
        Decide(d, "Untitled: throw", "DiscardButton");
        EXPECT_EQ(d.list()->topLevelItemCount(), 2);
        Click(d, "RestoreAllButton");
    });
    // Blocks in the dialog, which is why the WhenShown callback was registered first.
    recovery().offerLeftCopies();

    const QList<DocumentWindow*> windows = registry().openWindows();
    ASSERT_EQ(windows.size(), 2);
    DocumentWindow& untitled = *windows[0];
    DocumentWindow& file = *windows[1];
    EXPECT_EQ(untitled.textbox()->text(), "<p>untitled text</p>\r\n");
    EXPECT_TRUE(untitled.fileName.isEmpty());
    EXPECT_TRUE(registry().changed(untitled.number()));
    EXPECT_EQ(file.fileName, page);
    EXPECT_EQ(file.windowTitle(), page + "   ");
    EXPECT_EQ(file.format, lf1252);
    EXPECT_TRUE(registry().changed(file.number()));
    EXPECT_TRUE(form->action(Cmd::Save)->isEnabled());

    // The old run is gone; the restored texts are kept by this run.
    EXPECT_EQ(QDir(root()).entryList({"run-*"}, QDir::Dirs).size(), 1);
    EXPECT_EQ(KeptCopies().size(), 2);

    // Save writes the recovered text to its file, in its own encoding and breaks.
    ASSERT_EQ(features.documents->saveDocument(file), DocumentCommands::SaveResult::Saved);
    EXPECT_EQ(ReadAll(page), "caf\xe9 edited\nline two\n");
}

// A restored copy of a file of mixed line breaks with a huge line is saved
// byte for byte (its lone LFs are its own, not the breaks of rows).
TEST_F(Recovery, RestoredMixedBreaksWithAHugeLine_savedAsKept)
{
    const QString page = dir.filePath("mixed.htm");
    QByteArray line;
    while (line.size() < 40 * 1024)
        line += "<a href=\"x.htm\">link</a> ";
    // LF, CRLF and a lone CR are mixed around a 40 KiB line. The saved file must match these bytes
    // plus one final LF.
    const QByteArray bytes = "a\nb\r\n" + line + "\rend";
    KilledRunKeeping({{page, FileFormat{TextEncoding::Utf8, LineBreakStyle::Lf, true}, bytes}});
    WhenShown<RecoveryDialog>([](RecoveryDialog& d) { Click(d, "RestoreAllButton"); });
    recovery().offerLeftCopies();
    ASSERT_EQ(registry().openWindows().size(), 1);
    DocumentWindow& doc = *registry().openWindows()[0];
    // Unlike the 5 MiB line, this line is short enough to show without soft breaks.
    EXPECT_FALSE(doc.textbox()->hasSoftBreaks());
    ASSERT_EQ(features.documents->saveDocument(doc), DocumentCommands::SaveResult::Saved);
    EXPECT_TRUE(ReadAll(page) == bytes + "\n");
}

// A copy goes back into its window in pieces with the progress shown (a
// character across a piece's edge stays whole); Cancel there leaves no
// window, and the copy is offered again.
TEST_F(Recovery, RestoreShowsProgress_CancelLeavesTheCopyForLater)
{
    // One mebibyte minus one 'x' puts the two bytes of é at offsets 1048575 and 1048576,
    // straddling the 1 MiB mark.
    const QByteArray bytes = QByteArray((1 << 20) - 1, 'x') + "\xC3\xA9" + QByteArray(1000, 'y');
    KilledRunKeeping({{QString(), kNewDocumentFormat, bytes}});

    // Makes the fake report the restore's progress as cancelled, so no window is left.
    fake.cancelProgressAt(1);
    WhenShown<RecoveryDialog>([](RecoveryDialog& d) { Click(d, "RestoreAllButton"); });
    recovery().offerLeftCopies();
    EXPECT_TRUE(registry().openWindows().isEmpty());
    ASSERT_EQ(fake.progresses().size(), 1);
    EXPECT_EQ(fake.progresses()[0].text, "Restoring Untitled");
    EXPECT_EQ(fake.progresses()[0].title, "Restoring");
    EXPECT_TRUE(fake.progresses()[0].cancelled);

    form.reset();
    // The restart plays the next launch; the cancelled copy must be offered again.
    StartEditor();
    WhenShown<RecoveryDialog>([](RecoveryDialog& d) { Click(d, "RestoreAllButton"); });
    recovery().offerLeftCopies();
    ASSERT_EQ(registry().openWindows().size(), 1);
    EXPECT_EQ(registry().openWindows()[0]->textbox()->savedUtf8View(), QByteArrayView(bytes));
    // At least two totals show the roughly 1 MiB + 1002 byte copy went back in more than one
    // piece.
    EXPECT_GE(fake.progresses().last().totals.size(), 2);
}

TEST_F(Recovery, DecideLaterOffersTheCopiesAgain)
{
    KilledRunKeeping({{QString(), kNewDocumentFormat, "keep for later"}});
    // Later leaves the copies on disk, so the restart below offers them again.
    WhenShown<RecoveryDialog>([](RecoveryDialog& d) { Click(d, "LaterButton"); });
    recovery().offerLeftCopies();
    EXPECT_TRUE(registry().openWindows().isEmpty());

    form.reset();
    StartEditor();
    WhenShown<RecoveryDialog>([](RecoveryDialog& d) {
        EXPECT_EQ(d.list()->topLevelItemCount(), 1);
        Click(d, "DiscardAllButton");
    });
    recovery().offerLeftCopies();
    EXPECT_TRUE(registry().openWindows().isEmpty());
    // After DiscardAll, the only run folder left is the one the current editor writes.
    EXPECT_EQ(QDir(root()).entryList({"run-*"}, QDir::Dirs).size(), 1) << "only this run's folder";
}

TEST_F(Recovery, CorruptCopyIsReportedByNameAndLeftOnDisk)
{
    KilledRunKeeping({{QString(), kNewDocumentFormat, "good text"}, {QString(), kNewDocumentFormat, "damaged text"}});
    QString damaged;
    {
        // Used only to locate the second entry's copy file on disk.
        const QList<LeftRun> runs = ClaimLeftRuns(root(), recovery().store().runFolder());
        ASSERT_EQ(runs.size(), 1);
        ASSERT_EQ(runs[0].entries.size(), 2);
        // entries[1] holds "damaged text", 12 bytes. Overwriting it with "dam" gives the "3 bytes
        // instead of 12" that the message must name.
        damaged = runs[0].entries[1].copyFile;
    }
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("dam");
    }
    // Replaces the editor built in SetUp, so the new one reads the run after the damage.
    StartEditor(); // the editor starts after the damage

    // IdOk answers the warning about the damaged copy.
    fake.answerMessage(IdOk);
    WhenShown<RecoveryDialog>([](RecoveryDialog& d) {
        // Only the intact copy is listed; the damaged one is reported instead of offered.
        ASSERT_EQ(d.list()->topLevelItemCount(), 1);
        Click(d, "RestoreAllButton");
    });
    recovery().offerLeftCopies();

    ASSERT_EQ(registry().openWindows().size(), 1);
    EXPECT_EQ(registry().openWindows()[0]->textbox()->text(), "good text");
    ASSERT_EQ(fake.messages().size(), 1);
    const QString text = fake.messages()[0].text;
    EXPECT_TRUE(text.contains(QFileInfo(damaged).fileName() + " (the copy holds 3 bytes instead of 12)"))
        << text.toStdString();
    // The message names the kept folder under root(), and the check below confirms that folder
    // exists.
    EXPECT_TRUE(text.contains(root() + "/kept/")) << text.toStdString();
    EXPECT_EQ(fake.messages()[0].style, MbOk + MbIconExclamation);
    EXPECT_EQ(QDir(root()).entryList({"kept"}, QDir::Dirs).size(), 1);
}

} // namespace
} // namespace corvel
