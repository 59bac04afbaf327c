// Wrapping the selection in a tag pair, and building lists from selected lines.
#include "document/text_buffer.h"
#include "markup/list_builder.h"
#include "markup/selection_gate.h"
#include "markup/tag_wrap.h"
#include "support/fake_services.h"

#include "markup_test_text.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

using markup_test::Crlf;

// Finds the wrapping command row whose id matches by scanning WrapCommands() in order. If no row
// matches, it records a non-fatal failure and still returns a real row, so the calling test keeps
// running instead of reading a dangling reference.
const WrapCommand& Wrap(Cmd id)
{
    for (const WrapCommand& row : WrapCommands())
        if (row.id == id)
            return row;
    ADD_FAILURE() << "no wrapping command " << Command(id).name;
    return WrapCommands().front();
}

// Same lookup for ListCommands(): a scan by id, with a recorded failure and the first row returned
// when nothing matches.
const ListCommand& List(Cmd id)
{
    for (const ListCommand& row : ListCommands())
        if (row.id == id)
            return row;
    ADD_FAILURE() << "no list command " << Command(id).name;
    return ListCommands().front();
}

// A document holding `text` with [start, start + length) selected.
TextBuffer Selected(const QString& text, int start, int length)
{
    TextBuffer doc(text);
    // Example: Selected("x word y", 2, 4) selects characters 2 to 5, which is "word".
    doc.setSelStart(start);
    doc.setSelLength(length);
    return doc;
}

// Checks the gate's refusal: exactly one message, with this text, the title "Corvel" and the style
// value 48 as it stands. ASSERT_EQ stops the helper on a wrong count, so the indexing below never
// reads past the list.
void ExpectGateMessage(const FakeServices& fake)
{
    ASSERT_EQ(fake.messages().size(), 1);
    EXPECT_EQ(fake.messages()[0].text, "Please select (highlight) the text first.");
    EXPECT_EQ(fake.messages()[0].style, 48);
    EXPECT_EQ(fake.messages()[0].title, "Corvel");
}

TEST(Wrap, EachCommandWrapsWordInItsExactPair)
{
    struct Case {
        const char* item;
        const char* result;
    };
    const Case cases[] = {
        {"mnuBold", "<B>word</B>"},
        {"mnuUnderline", "<U>word</U>"},
        {"mnuItalic", "<I>word</I>"},
        {"mnuSuperscript", "<SUP>word</SUP>"},
        {"mnuSubscript", "<SUB>word</SUB>"},
        {"mnuEmpahsis", "<EM>word</EM>"},
        {"mnuStrong", "<STRONG>word</STRONG>"},
        {"mnuBlink", "<BLINK>word</BLINK>"},
        {"mnuParagraph", "<P>|word|</P>"},
        {"mnuPreformatted", "<PRE>|word|</PRE>"},
        {"mnuOffset", "<BLOCKQUOTE>|word|</BLOCKQUOTE>"},
        {"mnuAddress2", "<ADDRESS>|word|</ADDRESS>"},
        {"centered_spaceBeforeBracket", "<CENTER >word</CENTER>"},
        {"comments_textBetweenSpaces", "<!-- word -->"},
    };
    // Cases are matched to WrapCommands() by index, so this size check ties the table to the
    // command list row for row. Adding, removing or reordering a wrapping command fails here
    // first.
    ASSERT_EQ(WrapCommands().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const WrapCommand& row = WrapCommands()[i];
        SCOPED_TRACE(cases[i].item);
        FakeServices fake;
        TextBuffer doc = Selected("x word y", 2, 4);
        EXPECT_TRUE(WrapSelection(fake, &doc, row));
        const QString wrapped = Crlf(cases[i].result);
        EXPECT_TEXT(doc.text(), "x " + wrapped + " y");
        // Worked number for Bold: "<B>word</B>" is 11 characters, so the caret lands at 2 + 11 =
        // 13, just before " y". For a block pair, Crlf turns "<P>|word|</P>" into 3 + 2 + 4 + 2 +
        // 4 = 15 characters.
        EXPECT_EQ(doc.selStart(), 2 + wrapped.size()); // caret behind the pair
        EXPECT_EQ(doc.selLength(), 0);
        EXPECT_TRUE(fake.messages().isEmpty());
    }
}

