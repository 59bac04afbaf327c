/*
 * Checks how a document opened from disk reacts when another program writes, replaces or deletes
 * its file. A check of the front document shows at most one message per change, and the scripted
 * answer decides whether the text is reloaded or kept. The fake services record every message and
 * return answers that must be queued before the call that shows the message. Saves made by the
 * editor itself are not reported, and saving over another program's newer version asks first.
 */
#include "app/ui/features.h"
#include "document/ui/disk_watch.h"
#include "document/ui/document_commands.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "support/fake_services.h"
#include "support/test_host.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <sys/stat.h>
#include <utime.h>

namespace corvel {
namespace {

// Each expected text follows the file path and starts with CR LF, so the path stands on a line of
// its own.
const QString kUnchangedPrompt = "\r\nwas changed by another program.\r\nThis window has no unsaved changes. "
                                 "Reload the file to show its new version?";
const QString kChangedPrompt = "\r\nwas changed by another program, and this window has changes that are not "
                               "saved.\r\nYes reloads the file and throws away your changes in this window.\r\n"
                               "No keeps your text here; saving it will ask before it replaces the other "
                               "program's version.";
const QString kDeletedNotice = "\r\nwas deleted or moved away by another program.\r\nYour text is still in this "
                               "window and now counts as changed: closing asks to save it, and Save writes the "
                               "file again.";
const QString kOverwriteQuestion = "\r\nwas changed by another program after it was opened or last saved here.\r\n"
                                   "Save anyway? Yes replaces that version with the text of this window. No saves "
                                   "nothing; your text stays here, unsaved.";

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // ASSERT_TRUE in a void helper returns from this helper only; the calling test goes on after a
    // failed open.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    // The marker makes a comparison with expected contents fail readably instead of matching an
    // empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Another program writes the file in place (its time moved on, so a rewrite
// within the clock's tick shows too).
void WriteInPlace(const QString& path, const QByteArray& bytes)
{
    WriteAll(path, bytes);
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // The modification time is moved 5 seconds ahead, so a rewrite in the same second as the
    // editor's read still shows a different time.
    struct utimbuf t {
        st.st_atime, st.st_mtime + 5
    };
    ::utime(QFile::encodeName(path).constData(), &t);
}

// Another program saves by writing a new file and renaming it over the old.
void ReplaceByRename(const QString& path, const QByteArray& bytes)
{
    // After the rename the path names a different file from the one the editor read, not the same
    // file rewritten.
    WriteAll(path + ".new", bytes);
    ASSERT_EQ(::rename(QFile::encodeName(path + ".new").constData(), QFile::encodeName(path).constData()), 0);
}

// The file on disk uses LF breaks; once read, the control holds CR LF breaks and no closing break
// is added.
const QByteArray kAsRead = "<p>as read</p>\n<p>2</p>";
const QString kAsReadText = "<p>as read</p>\r\n<p>2</p>";

class DiskChanges : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TestHost>(fake);
        features = InstallFeatures(*form);
        form->show();
        page = dir.filePath("page.htm");
        WriteAll(page, kAsRead);
        // Every test starts with this one document in front, holding kAsReadText.
        features.documents->openPath(page);
    }
    DocumentWindow& doc() { return *form->registry().documentInFront(); }
    void Check() { features.diskWatch->checkDocumentInFront(); }
    void Edit()
    {
        doc().textbox()->setSelStart(0);
        doc().textbox()->setSelText("edited ");
        // setSelText does not set the registry's changed flag, so it is set here as typing would
        // set it.
        form->registry().setChanged(doc().number(), true);
    }
    // The document counts as changed if either the registry flag or the control's own modified
    // state is set.
    bool Changed() { return form->registry().changed(doc().number()) || doc().textbox()->isModified(); }

    QTemporaryDir dir;
    QString page;
    FakeServices fake;
    std::unique_ptr<TestHost> form;
    Features features{};
};

struct PromptRow {
    const char* name;
    std::function<void(const QString&, const QByteArray&)> change;
    bool edited;
    int answer;
    QString expectedText;
    bool expectedChanged;
};

