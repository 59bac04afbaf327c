/*
 * Tests the spelling commands: the Word speller, which checks the document through the spelling
 * dialog, and the Other Speller and Select Speller commands, which start or pick an outside
 * program. Each test builds a host window with the installed features over a fake services object
 * that records messages, file dialogs, clipboard writes, program starts and setting writes, and
 * hands out queued answers. SetUp swaps in a dictionary factory, so a test sets `haveDictionary`
 * and reads `languages` and `addedWords`. A test queues its message and file answers and calls
 * AnswerDialog before triggering the command, because the command only returns once its modal
 * dialogs have closed.
 */
#include "app/ui/command_set.h"
#include "app/ui/features.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "support/fake_services.h"
#include "support/test_host.h"
#include "tools/spell_session.h"
#include "tools/ui/speller_commands.h"
#include "tools/ui/spelling_dialog.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace corvel {
namespace {

// Knows a fixed list of words; suggests from a table.
class TestDictionary : public Dictionary {
public:
    // The match is case-sensitive, so "A" passes but "a" would be offered.
    bool check(const QString& word) override { return known.contains(word); }
    // Words with no entry give an empty list, e.g. "kiten" offers no suggestions while "teh"
    // offers "the" and "ten".
    QStringList suggest(const QString& word) override { return suggestions.value(word); }
    void add(const QString& word) override
    {
        // Adding makes the word known to this dictionary, so a later occurrence is not offered
        // again in the same check.
        known << word;
        if (added)
            *added << word;
    }