TEST(Wrap, SelectionIsTakenExactlyAsItStands)
{
    struct Case {
        const char* name;
        Cmd item;
        QString selection;
        const char* result;
    };
    // The selection is used verbatim: no trimming, no check for an existing pair, no scan for a
    // comment terminator. Block pairs put their own CR LF on each side of the text, while inline
    // pairs add none.
    const Case cases[] = {
        {"spacesOnly_passGateAndStay", Cmd::Bold, "   ", "<B>   </B>"},
        {"twoLines_blockAddsOwnBreaks", Cmd::Preformatted, Crlf("a|b"), "<PRE>|a|b|</PRE>"},
        {"twoLines_inlineAddsNone", Cmd::Centered, Crlf("a|b"), "<CENTER >a|b</CENTER>"},
        {"trailingBreak_staysInsidePair", Cmd::Paragraph, Crlf("a|"), "<P>|a||</P>"},
        {"lineBreakOnly_passesGate", Cmd::Italic, Crlf("|"), "<I>|</I>"},
        {"alreadyWrapped_nests", Cmd::Bold, "<B>word</B>", "<B><B>word</B></B>"},
        {"commentInside_notExamined", Cmd::Comments, "a --> b", "<!-- a --> b -->"},
        {"leadingTrailingSpaces_notTrimmed", Cmd::Underline, " abc ", "<U> abc </U>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices fake;
        // The whole text is selected, so the check below means the caret ends at the very end of
        // the result.
        TextBuffer doc = Selected(c.selection, 0, int(c.selection.size()));
        WrapSelection(fake, &doc, Wrap(c.item));
        EXPECT_TEXT(doc.text(), Crlf(c.result));
        EXPECT_EQ(doc.selStart(), doc.length());
    }
}

TEST(Wrap, NothingSelectedOrNoDocumentShowsGateAndChangesNothing)
{
    for (const WrapCommand& row : WrapCommands()) {
        SCOPED_TRACE(Command(row.id).name);
        FakeServices fake;
        fake.answerMessage(IdOk);
        // Only selStart is set, so the selection is empty at position 3 and the gate must refuse.
        TextBuffer doc("x abc y");
        doc.setSelStart(3);
        EXPECT_FALSE(WrapSelection(fake, &doc, row));
        ExpectGateMessage(fake);
        EXPECT_EQ(doc.text(), "x abc y");
        EXPECT_EQ(doc.selStart(), 3);
        // Besides unchanged text, a refused command must leave no undo step behind.
        EXPECT_FALSE(doc.canUndo());

        FakeServices noDocument;
        noDocument.answerMessage(IdOk);
        // A null document pointer is refused the same way, with the same single message.
        EXPECT_FALSE(WrapSelection(noDocument, nullptr, row));
        ExpectGateMessage(noDocument);
    }
}

TEST(Lists, ListTextFromLines)
{
    struct Case {
        const char* name;
        QString lines;
        const char* result;
    };
    // ListText turns each non-empty line into "<LI> " plus the line on its own CR LF line, between
    // "<" open "> " and "</" close ">". Lines holding only spaces or tabs count as items, while
    // empty lines, including the one after a trailing break, are dropped. With no items, the frame
    // alone remains, with two breaks in the middle.
    const Case cases[] = {
        {"singleLine_noBreak", "one", "<UL> |<LI> one|</UL>"},
        {"blankLineBetween_skipped", Crlf("Apples||Pears|"), "<UL> |<LI> Apples|<LI> Pears|</UL>"},
        {"trailingBreak_sameAsWithout", Crlf("a|b|"), "<UL> |<LI> a|<LI> b|</UL>"},
        {"withoutTrailingBreak", Crlf("a|b"), "<UL> |<LI> a|<LI> b|</UL>"},
        {"breaksOnly_emptyFrame", Crlf("||"), "<UL> ||</UL>"},
        {"emptyMiddleLine_twoItems", Crlf("a||c"), "<UL> |<LI> a|<LI> c|</UL>"},
        {"spacesLine_isAnItem", Crlf("a|  |c"), "<UL> |<LI> a|<LI>   |<LI> c|</UL>"},
        {"existingItem_notExamined", "<LI> x", "<UL> |<LI> <LI> x|</UL>"},
        {"tabsAndSpaces_kept", "\t x ", "<UL> |<LI> \t x |</UL>"},
        {"nothing_emptyFrame", "", "<UL> ||</UL>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT(ListText(c.lines, u"UL", u"UL"), Crlf(c.result));
    }
    // The opening text goes in unchanged, attributes and all.
    EXPECT_TEXT(ListText(Crlf("Apples||Pears|"), u"OL TYPE=1", u"OL"),
                Crlf("<OL TYPE=1> |<LI> Apples|<LI> Pears|</OL>"));
}

TEST(Lists, EachEntryWritesItsPairOverTheSelection)
{
    struct Case {
        Cmd item;
        const char* open;
        const char* close;
    };
    const Case cases[] = {
        {Cmd::ListBullet, "<UL> ", "</UL>"},       {Cmd::ListNumber, "<OL TYPE=1> ", "</OL>"},
        {Cmd::ListAlpha, "<OL TYPE=A> ", "</OL>"}, {Cmd::ListSmallAlpha, "<OL TYPE=a> ", "</OL>"},
        {Cmd::ListRoman, "<OL TYPE=I> ", "</OL>"}, {Cmd::ListSmallRoman, "<OL TYPE=i> ", "</OL>"},
    };
    // As with wrapping, rows are paired with cases by index. The size check plus the id check at
    // each index pin down the menu order.
    ASSERT_EQ(ListCommands().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(Command(c.item).name);
        EXPECT_EQ(ListCommands()[i].id, c.item); // menu order
        FakeServices fake;
        // Crlf gives "<P>\r\none\r\ntwo\r\n</P>". Start 5 skips "<P>\r\n", and length 10 covers
        // "one\r\ntwo\r\n", so the two lines become the items and the trailing break adds none.
        TextBuffer doc = Selected(Crlf("<P>|one|two|</P>"), 5, 10);
        RunListCommand(fake, &doc, List(c.item));
        const QString list = QString::fromLatin1(c.open) + Crlf("|<LI> one|<LI> two|") + QString::fromLatin1(c.close);
        EXPECT_TEXT(doc.text(), Crlf("<P>|") + list + Crlf("</P>"));
        // The caret lands right after the inserted list and before the closing "</P>".
        EXPECT_EQ(doc.selStart(), 5 + list.size());
        EXPECT_TRUE(fake.messages().isEmpty());
    }
}

TEST(Lists, WithoutSelectionGatedEntriesRefuseAndSmallAlphaInsertsEmptyFrame)
{
    // The gated flag decides each row's outcome: gated rows refuse with the gate message, and an
    // ungated row inserts an empty small-alpha frame at the caret.
    for (const ListCommand& row : ListCommands()) {
        SCOPED_TRACE(Command(row.id).name);
        FakeServices fake;
        // Only gated rows get an answer for a message box, since ungated rows show none.
        if (row.gated)
            fake.answerMessage(IdOk);
        TextBuffer doc("ab");
        doc.setSelStart(1);
        RunListCommand(fake, &doc, row);
        if (row.gated) {
            ExpectGateMessage(fake);
            EXPECT_EQ(doc.text(), "ab");
        } else {
            EXPECT_TRUE(fake.messages().isEmpty());
            // Caret 1 in "ab" inserts between "a" and "b". The caret then sits after "</OL>", one
            // character before the end, at length() - 1.
            EXPECT_TEXT(doc.text(), Crlf("a<OL TYPE=a> ||</OL>b"));
            EXPECT_EQ(doc.selStart(), doc.length() - 1);
        }

        // No document window in front: the gate's message, or nothing.
        FakeServices noDocument;
        if (row.gated)
            noDocument.answerMessage(IdOk);
        // With no document, an ungated row changes nothing and shows no message.
        RunListCommand(noDocument, nullptr, row);
        if (row.gated)
            ExpectGateMessage(noDocument);
        else
            EXPECT_TRUE(noDocument.messages().isEmpty());
    }
}

} // namespace
} // namespace corvel
