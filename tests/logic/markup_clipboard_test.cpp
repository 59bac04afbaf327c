// Cut, Copy, Paste and Select All through the scripted clipboard.
#include "document/text_buffer.h"
#include "markup/clipboard_edits.h"
#include "support/fake_services.h"

#include "markup_test_text.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

using markup_test::Crlf;

TEST(ClipboardEdits, CutCopyPaste)
{
    struct Case {
        const char* name;
        std::function<void(Services&, TextControl&)> command;
        int selLength; // of "bc" at 1 in "abcd"
        QString clipboardBefore;
        const char* text; // afterwards
        int caret;
        int selAfter; // selection length afterwards
        QString clipboardAfter;
    };
    const Case cases[] = {
        {"cut", CutText, 2, "old", "ad", 1, 0, "bc"},
        {"cut_nothingSelected_clipboardNotEmptied", CutText, 0, "old", "abcd", 1, 0, "old"},
        {"copy_selectionStays", CopyText, 2, "old", "abcd", 1, 2, "bc"},
        {"copy_nothingSelected_clipboardNotEmptied", CopyText, 0, "old", "abcd", 1, 0, "old"},
        {"paste_overSelection", PasteText, 2, "XYZ", "aXYZd", 4, 0, "XYZ"},
        {"paste_atCaret", PasteText, 0, "XYZ", "aXYZbcd", 4, 0, "XYZ"},
        {"paste_emptyClipboard_deletesSelection", PasteText, 2, "", "ad", 1, 0, ""},
        {"paste_emptyClipboard_noSelection_nothing", PasteText, 0, "", "abcd", 1, 0, ""},
        {"paste_lines_comeAsCrLf", PasteText, 0, "x\ny", "ax\r\nybcd", 5, 0, "x\ny"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices fake;
        fake.setClipboard(c.clipboardBefore);
        TextBuffer doc("abcd");
        doc.setSelStart(1);
        doc.setSelLength(c.selLength);
        c.command(fake, doc);
        EXPECT_TEXT(doc.text(), QString::fromLatin1(c.text));
        EXPECT_EQ(doc.selStart(), c.caret);
        EXPECT_EQ(doc.selLength(), c.selAfter);
        EXPECT_EQ(fake.clipboard(), c.clipboardAfter);
    }
}

TEST(ClipboardEdits, CopyClearsClipboardBeforePutting)
{
    FakeServices fake;
    TextBuffer doc(Crlf("a|b"));
    doc.setSelLength(4);
    CopyText(fake, doc);
    EXPECT_EQ(fake.callLog(), QStringList({"clearClipboard", "setClipboardText"}));
    EXPECT_TEXT(fake.clipboard(), Crlf("a|b")); // the services make it LF for other programs
}

// A stray Ctrl+C or Ctrl+X with nothing selected, then Paste over a
// selection: what was copied before (perhaps in another program) arrives,
// the selection is not just deleted.
TEST(ClipboardEdits, StrayCopyOrCutKeepsWhatAPasteWillBring)
{
    for (auto stray : {CopyText, CutText}) {
        FakeServices fake;
        fake.setClipboard("copied");
        TextBuffer doc("one two");
        doc.setSelStart(3);
        stray(fake, doc);
        EXPECT_FALSE(fake.callLog().contains("clearClipboard"));
        doc.setSelStart(4);
        doc.setSelLength(3);
        PasteText(fake, doc);
        EXPECT_EQ(doc.text(), "one copied");
    }
}

TEST(ClipboardEdits, SelectAll)
{
    TextBuffer doc(Crlf("ab|c"));
    doc.setSelStart(2);
    SelectAllText(doc);
    EXPECT_EQ(doc.selStart(), 0);
    EXPECT_EQ(doc.selLength(), 5);

    TextBuffer empty;
    SelectAllText(empty);
    EXPECT_EQ(empty.selStart(), 0);
    EXPECT_EQ(empty.selLength(), 0);
}

} // namespace
} // namespace corvel