    // "A" and "kitten" are known so that, in the alt text "A kiten", only "kiten" is offered.
    QStringList known{"the", "cat", "sat", "on", "mat", "A", "kitten"};
    QHash<QString, QStringList> suggestions{{"teh", {"the", "ten"}}, {"mta", {"mat"}}};
    // Where added words are also noted: the dictionary goes with the check.
    QStringList* added = nullptr;
};

// A clipboard that keeps what `stays` makes of each write (numbered from 1).
class ClipboardServices : public FakeServices {
public:
    // The identity default keeps every write; a test swaps it to lose or replace a chosen write,
    // e.g. write 2 becoming empty.
    std::function<QString(int write, const QString& text)> stays = [](int, const QString& t) { return t; };
    // `writes` goes up before the call, so the first write is number 1.
    void setClipboardText(const QString& text) override { FakeServices::setClipboardText(stays(++writes, text)); }
    int writes = 0;
};

class Spellers : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TestHost>(fake);
        features = InstallFeatures(*form);
        // Each language asked for is recorded, even when no dictionary is returned; a null result
        // is how a test models a missing dictionary. Each dictionary writes added words into the
        // fixture's list, so they can be read after the dictionary is gone.
        features.spellers->openDictionary = [this](const QString& language) -> std::unique_ptr<Dictionary> {
            languages << language;
            if (!haveDictionary)
                return nullptr;
            auto d = std::make_unique<TestDictionary>();
            d->added = &addedWords;
            return d;
        };
    }
    // The answering timer is a child of the host, so resetting the host deletes it and the
    // QPointer goes null.
    void TearDown() override { form.reset(); }

    void Trigger(Cmd item) { form->action(item)->trigger(); }
    DocumentWindow& active() { return form->registry().active(); }
    QString path(const QString& name) const { return dir.filePath(name); }
    // An unreadable file gives "<missing>", so a check for "new " at its start fails instead of
    // throwing.
    QByteArray ReadFile(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // A document saved as `name` holding `text`, then changed or not.
    DocumentWindow& SavedDocument(const QString& name, const QByteArray& text, bool changed)
    {
        // The open-file answer is queued before Open is triggered, so the Open command finds the
        // path waiting; the opened window becomes the active one.
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        fake.answerOpenFile(path(name));
        Trigger(Cmd::Open);
        // Inserting "new " at the start means a later save can be detected by the file starting
        // with "new ".
        if (changed) {
            active().textbox()->setSelStart(0);
            active().textbox()->setSelText("new ");
            form->registry().setChanged(active().number(), true);
        }
        return active();
    }
    // Answers the spelling dialog with these buttons, one per word offered,
    // checking the word offered before each; then expects no more words.
    struct Answer {
        const char* button;
        QString word;
        QString changeTo; // typed into the box first, when not empty
    };
    // Polls every 5 ms for a modal SpellingDialog and answers it only while its Change button is
    // enabled. Each answer records the status label, context text and suggestion list, checks that
    // the label ends with the expected word, optionally types into the change box, then clicks the
    // named button.
    void AnswerDialog(QList<Answer> answers)
    {
        // A timer left over from an earlier check could answer this check's dialog; if that timer
        // already deleted itself the QPointer is null and the delete does nothing.
        delete answering; // the timer of an earlier check
        auto* timer = new QTimer(form.get());
        answering = timer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [this, timer, answers]() mutable {
            auto* dialog = qobject_cast<SpellingDialog*>(QApplication::activeModalWidget());
            // The timer stops only once every answer is used and no dialog is up; with answers
            // left it keeps polling until the next AnswerDialog call or the host goes.
            if (!dialog && answers.isEmpty()) {
                timer->stop();
                timer->deleteLater();
            }
            // Clicks are skipped while the Change button is disabled.
            if (!dialog || !dialog->findChild<QPushButton*>("changeButton")->isEnabled())
                return;
            // An extra word is a test failure; rejecting the dialog lets the command return
            // instead of waiting forever.
            if (answers.isEmpty()) {
                ADD_FAILURE() << "a word more was offered";
                timer->stop();
                dialog->reject();
                return;
            }
            // `answers` is the lambda's own copy, so taking from it consumes the answers across
            // timer ticks.
            const Answer a = answers.takeFirst();
            offered << dialog->findChild<QLabel*>("statusLabel")->text();
            contexts << dialog->findChild<QTextBrowser*>("contextView")->toPlainText();
            auto* list = dialog->findChild<QListWidget*>("suggestionsList");
            QStringList items;
            for (int k = 0; k < list->count(); ++k)
                items << list->item(k)->text();
            suggestionLists << items;
            EXPECT_TRUE(dialog->findChild<QLabel*>("statusLabel")->text().endsWith(a.word)) << a.word.toStdString();
            if (!a.changeTo.isEmpty())
                dialog->findChild<QLineEdit*>("changeToBox")->setText(a.changeTo);
            dialog->findChild<QPushButton*>(a.button)->click();
        });
        timer->start();
    }

    QTemporaryDir dir;
    ClipboardServices fake;
    std::unique_ptr<TestHost> form;
    Features features{};
    QPointer<QTimer> answering;
    bool haveDictionary = true;
    QStringList addedWords;
    QStringList languages;
    QStringList offered, contexts;
    QList<QStringList> suggestionLists;
};

// --- MS Word Speller --------------------------------------------------------

TEST_F(Spellers, WordSpellerChecksThroughTheDialogAndPutsTheUsersClipboardBack)
{
    DocumentWindow& doc = active();
    // The caret starts mid-text at 20, yet the check covers the alt text before it and the text
    // after.
    doc.textbox()->setText("<html lang=\"en-GB\"><img alt=\"A kiten\">\r\nteh cat sta on teh mta</html>");
    doc.textbox()->setSelStart(20);
    fake.setClipboard("the user's own\r\ntext");
    fake.answerMessage(IdOk);
    // Change All on "teh" fixes both occurrences, so the second is never offered; "sta" is ignored
    // and stays.
    AnswerDialog({{"changeButton", "kiten", "kitten"},
                  {"changeAllButton", "teh", ""},
                  {"ignoreButton", "sta", ""},
                  {"changeButton", "mta", ""}});
    Trigger(Cmd::WordSpeller);

    // The language comes from the page's lang attribute.
    EXPECT_EQ(languages, QStringList{"en-GB"});
    EXPECT_EQ(doc.textbox()->text(), "<html lang=\"en-GB\"><img alt=\"A kitten\">\r\nthe cat sta on the mat</html>");
    // The second offer's context is the line that holds "teh".
    EXPECT_EQ(contexts.value(1), "teh cat sta on teh mta</html>");
    EXPECT_EQ(suggestionLists.value(1), (QStringList{"the", "ten"}));
    EXPECT_EQ(doc.textbox()->selStart(), 0);
    EXPECT_TRUE(form->registry().changed(doc.number()));
    EXPECT_EQ(fake.messages().value(0).text, "The spelling check is complete.");
    EXPECT_EQ(fake.messages().value(0).style, MbIconInformation);
    // The clipboard is used during the check and must end holding the user's text again, CR LF
    // included.
    EXPECT_EQ(fake.clipboard(), "the user's own\r\ntext");
    EXPECT_EQ(fake.busyDepth(), 0);
    EXPECT_TRUE(fake.wasBusy());
    // One step to undo.
    doc.textbox()->undo();
    EXPECT_EQ(doc.textbox()->text(), "<html lang=\"en-GB\"><img alt=\"A kiten\">\r\nteh cat sta on teh mta</html>");
}