TEST_F(DiskChanges, ReloadPrompts)
{
    // Each row combines a kind of change, an edit or none, an answer and the outcome; for example,
    // edited_inPlace_noKeepsEdits answers No and keeps "edited " plus the read text, still
    // changed.
    const PromptRow rows[] = {
        {"unchanged_inPlace_yesReloads", WriteInPlace, false, IdYes, "<p>new</p>\r\n", false},
        {"unchanged_renamed_yesReloads", ReplaceByRename, false, IdYes, "<p>new</p>\r\n", false},
        {"unchanged_inPlace_noKeeps", WriteInPlace, false, IdNo, kAsReadText, false},
        {"edited_renamed_yesDropsEdits", ReplaceByRename, true, IdYes, "<p>new</p>\r\n", false},
        {"edited_inPlace_noKeepsEdits", WriteInPlace, true, IdNo, "edited " + kAsReadText, true},
    };
    for (const PromptRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row restores the file and opens it again, so the rows do not depend on one another.
        WriteAll(page, kAsRead);
        features.documents->openPath(page);
        DocumentWindow& d = doc();
        ASSERT_EQ(d.fileName, page);
        if (row.edited)
            Edit();
        row.change(page, "<p>new</p>\r\n");
        const qsizetype before = fake.messages().size();
        // The answer is queued before Check because the message is shown and answered within that
        // call.
        fake.answerMessage(row.answer);
        Check();
        ASSERT_EQ(fake.messages().size(), before + 1);
        EXPECT_EQ(fake.messages().last().text, page + (row.edited ? kChangedPrompt : kUnchangedPrompt));
        // The style is a sum of flags: a yes/no pair with an exclamation icon when there are edits
        // to lose, otherwise a question icon.
        EXPECT_EQ(fake.messages().last().style, MbYesNo + (row.edited ? MbIconExclamation : MbIconQuestion));
        EXPECT_EQ(d.textbox()->text(), row.expectedText);
        EXPECT_EQ(Changed(), row.expectedChanged);
        if (row.answer == IdYes) {
            // The new version uses CR LF breaks, so a reload must take on that format.
            EXPECT_EQ(d.format.lineBreaks, LineBreakStyle::CrLf) << "the new version's format";
        }

        // A second check with no new change shows nothing more.
        Check(); // told once
        EXPECT_EQ(fake.messages().size(), before + 1);

        // Closing without prompts for the next row.
        form->registry().setChanged(d.number(), false);
        d.textbox()->setModified(false);
        d.close();
    }
}

TEST_F(DiskChanges, DeletedFileMarksTheDocumentChanged)
{
    QFile::remove(page);
    // The deletion brings one OK notice; the text is kept and marked changed.
    fake.answerMessage(IdOk);
    Check();
    ASSERT_EQ(fake.messages().size(), 1);
    EXPECT_EQ(fake.messages()[0].text, page + kDeletedNotice);
    EXPECT_EQ(fake.messages()[0].style, MbOk + MbIconExclamation);
    EXPECT_TRUE(Changed());
    EXPECT_EQ(doc().textbox()->text(), kAsReadText);

    // Closing asks; Save writes the file again, with no question about overwriting.
    fake.answerMessage(IdYes);
    EXPECT_TRUE(doc().close());
    EXPECT_EQ(ReadAll(page), "<p>as read</p>\n<p>2</p>\n");
    EXPECT_EQ(fake.messages().size(), 2);
}

TEST_F(DiskChanges, OwnSavesAreNotReported)
{
    // The editor's own Save and Save As update what the check compares with, so neither is
    // reported; answerSaveFile supplies the Save As name.
    Edit();
    ASSERT_EQ(features.documents->saveDocument(doc()), DocumentCommands::SaveResult::Saved);
    Check();
    fake.answerSaveFile(dir.filePath("other.htm"));
    ASSERT_EQ(features.documents->saveDocumentAs(doc()), DocumentCommands::SaveResult::Saved);
    Check();
    EXPECT_TRUE(fake.messages().isEmpty());
}

TEST_F(DiskChanges, SavingOverAnotherProgramsVersionAsksFirst)
{
    Edit();
    // No cancels the save and leaves the other program's version in place; Yes then writes the
    // edited text with LF breaks plus a closing break.
    WriteInPlace(page, "<p>theirs</p>\n");
    fake.answerMessage(IdNo);
    EXPECT_EQ(features.documents->saveDocument(doc()), DocumentCommands::SaveResult::Cancelled);
    ASSERT_EQ(fake.messages().size(), 1);
    EXPECT_EQ(fake.messages()[0].text, page + kOverwriteQuestion);
    EXPECT_EQ(fake.messages()[0].style, MbYesNo + MbIconExclamation);
    EXPECT_EQ(ReadAll(page), "<p>theirs</p>\n");
    EXPECT_TRUE(Changed());

    fake.answerMessage(IdYes);
    EXPECT_EQ(features.documents->saveDocument(doc()), DocumentCommands::SaveResult::Saved);
    EXPECT_EQ(ReadAll(page), "edited <p>as read</p>\n<p>2</p>\n");
    // The next save is over the editor's own version: no question.
    EXPECT_EQ(features.documents->saveDocument(doc()), DocumentCommands::SaveResult::Saved);
    EXPECT_EQ(fake.messages().size(), 2);
}

} // namespace
} // namespace corvel
