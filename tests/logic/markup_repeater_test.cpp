// The Repeater: reading a pair from a selection, confirming it, using it.
#include "document/text_buffer.h"
#include "markup/repeater.h"
#include "support/fake_services.h"

#include "markup_test_text.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

using markup_test::Crlf;

// The selection is trimmed of spaces only, so a tab or line break at an edge refuses it; it must
// then start with '<' and end with '>'. As the cases show, the close runs from the first "</" to
// the end and the open ends at the last '>' before it, so text between them is dropped; with no
// "</" the format is incorrect.
TEST(Repeater, PairFromSelection)
{
    struct Case {
        const char* name;
        QString selection;
        const char* open; // null when refused
        const char* close;
        const char* error;
    };
    const Case cases[] = {
        {"fontColor", "<FONT COLOR=red>Price</FONT>", "<FONT COLOR=red>", "</FONT>", ""},
        {"nested", "<B><I>word</I></B>", "<B><I>", "</I></B>", ""},
        {"emptyElement", "<B></B>", "<B>", "</B>", ""},
        {"spacesAround_accepted", "  <B>x</B>  ", "<B>", "</B>", ""},
        {"closingOnly_openIsLessThan", "</B>", "<", "</B>", ""},
        {"greaterInText_belongsToOpen", "<B>a>b</B>", "<B>a>", "</B>", ""},
        {"linesInside_kept", Crlf("<P>|a|</P>"), "<P>", "</P>", ""},
        {"noClosingTag", "<BR>", nullptr, nullptr, "Incorrect format."},
        {"trailingLineBreak_refused", Crlf("  <B>x</B>  |"), nullptr, nullptr,
         "Text must start with a '<' and end with a '>'"},
        {"tabNotTrimmed_refused", "\t<B>x</B>", nullptr, nullptr, "Text must start with a '<' and end with a '>'"},
        {"plainText_refused", "word", nullptr, nullptr, "Text must start with a '<' and end with a '>'"},
        {"lessThanOnly_refused", "<", nullptr, nullptr, "Text must start with a '<' and end with a '>'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RepeaterParse p = ParseRepeater(c.selection);
        if (c.open) {
            ASSERT_TRUE(p.pair.has_value());
            EXPECT_TEXT(p.pair->open, QString::fromLatin1(c.open));
            EXPECT_TEXT(p.pair->close, QString::fromLatin1(c.close));
        } else {
            EXPECT_FALSE(p.pair.has_value());
            EXPECT_EQ(p.error, c.error);
        }
    }
}

// SetRepeater shows the parsed pair and stores it only on Yes; No and Cancel keep the previous
// pair, and the document and its undo history are left alone.
TEST(Repeater, SetAsksAndStoresOnlyOnYes)
{
    struct Case {
        const char* name;
        int answer;
        RepeaterPair after;
    };
    const RepeaterPair before{"<U>", "</U>"};
    const Case cases[] = {
        {"yes_stores", IdYes, {"<FONT COLOR=red>", "</FONT>"}},
        {"no_keepsPrevious", IdNo, before},
        {"cancel_keepsPrevious", IdCancel, before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices fake;
        fake.answerMessage(c.answer);
        TextBuffer doc("x <FONT COLOR=red>Price</FONT> y");
        doc.setSelStart(2);
        // Selects exactly "<FONT COLOR=red>Price</FONT>": 16 + 5 + 7 = 28 characters from index 2.
        doc.setSelLength(28);
        RepeaterPair stored = before;
        SetRepeater(fake, &doc, stored);
        EXPECT_EQ(stored, c.after);
        ASSERT_EQ(fake.messages().size(), 1);
        EXPECT_TEXT(fake.messages()[0].text, Crlf("Repeater Template is:||<FONT COLOR=red>||</FONT>"));
        EXPECT_EQ(fake.messages()[0].style, 35);
        // The document is never changed.
        EXPECT_EQ(doc.text(), "x <FONT COLOR=red>Price</FONT> y");
        EXPECT_FALSE(doc.canUndo());
    }
}

// Each refusal shows one message and keeps the stored pair; the missing-selection message has a
// different title from the two format errors.
TEST(Repeater, SetRefusalsAskNothing)
{
    struct Case {
        const char* name;
        QString selection;
        const char* message;
        const char* title;
    };
    const Case cases[] = {
        {"nothingSelected", "", "Please select (highlight) the text first.", "Corvel"},
        {"badEnds", "B>x</B>", "Text must start with a '<' and end with a '>'", "Corvel Win95 "},
        {"noClosing", "<BR>", "Incorrect format.", "Corvel Win95 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices fake;
        fake.answerMessage(IdOk);
        TextBuffer doc(c.selection);
        // Selects the whole text, so the empty case means nothing selected.
        doc.setSelLength(doc.length());
        RepeaterPair stored{"<U>", "</U>"};
        SetRepeater(fake, &doc, stored);
        EXPECT_EQ(stored, (RepeaterPair{"<U>", "</U>"}));
        ASSERT_EQ(fake.messages().size(), 1);
        EXPECT_EQ(fake.messages()[0].text, c.message);
        EXPECT_EQ(fake.messages()[0].style, 48);
        EXPECT_EQ(fake.messages()[0].title, c.title);
    }
    FakeServices noDocument;
    noDocument.answerMessage(IdOk);
    RepeaterPair stored;
    // With no document one message is still shown.
    SetRepeater(noDocument, nullptr, stored);
    EXPECT_EQ(noDocument.messages().size(), 1);
}

// UseRepeater needs no selection: it wraps the selection in the pair and puts the caret after the
// close tag. In "axb" with "x" selected that is 1 + 3 + 1 + 4 = 9; with nothing selected the pair
// goes in at 1 and the caret lands at 8; a never-set pair leaves the text and moves the caret past
// the selection, to 2.
TEST(Repeater, UseWrapsSelectionWithoutGate)
{
    struct Case {
        const char* name;
        RepeaterPair pair;
        int selLength;
        const char* result;
        int caret;
    };
    const Case cases[] = {
        {"wraps", {"<U>", "</U>"}, 1, "a<U>x</U>b", 9},
        {"nothingSelected_pairAtCaret", {"<U>", "</U>"}, 0, "a<U></U>xb", 8},
        {"neverSet_selectionStaysCaretBehind", {}, 1, "axb", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextBuffer doc("axb");
        doc.setSelStart(1);
        doc.setSelLength(c.selLength);
        UseRepeater(doc, c.pair);
        EXPECT_EQ(doc.text(), c.result);
        EXPECT_EQ(doc.selStart(), c.caret);
        EXPECT_EQ(doc.selLength(), 0);
    }
}

} // namespace
} // namespace corvel