TEST_F(Spellers, WordSpellerAddToDictionaryAndIgnoreAll)
{
    DocumentWindow& doc = active();
    doc.textbox()->setText("zork the zork cat blix blix");
    fake.answerMessage(IdOk);
    // The second "zork" is known once added, and Ignore All skips the second "blix": two offers in
    // all.
    AnswerDialog({{"addButton", "zork", ""}, {"ignoreAllButton", "blix", ""}});
    Trigger(Cmd::WordSpeller);
    EXPECT_EQ(offered.size(), 2);
    EXPECT_EQ(addedWords, QStringList{"zork"});
    EXPECT_EQ(doc.textbox()->text(), "zork the zork cat blix blix");
    // Adding and ignoring alter no text, so the changed flag stays clear.
    EXPECT_FALSE(form->registry().changed(doc.number()));
}

// Whatever goes wrong, the document keeps its text, its caret, its undo
// history and its changed flag, and the user's clipboard comes back.
TEST_F(Spellers, WordSpellerLeavesTheDocumentAsItWas)
{
    const QString page = "<p>teh cat qqz</p>";
    const struct {
        const char* name;
        bool dictionary;
        std::function<QString(int, const QString&)> clipboardKeeps;
        QList<Answer> answers;
        bool completeMessage;
    } cases[] = {
        {"cancelled_afterAChange", true, {}, {{"changeButton", "teh", ""}, {"cancelButton", "qqz", "x"}}, false},
        {"noDictionary", false, {}, {}, false},
        {"clipboardKeepsNothing", true, [](int, const QString&) { return QString(); }, {}, false},
        {"copyBackLost",
         true,
         [](int n, const QString& t) { return n == 2 ? QString() : t; },
         {{"changeButton", "teh", ""}, {"ignoreButton", "qqz", ""}},
         true},
        {"copyBackTakenOver",
         true,
         [](int n, const QString& t) { return n == 2 ? QString("unrelated") : t; },
         {{"changeButton", "teh", ""}, {"ignoreButton", "qqz", ""}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentWindow& doc = form->registry().newDocumentWindow("Untitled");
        // The page goes in without its final ">" and the ">" is then typed, so the document has an
        // undo step whose presence must survive the check.
        doc.textbox()->setText(page.chopped(1));
        doc.textbox()->setSelStart(page.size());
        doc.textbox()->setSelText(">"); // something to undo
        doc.textbox()->setSelStart(5);
        const bool couldUndo = doc.textbox()->canUndo();
        haveDictionary = c.dictionary;
        fake.writes = 0;
        // A case without its own clipboard rule gets the identity, because the previous case's
        // rule would otherwise stay in force.
        fake.stays = c.clipboardKeeps ? c.clipboardKeeps : [](int, const QString& t) { return t; };
        fake.setClipboard("mine");
        if (c.completeMessage)
            fake.answerMessage(IdOk);
        if (!c.answers.isEmpty())
            AnswerDialog(c.answers);
        Trigger(Cmd::WordSpeller);
        EXPECT_EQ(doc.textbox()->text(), page);
        EXPECT_EQ(doc.textbox()->selStart(), 5);
        EXPECT_EQ(doc.textbox()->canUndo(), couldUndo);
        EXPECT_FALSE(form->registry().changed(doc.number()));
        // When the case alters clipboard writes, what ends on the clipboard is not checked.
        if (!c.clipboardKeeps) {
            EXPECT_EQ(fake.clipboard(), "mine");
        }
        EXPECT_EQ(fake.busyDepth(), 0);
    }
}

// --- Other Speller ----------------------------------------------------------

TEST_F(Spellers, OtherSpellerStartsTheChosenProgramAtOnceOnAnUnchangedDocument)
{
    SavedDocument("page.htm", "<p>x</p>", false);
    form->values().spellerExe = "/opt/speller/check spell";
    Trigger(Cmd::OtherSpeller);
    // An unchanged document needs no save prompt: the program starts at once with an empty
    // argument.
    EXPECT_TRUE(fake.messages().isEmpty());
    ASSERT_EQ(fake.programStarts().size(), 1);
    EXPECT_EQ(fake.programStarts()[0].program, "/opt/speller/check spell");
    EXPECT_EQ(fake.programStarts()[0].argument, "");
}

TEST_F(Spellers, OtherSpellerAsksToSaveAChangedDocument)
{
    const QString ask = "Before you use the speller, you must save the document.  OK to save the ";
    const struct {
        const char* name;
        bool saved;
        int answer;
        bool saveAsDialog;
        bool saves;
        bool started;
    } cases[] = {
        {"saved_yes_saves", true, IdYes, false, true, true},
        {"saved_no_startsWithoutSaving", true, IdNo, false, false, true},
        {"saved_cancel_stops", true, IdCancel, false, false, false},
        {"neverSaved_yes_savesAs_startsEvenWhenCancelled", false, IdYes, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Answers left unused by the previous case would otherwise answer this case's prompts.
        fake.discardUnusedAnswers();
        const int messagesBefore = int(fake.messages().size());
        const int startsBefore = int(fake.programStarts().size());
        form->values().spellerExe = "/opt/speller";
        const QString file = QString(c.name) + ".htm";
        if (c.saved) {
            SavedDocument(file, "<p>x</p>", true);
        } else {
            QFile f(path(file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("<p>x</p>");
            f.close();
            DocumentWindow& doc = form->registry().newDocumentWindow("Untitled");
            doc.textbox()->setText("abc");
            form->registry().setChanged(doc.number(), true);
            // Makes the Save As dialog cancel.
            fake.cancelNextFileDialog();
        }
        const int dialogsBefore = int(fake.fileDialogs().size());
        fake.answerMessage(c.answer);
        Trigger(Cmd::OtherSpeller);
        ASSERT_EQ(fake.messages().size(), messagesBefore + 1);
        const auto& m = fake.messages().last();
        // For a saved document the prompt names its path in upper case.
        EXPECT_EQ(m.text, c.saved ? ask + path(file).toUpper() + " file now?"
                                  : QString("Before you use the speller, you must save the document.  OK to save "
                                            "the file now?"));
        EXPECT_EQ(m.style, 35);
        EXPECT_EQ(m.title, "Speller");
        EXPECT_EQ(fake.fileDialogs().size() > dialogsBefore, c.saveAsDialog);
        if (c.saveAsDialog) {
            EXPECT_EQ(fake.fileDialogs().last().kind, FakeServices::FileDialogKind::Save);
        }
        // Only a real save writes the changed text, which starts with "new "; the never-saved
        // case's file stays as written.
        EXPECT_EQ(ReadFile(path(file)).startsWith("new "), c.saves);
        EXPECT_EQ(fake.programStarts().size(), startsBefore + (c.started ? 1 : 0));
    }
}

TEST_F(Spellers, OtherSpellerPicksAProgramWhenNoneIsChosen)
{
    // Each of these stored values counts as no program chosen and opens a file dialog to pick one;
    // cancelling it leaves the value and stored settings untouched.
    for (const char* stored : {"", "   ", "NOT SPECIFIED", "Not Specified yet"}) {
        SCOPED_TRACE(stored);
        fake.discardUnusedAnswers();
        form->values().spellerExe = stored;
        fake.cancelNextFileDialog();
        Trigger(Cmd::OtherSpeller);
        EXPECT_TRUE(fake.programStarts().isEmpty());
        EXPECT_TRUE(fake.settingWrites().isEmpty());
        EXPECT_EQ(form->values().spellerExe, stored);
    }
    const auto& pick = fake.fileDialogs().last();
    EXPECT_EQ(pick.kind, FakeServices::FileDialogKind::Open);
    EXPECT_EQ(pick.request.filter, "Speller(*.exe)|*.exe");
    EXPECT_EQ(pick.request.initialFolder, "C:\\");
    EXPECT_TRUE(fake.messages().isEmpty());

    // A picked program is kept in memory and under Defaults/Speller, then started.
    fake.answerOpenFile("/opt/my speller");
    Trigger(Cmd::OtherSpeller);
    EXPECT_EQ(form->values().spellerExe, "/opt/my speller");
    EXPECT_EQ(fake.storedSetting("Defaults", "Speller"), "/opt/my speller");
    ASSERT_EQ(fake.programStarts().size(), 1);
    EXPECT_EQ(fake.programStarts()[0].program, "/opt/my speller");
    EXPECT_EQ(fake.programStarts()[0].argument, "");
}

TEST_F(Spellers, SpellerFailureMessagesAndSelectSpeller)
{
    // A picked program that cannot start: the failure's description, style 0.
    const QString missing = path("no-such-speller");
    fake.setProgramMissing(missing);
    // With no program chosen, the first trigger asks for one; the missing program is stored and
    // its start fails.
    fake.answerOpenFile(missing).answerMessage(IdOk);
    Trigger(Cmd::OtherSpeller);
    ASSERT_EQ(fake.messages().size(), 1);
    EXPECT_EQ(fake.messages()[0].text, "File not found: " + missing);
    EXPECT_EQ(fake.messages()[0].style, 0);

    // The chosen program gone: style 48.
    fake.answerMessage(IdOk);
    // The second trigger finds the stored program and reports it missing with a different message.
    Trigger(Cmd::OtherSpeller);
    ASSERT_EQ(fake.messages().size(), 2);
    EXPECT_EQ(fake.messages()[1].text, "Speller application not found: " + missing);
    EXPECT_EQ(fake.messages()[1].style, 48);

    // Select Speller starts with the file name cleared, trims, stores.
    fake.answerOpenFile("  /opt/other speller  ");
    Trigger(Cmd::SelectSpeller);
    EXPECT_EQ(fake.fileDialogs().last().request.fileName, "");
    EXPECT_EQ(fake.fileDialogs().last().request.filter, "Speller(*.exe)|*.exe");
    EXPECT_EQ(form->values().spellerExe, "/opt/other speller");
    EXPECT_EQ(fake.storedSetting("Defaults", "Speller"), "/opt/other speller");
    // The fake records failed starts too, so the two attempts above count while Select Speller
    // adds none.
    EXPECT_EQ(fake.programStarts().size(), 2); // only the failed starts above

    // Cancel changes nothing; a setting that cannot be written is said.
    fake.cancelNextFileDialog();
    Trigger(Cmd::SelectSpeller);
    EXPECT_EQ(form->values().spellerExe, "/opt/other speller");
    // Even when the setting write fails and a message says so, the in-memory value takes the new
    // path.
    fake.failSettingWrites();
    fake.answerOpenFile("/opt/third").answerMessage(IdOk);
    Trigger(Cmd::SelectSpeller);
    ASSERT_EQ(fake.messages().size(), 3);
    EXPECT_EQ(fake.messages()[2].style, 0);
    EXPECT_EQ(form->values().spellerExe, "/opt/third");
}

} // namespace
} // namespace corvel
