/*
 * Tests the Insert File, Insert Template and New Template commands end to end, driving a TestHost
 * through FakeServices. Each test queues dialog and message answers on the fake before each
 * Trigger, the point at which the command asks for them. It then checks the document's text, caret
 * and changed flag, the files on disk, and the dialog and message requests the fake recorded. The
 * fixture roots the application folder in a temporary directory, so every template file a test
 * writes stays inside it.
 */
#include "app/ui/command_set.h"
#include "app/ui/features.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "document/ui/template_commands.h"
#include "support/fake_services.h"
#include "support/test_host.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace corvel {
namespace {

class Templates : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TestHost>(fake);
        features = InstallFeatures(*form);
        // templateFolder() appends "Template" to this path, so the trailing slash here and that
        // helper must stay in agreement.
        form->values().appDir = dir.path() + "/app/";
        // The folder must exist before tests write into it, because WriteFile asserts that the
        // open succeeds.
        QDir().mkpath(templateFolder());
        // Letting the app folder be writable keeps templates under appDir;
        // InstalledCopyKeepsTemplatesInTheUsersFolder overrides this to route them to a user
        // folder.
        features.templates->canWriteFolder = [](const QString&) { return true; };
    }
    void TearDown() override { form.reset(); }

    QString templateFolder() const { return dir.path() + "/app/Template"; }
    QString path(const QString& name) const { return dir.filePath(name); }
    void WriteFile(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        // Inside a void helper, ASSERT_TRUE returns only from the helper, so a failed open records
        // a failure but the test body goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray ReadFile(const QString& file)
    {
        QFile f(file);
        // The "<missing>" result lets a comparison tell an absent file apart from one that was
        // written empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void Trigger(Cmd item) { form->action(item)->trigger(); }
    DocumentWindow& active() { return form->registry().active(); }
    // An unchanged document read from a file holding `text`.
    DocumentWindow& OpenedDocument(const QByteArray& text)
    {
        WriteFile(path("page.htm"), text);
        // The answer is queued first so the Open dialog shown by the command returns this path.
        fake.answerOpenFile(path("page.htm"));
        Trigger(Cmd::Open);
        return active();
    }

    QTemporaryDir dir;
    FakeServices fake;
    std::unique_ptr<TestHost> form;
    Features features{};
};

TEST_F(Templates, InsertFileAndInsertTemplateInsertAtTheCaretOrOverTheSelection)
{
    // latin.txt holds a single-byte Windows-1252 letter, so the third case checks that the insert
    // decodes it to one character.
    WriteFile(templateFolder() + "/t.txt", "<HR>\r\n");
    WriteFile(templateFolder() + "/latin.txt", "caf\xE9");
    struct Case {
        const char* name;
        Cmd item;
        int selStart, selLength;
        QString file;
        QString text;
        int caret;
    };
    // Traced: "<P>a</P>" with the caret at 3 gets "<HR>\r\n" (6 chars), so the caret lands at
    // 3+6=9; with a selection of length 1, the "a" is replaced; "café" inserted at 0 leaves the
    // caret at 4.
    const Case cases[] = {
        {"insertFile_atTheCaret", Cmd::InsertFile, 3, 0, "t.txt", "<P><HR>\r\na</P>", 9},
        {"insertTemplate_overTheSelection", Cmd::InsertTemplate, 3, 1, "t.txt", "<P><HR>\r\n</P>", 9},
        {"windows1252Template_decoded", Cmd::InsertTemplate, 0, 0, "latin.txt", "caf\u00e9<P>a</P>", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens a fresh document and closes it at the end, so the registry starts empty
        // every time.
        DocumentWindow& doc = OpenedDocument("<P>a</P>");
        doc.textbox()->setSelStart(c.selStart);
        doc.textbox()->setSelLength(c.selLength);
        fake.answerOpenFile(templateFolder() + "/" + c.file);
        Trigger(c.item);
        EXPECT_EQ(doc.textbox()->text(), c.text);
        EXPECT_EQ(doc.textbox()->selStart(), c.caret);
        EXPECT_EQ(doc.textbox()->selLength(), 0);
        const FileDialogRequest& request = fake.fileDialogs().back().request;
        EXPECT_EQ(fake.fileDialogs().back().kind, FakeServices::FileDialogKind::Open);
        EXPECT_EQ(request.filter, "Text(*.txt|*.txt");
        EXPECT_EQ(request.initialFolder, templateFolder());

        // The inserted text is not lost unasked: closing offers to save it.
        EXPECT_TRUE(form->registry().changed(doc.number()));
        const qsizetype before = fake.messages().size();
        // Answering No to the save prompt closes the document without writing the inserted text to
        // page.htm.
        fake.answerMessage(IdNo);
        doc.close();
        EXPECT_EQ(fake.messages().size(), before + 1);
        EXPECT_TRUE(form->registry().openWindows().isEmpty());
    }
    // One dialog object for both items: each starts with the name last chosen.
    EXPECT_EQ(fake.fileDialogs()[1].request.fileName, "");
    EXPECT_EQ(fake.fileDialogs()[3].request.fileName, templateFolder() + "/t.txt");
    EXPECT_EQ(fake.fileDialogs()[5].request.fileName, templateFolder() + "/t.txt");
}

TEST_F(Templates, InsertIntoAChangedDocumentKeepsItChanged)
{
    WriteFile(templateFolder() + "/t.txt", "x");
    DocumentWindow& doc = OpenedDocument("a");
    // The flag is set before inserting, so the test checks that the insert keeps it set and that
    // closing asks exactly once.
    form->registry().setChanged(doc.number(), true);
    fake.answerOpenFile(templateFolder() + "/t.txt");
    Trigger(Cmd::InsertFile);
    EXPECT_TRUE(form->registry().changed(doc.number()));
    fake.answerMessage(IdNo);
    doc.close();
    ASSERT_EQ(fake.messages().size(), 1);
}

TEST_F(Templates, EmptyTemplateStillEnablesSaveAndTheMenus)
{
    WriteFile(templateFolder() + "/empty.txt", "");
    // With no document open, both actions start disabled; InsertFile still leaves an active, empty
    // document and enables them.
    ASSERT_FALSE(form->action(Cmd::Save)->isEnabled());
    ASSERT_FALSE(form->action(Cmd::InsertMenu)->isEnabled());
    fake.answerOpenFile(templateFolder() + "/empty.txt");
    Trigger(Cmd::InsertFile);
    EXPECT_EQ(active().textbox()->text(), "");
    EXPECT_TRUE(form->action(Cmd::Save)->isEnabled());
    EXPECT_TRUE(form->action(Cmd::InsertMenu)->isEnabled());
}

TEST_F(Templates, CancelOrUnreadableFileChangesNothing)
{
    DocumentWindow& doc = OpenedDocument("a");
    // Cancel shows no message, while the missing file and the directory named .txt each show one,
    // hence two messages in all.
    fake.cancelNextFileDialog();
    Trigger(Cmd::InsertTemplate);
    fake.answerOpenFile(templateFolder() + "/missing.txt").answerMessage(IdOk);
    Trigger(Cmd::InsertTemplate);
    QDir().mkpath(templateFolder() + "/folder.txt");
    fake.answerOpenFile(templateFolder() + "/folder.txt").answerMessage(IdOk);
    Trigger(Cmd::InsertTemplate);
    EXPECT_EQ(doc.textbox()->text(), "a");
    ASSERT_EQ(fake.messages().size(), 2);
    for (const FakeServices::Message& m : fake.messages()) {
        EXPECT_FALSE(m.text.isEmpty());
        EXPECT_EQ(m.style, MbIconExclamation);
        EXPECT_EQ(m.title, kAppTitle);
    }
}

TEST_F(Templates, NewTemplateWritesTheSelectionAndALineBreak)
{
    DocumentWindow& doc = OpenedDocument("<P>one\r\ntwo</P>");
    // Cleared so the later check can show that New Template leaves the changed flag alone.
    form->registry().setChanged(doc.number(), false);

    // With nothing selected, the command only warns and opens no Save dialog.
    fake.answerMessage(IdOk);
    Trigger(Cmd::NewTemplate);
    ASSERT_EQ(fake.messages().size(), 1);
    EXPECT_EQ(fake.messages()[0].text, "Please select the text of the new template.");
    EXPECT_EQ(fake.messages()[0].style, MbIconExclamation);
    EXPECT_EQ(fake.messages()[0].title, kAppTitle);
    EXPECT_EQ(fake.fileDialogs().size(), 1) << "only the Open dialog";

    // Characters 3 to 10 of "<P>one\r\ntwo</P>" are "one\r\ntwo"; the file gets that plus CRLF,
    // and "mine" is written with no extension added.
    doc.textbox()->setSelStart(3);
    doc.textbox()->setSelLength(8);
    const QString mine = templateFolder() + "/mine"; // typed without an extension
    fake.answerSaveFile(mine);
    Trigger(Cmd::NewTemplate);
    EXPECT_EQ(ReadFile(mine), "one\r\ntwo\r\n");
    const FileDialogRequest& request = fake.fileDialogs().back().request;
    EXPECT_EQ(fake.fileDialogs().back().kind, FakeServices::FileDialogKind::Save);
    EXPECT_EQ(request.filter, "Templates(*.txt)|*.txt");
    EXPECT_EQ(request.initialFolder, templateFolder());
    EXPECT_EQ(request.fileName, "");
    // The document stays as it was.
    EXPECT_EQ(doc.textbox()->selText(), "one\r\ntwo");
    EXPECT_EQ(doc.fileName, path("page.htm"));
    EXPECT_FALSE(form->registry().changed(doc.number()));

    // Over an existing file: Cancel keeps it and forgets the name, OK replaces it.
    doc.textbox()->setSelStart(0);
    doc.textbox()->setSelLength(3);
    fake.answerSaveFile(mine).answerMessage(IdCancel);
    Trigger(Cmd::NewTemplate);
    EXPECT_EQ(ReadFile(mine), "one\r\ntwo\r\n");
    EXPECT_EQ(fake.messages().back().text, "File already exists.  OK to over-write existing file?");
    EXPECT_EQ(fake.messages().back().style, MbOkCancel + MbIconExclamation);
    EXPECT_EQ(fake.messages().back().title, "Please Note");
    // After the earlier successful save, this dialog started with that file's name.
    EXPECT_EQ(fake.fileDialogs().back().request.fileName, mine);
    fake.answerSaveFile(mine).answerMessage(IdOk);
    Trigger(Cmd::NewTemplate);
    // After the Cancel, the next Save dialog starts with an empty name again.
    EXPECT_EQ(fake.fileDialogs().back().request.fileName, "");
    // The selection "<P>" (0 to 3) is written with its closing CRLF over the old content.
    EXPECT_EQ(ReadFile(mine), "<P>\r\n");

    // Inserted again, it brings its closing line break.
    doc.textbox()->setSelStart(0);
    fake.answerOpenFile(mine);
    Trigger(Cmd::InsertTemplate);
    EXPECT_TRUE(doc.textbox()->text().startsWith("<P>\r\n<P>one"));
    // The Insert dialog also starts with the name last saved by New Template.
    EXPECT_EQ(fake.fileDialogs().back().request.fileName, mine);
}

TEST_F(Templates, NewTemplateEncodingFollowsTheTemplateFolder)
{
    struct Case {
        const char* name;
        QByteArray other;
        QByteArray written;
    };
    // Each case writes a four-character selection, "café" as read from a UTF-8 document; the byte
    // form chosen for new.txt differs with what other.txt holds.
    const Case cases[] = {
        {"asciiTemplates_utf8", "<HR>", "caf\xC3\xA9\r\n"},
        {"windows1252Template_windows1252", "caf\xE9", "caf\xE9\r\n"},
        {"utf8Template_utf8", "caf\xC3\xA9", "caf\xC3\xA9\r\n"},
    };
    DocumentWindow& doc = OpenedDocument("caf\xC3\xA9");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(templateFolder() + "/other.txt", c.other);
        doc.textbox()->setSelStart(0);
        doc.textbox()->setSelLength(4);
        fake.answerSaveFile(templateFolder() + "/new.txt");
        // new.txt exists from the second case on, so only then is an answer queued for the
        // overwrite prompt.
        if (QFile::exists(templateFolder() + "/new.txt"))
            fake.answerMessage(IdOk);
        Trigger(Cmd::NewTemplate);
        EXPECT_EQ(ReadFile(templateFolder() + "/new.txt"), c.written);
    }
}

TEST_F(Templates, NewTemplateThatCannotBeWrittenSaysWhy)
{
    DocumentWindow& doc = OpenedDocument("abc");
    doc.textbox()->setSelLength(3);
    // The folder does not exist, so the write fails, and the user sees one plain OK message.
    fake.answerSaveFile(path("no/such/folder/t.txt")).answerMessage(IdOk);
    Trigger(Cmd::NewTemplate);
    ASSERT_EQ(fake.messages().size(), 1);
    EXPECT_FALSE(fake.messages()[0].text.isEmpty());
    EXPECT_EQ(fake.messages()[0].style, MbOk);
    EXPECT_EQ(fake.messages()[0].title, kAppTitle);
}

TEST_F(Templates, InstalledCopyKeepsTemplatesInTheUsersFolder)
{
    WriteFile(templateFolder() + "/shipped.txt", "<HR>");
    // With the app folder not writable, templates move to userDataFolder + "/Template", and both
    // dialogs open there.
    features.templates->canWriteFolder = [](const QString&) { return false; };
    features.templates->userDataFolder = path("data/Corvel");
    const QString user = path("data/Corvel/Template");

    // Reading shipped.txt through the user folder yields the shipped text.
    fake.answerOpenFile(user + "/shipped.txt");
    Trigger(Cmd::InsertFile);
    EXPECT_EQ(fake.fileDialogs().back().request.initialFolder, user);
    EXPECT_EQ(active().textbox()->text(), "<HR>");

    // The user's own version stays the user's.
    WriteFile(user + "/shipped.txt", "mine");
    active().textbox()->setSelStart(0);
    active().textbox()->setSelLength(4);
    fake.answerSaveFile(user + "/new.txt");
    Trigger(Cmd::NewTemplate);
    EXPECT_EQ(fake.fileDialogs().back().request.initialFolder, user);
    EXPECT_EQ(ReadFile(user + "/new.txt"), "<HR>\r\n");
    EXPECT_EQ(ReadFile(user + "/shipped.txt"), "mine");
    EXPECT_EQ(ReadFile(templateFolder() + "/shipped.txt"), "<HR>");
}

} // namespace
} // namespace corvel
