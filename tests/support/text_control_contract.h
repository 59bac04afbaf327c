// The contract every TextControl keeps, as one table of cases run against each
// implementation: the QString reference (TextBuffer, logic tests) and the
// QScintilla adapter (ui tests). A program instantiates it once:
//
//   INSTANTIATE_TEST_SUITE_P(Buffer, TextControlContract,
//       corvel::test::TextControlContractCases({"TextBuffer", [] { ... }}),
//       corvel::test::TextControlContractName);
//
// Include this header from one source file per test program (it defines tests).
//
// What the contract holds, beyond text_control.h:
// - a position inside a character outside the BMP (between the two halves of
//   a surrogate pair) rounds down to the start of that character, so no
//   selection splits a character;
// - undo and redo leave the caret right after the text they restore, nothing
//   selected;
// - an edit that changes nothing (empty text assigned over an empty
//   selection) leaves the undo and redo history alone.
#pragma once

#include "document/text_control.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

// Case tables laid out by hand.
// clang-format off
namespace corvel::test {

// Names an implementation and builds it. The name begins every test name made for it.
struct TextControlMaker {
    std::string name;
    // Called once for each row, so every row gets its own new control.
    std::function<std::unique_ptr<TextControl>()> make;
};

// A QString from a UTF-16 literal, embedded NULs included.
template <std::size_t N>
QString U(const char16_t (&s)[N])
{
    // N includes the literal's closing NUL, so N - 1 units are taken. Passing the length keeps
    // embedded NULs: u"a\0b" has N = 4 and gives a string of 3 units.
    return QString::fromUtf16(s, qsizetype(N - 1));
}

// Readable text for failure messages: CR, LF and NUL spelled out, other
// characters outside ASCII as \u{...}.
inline std::string Shown(const QString& s)
{
    std::string out;
    for (int i = 0; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        if (c == u'\r')
            out += "\\r";
        else if (c == u'\n')
            out += "\\n";
        else if (c >= 0x20 && c < 0x7f)
            out += char(c);
        else
            out += "\\u{" + QString::number(c, 16).toStdString() + "}";
    }
    return out;
}

// Any leaves that flag unchecked; No and Yes require canUndo or canRedo to be false or true.
enum class Tri { Any, No, Yes };

// One contract case: load initial with setText, run act, then compare the text, the selection and,
// unless Any, the undo and redo flags.
struct ContractRow {
    const char* name;
    QString initial;                        // loaded with setText before the action
    // The step under test; it may leave the caret and selection anywhere.
    std::function<void(TextControl&)> act;
    QString text;                           // the whole text afterwards
    // The expected selStart and selLength after the action, in UTF-16 units.
    int selStart;
    int selLength;
    Tri canUndo = Tri::Any;
    Tri canRedo = Tri::Any;
};

inline void Select(TextControl& c, int start, int length)
{
    // The start is set first because setSelStart drops any selection (see the
    // setSelStart_dropsSelection row); setting the length afterwards is what keeps it.
    c.setSelStart(start);
    c.setSelLength(length);
}

inline std::vector<ContractRow> ContractRows()
{
    // Positions count UTF-16 units, and a CR LF counts as two. In "one\r\ntwo\r\nthree", position
    // 10 is 3 + 2 + 3 + 2, the start of "three". An end inside a surrogate pair rounds down:
    // Select(c, 0, 2) on a, U+1F600, b ends at 1, so the length is 1.
    return {
        // --- loading ---------------------------------------------------------
        {"empty_lengthZero_caretZero", U(u""), [](TextControl&) {}, U(u""), 0, 0, Tri::No, Tri::No},
        {"setText_caretMovedToZero_nothingSelected", U(u"abc"),
         [](TextControl& c) { Select(c, 1, 2); c.setText(U(u"xyz")); },
         U(u"xyz"), 0, 0},
        {"setText_afterEdit_forgetsUndoAndRedo", U(u"abc"),
         [](TextControl& c) {
             // Builds up both histories before setText. "abc" becomes "xbc" and then "xyc", and
             // undo goes back to "xbc" with a redo pending. The row then shows that setText clears
             // undo and redo alike.
             Select(c, 0, 1); c.setSelText(U(u"x"));
             Select(c, 1, 1); c.setSelText(U(u"y"));
             c.undo();
             c.setText(U(u"new"));
         },
         U(u"new"), 0, 0, Tri::No, Tri::No},
        {"setText_isNotAnUndoStep", U(u"abc"), [](TextControl& c) { c.setText(U(u"def")); },
         U(u"def"), 0, 0, Tri::No, Tri::No},
        {"setText_loneLf_becomesCrLf", U(u"a\nb\n"), [](TextControl&) {}, U(u"a\r\nb\r\n"), 0, 0},
        {"setText_loneCr_becomesCrLf", U(u"a\rb\r"), [](TextControl&) {}, U(u"a\r\nb\r\n"), 0, 0},
        {"setText_mixedBreaks_allCrLf", U(u"a\r\nb\nc\rd\n\re\r\r\n"), [](TextControl&) {},
         U(u"a\r\nb\r\nc\r\nd\r\n\r\ne\r\n\r\n"), 0, 0},
        {"setText_nul_survives", U(u"a\0b\0\0c"), [](TextControl&) {}, U(u"a\0b\0\0c"), 0, 0},
        {"setText_nonBmpAndLatin1_roundTrip", U(u"caf\u00e9 \U0001F600 \u65e5\u672c"), [](TextControl&) {},
         U(u"caf\u00e9 \U0001F600 \u65e5\u672c"), 0, 0},

        // --- positions and selection -----------------------------------------
        {"crlf_countsTwo", U(u"a\r\nb"), [](TextControl& c) { Select(c, 3, 1); }, U(u"a\r\nb"), 3, 1},
        {"crlf_selectedWhole", U(u"a\r\nb"), [](TextControl& c) { Select(c, 1, 2); }, U(u"a\r\nb"), 1, 2},
        {"laterLine_positionCountsEveryEarlierBreak", U(u"one\r\ntwo\r\nthree"),
         [](TextControl& c) { Select(c, 10, 5); }, U(u"one\r\ntwo\r\nthree"), 10, 5},
        {"latin1_countsOneUnitNotTwoBytes", U(u"caf\u00e9\r\nna\u00efve"),
         [](TextControl& c) { Select(c, 6, 5); }, U(u"caf\u00e9\r\nna\u00efve"), 6, 5},
        {"cjk_countsOneUnitNotThreeBytes", U(u"\u65e5\u672c\u8a9e!"),
         [](TextControl& c) { Select(c, 1, 3); }, U(u"\u65e5\u672c\u8a9e!"), 1, 3},
        {"nonBmp_countsTwo", U(u"a\U0001F600b"), [](TextControl& c) { Select(c, 3, 1); },
         U(u"a\U0001F600b"), 3, 1},
        {"nonBmp_selectedWhole", U(u"a\U0001F600b"), [](TextControl& c) { Select(c, 1, 2); },
         U(u"a\U0001F600b"), 1, 2},
        {"nonBmp_onLaterLine_selectedWhole", U(u"\U0001F600\r\nx\U0001F600\U0001F600y"),
         [](TextControl& c) { Select(c, 5, 4); }, U(u"\U0001F600\r\nx\U0001F600\U0001F600y"), 5, 4},
        {"nonBmp_caretInsidePair_roundsDownToCharacterStart", U(u"a\U0001F600b"),
         [](TextControl& c) { c.setSelStart(2); }, U(u"a\U0001F600b"), 1, 0},
        {"nonBmp_selectionEndInsidePair_roundsDown", U(u"a\U0001F600b"),
         [](TextControl& c) { Select(c, 0, 2); }, U(u"a\U0001F600b"), 0, 1},
        {"nul_countsOne", U(u"a\0b\0c"), [](TextControl& c) { Select(c, 2, 3); }, U(u"a\0b\0c"), 2, 3},
        {"setSelStart_pastEnd_clampsToLength", U(u"ab\r\n"), [](TextControl& c) { c.setSelStart(99); },
         U(u"ab\r\n"), 4, 0},
        {"setSelStart_negative_clampsToZero", U(u"ab"), [](TextControl& c) { c.setSelStart(-5); },
         U(u"ab"), 0, 0},
        {"setSelStart_dropsSelection", U(u"abcd"),
         [](TextControl& c) { Select(c, 0, 3); c.setSelStart(2); }, U(u"abcd"), 2, 0},
        {"setSelLength_pastEnd_clampsToRest", U(u"ab\U0001F600"), [](TextControl& c) { Select(c, 1, 99); },
         U(u"ab\U0001F600"), 1, 3},
        {"setSelLength_negative_selectsNothing", U(u"abc"), [](TextControl& c) { Select(c, 2, -1); },
         U(u"abc"), 2, 0},
        {"setSelLength_zero_dropsSelection", U(u"abc"),
         [](TextControl& c) { Select(c, 1, 2); c.setSelLength(0); }, U(u"abc"), 1, 0},
        {"setSelLength_keepsStart_whenReapplied", U(u"abcdef"),
         [](TextControl& c) { Select(c, 2, 3); c.setSelLength(1); }, U(u"abcdef"), 2, 1},
        {"emptyText_clampsEverything", U(u""), [](TextControl& c) { Select(c, 3, 3); }, U(u""), 0, 0},

        // --- assigning the selected text ---------------------------------------
        {"setSelText_replacesSelection_caretAfter", U(u"Hello world"),
         [](TextControl& c) { Select(c, 6, 5); c.setSelText(U(u"<B>world</B>")); },
         U(u"Hello <B>world</B>"), 18, 0, Tri::Yes, Tri::No},
        {"setSelText_insertsAtCaret_whenNothingSelected", U(u"ab"),
         [](TextControl& c) { c.setSelStart(1); c.setSelText(U(u"XY")); }, U(u"aXYb"), 3, 0, Tri::Yes},
        {"setSelText_atStart", U(u"ab"), [](TextControl& c) { c.setSelText(U(u"<P>")); },
         U(u"<P>ab"), 3, 0},
        {"setSelText_atEnd_appends", U(u"ab\r\n"),
         [](TextControl& c) { c.setSelStart(4); c.setSelText(U(u"c")); }, U(u"ab\r\nc"), 5, 0},
        {"setSelText_intoEmptyText", U(u""), [](TextControl& c) { c.setSelText(U(u"x")); }, U(u"x"), 1, 0,
         Tri::Yes},
        {"setSelText_empty_deletesSelection", U(u"abcd"),
         [](TextControl& c) { Select(c, 1, 2); c.setSelText(U(u"")); }, U(u"ad"), 1, 0, Tri::Yes},
        {"setSelText_emptyOverNothing_leavesHistoryAlone", U(u"abcd"),
         [](TextControl& c) { c.setSelStart(2); c.setSelText(U(u"")); }, U(u"abcd"), 2, 0, Tri::No, Tri::No},
        {"setSelText_replacesSelectionAcrossCrLf", U(u"a\r\nb"),
         [](TextControl& c) { Select(c, 0, 4); c.setSelText(U(u"x")); }, U(u"x"), 1, 0},
        {"setSelText_loneLf_becomesCrLf", U(u"ab"),
         [](TextControl& c) { c.setSelStart(1); c.setSelText(U(u"x\ny\n")); }, U(u"ax\r\ny\r\nb"), 7, 0},
        {"setSelText_loneCr_becomesCrLf", U(u"ab"),
         [](TextControl& c) { c.setSelStart(1); c.setSelText(U(u"\rx")); }, U(u"a\r\nxb"), 4, 0},
        {"setSelText_mixedBreaks_allCrLf", U(u""),
         [](TextControl& c) { c.setSelText(U(u"1\r\n2\n3\r4\n\r")); }, U(u"1\r\n2\r\n3\r\n4\r\n\r\n"), 14, 0},
        {"setSelText_nonBmp_caretAfterBothUnits", U(u"ab"),
         [](TextControl& c) { c.setSelStart(1); c.setSelText(U(u"\U0001F600")); }, U(u"a\U0001F600b"), 3, 0},
        {"setSelText_replacesNonBmp", U(u"a\U0001F600b"),
         [](TextControl& c) { Select(c, 1, 2); c.setSelText(U(u"-")); }, U(u"a-b"), 2, 0},
        {"setSelText_nul_survives", U(u"ab"),
         [](TextControl& c) { c.setSelStart(1); c.setSelText(U(u"x\0y")); }, U(u"ax\0yb"), 4, 0},
        {"setSelText_afterNul_positionsStillCount", U(u"a\0b"),
         [](TextControl& c) { c.setSelStart(3); c.setSelText(U(u"c")); }, U(u"a\0bc"), 4, 0},
        {"setSelText_onLaterLine_afterNonBmp", U(u"\U0001F600\r\n\U0001F600x"),
         [](TextControl& c) { Select(c, 6, 1); c.setSelText(U(u"y\nz")); },
         U(u"\U0001F600\r\n\U0001F600y\r\nz"), 10, 0},

        // --- undo and redo ------------------------------------------------------
        {"undo_restoresReplacedText_caretAfterIt", U(u"Hello world"),
         [](TextControl& c) { Select(c, 6, 5); c.setSelText(U(u"there")); c.undo(); },
         U(u"Hello world"), 11, 0, Tri::No, Tri::Yes},
        {"undo_removesInsertion_caretAtInsertPoint", U(u"ab"),
         [](TextControl& c) { c.setSelStart(1); c.setSelText(U(u"xyz")); c.undo(); },
         U(u"ab"), 1, 0, Tri::No, Tri::Yes},
        {"undo_normalisedInsert_isOneStep", U(u"ab"),
         [](TextControl& c) { c.setSelStart(1); c.setSelText(U(u"x\ny\rz\0")); c.undo(); },
         U(u"ab"), 1, 0, Tri::No, Tri::Yes},
        {"undo_takesBackOneAssignmentOnly", U(u"ab"),
         [](TextControl& c) {
             // Trace: x at 1 gives "axb" with the caret at 2. y goes in at that caret without a
             // new selection, giving "axyb". Undo takes back only y, so the text is "axb" with the
             // caret at 2, and x can still be undone.
             c.setSelStart(1); c.setSelText(U(u"x"));
             c.setSelText(U(u"y"));
             c.undo();
         },
         U(u"axb"), 2, 0, Tri::Yes, Tri::Yes},
        {"undo_restoresNonBmpAndCrLf", U(u"a\U0001F600\r\nb"),
         [](TextControl& c) { Select(c, 1, 4); c.setSelText(U(u"")); c.undo(); },
         U(u"a\U0001F600\r\nb"), 5, 0, Tri::No, Tri::Yes},
        {"undo_withNothingToUndo_changesNothing", U(u"abc"),
         [](TextControl& c) { c.setSelStart(2); c.undo(); }, U(u"abc"), 2, 0, Tri::No, Tri::No},
        {"redo_reappliesUndoneAssignment_caretAfter", U(u"Hello world"),
         [](TextControl& c) { Select(c, 6, 5); c.setSelText(U(u"there")); c.undo(); c.redo(); },
         U(u"Hello there"), 11, 0, Tri::Yes, Tri::No},
        {"newAssignment_afterUndo_dropsRedo", U(u"ab"),
         [](TextControl& c) {
             // After setText the caret is at 0, so x gives "xab". Undo brings back "ab" with a
             // redo possible, and the new insertion of y at 2 must discard that redo.
             c.setSelText(U(u"x"));
             c.undo();
             c.setSelStart(2); c.setSelText(U(u"y"));
         },
         U(u"aby"), 3, 0, Tri::Yes, Tri::No},
    };
}

// Test names and failure messages show the implementation and the row by name.
inline void PrintTo(const TextControlMaker& maker, std::ostream* os) { *os << maker.name; }
// gtest finds these overloads through the namespace of the argument types, so a parameter prints
// by its name instead of as raw bytes.
inline void PrintTo(const ContractRow& row, std::ostream* os) { *os << row.name; }

using ContractParam = std::tuple<TextControlMaker, ContractRow>;

inline auto TextControlContractCases(TextControlMaker maker)
{
    // Pairs the same maker with each row, so a program gets one test per row for its
    // implementation.
    return testing::Combine(testing::Values(maker), testing::ValuesIn(ContractRows()));
}

inline std::string TextControlContractName(const testing::TestParamInfo<ContractParam>& info)
{
    // Joins the two names with an underscore, for example TextBuffer_crlf_countsTwo. gtest accepts
    // only letters, digits and underscores in these names, and every row name keeps to that.
    return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
}

} // namespace corvel::test

// The parameter is a (maker, row) tuple; the fixture adds nothing else.
class TextControlContract : public testing::TestWithParam<corvel::test::ContractParam> {};

// Every row also checks what must agree whatever the action: length() is the
// text's size, and selText() is the text between selStart() and its length.
TEST_P(TextControlContract, Holds)
{
    using corvel::test::Shown;
    using corvel::test::Tri;
    // The structured bindings refer into the parameter tuple, so maker and row are not copied.
    const auto& [maker, row] = GetParam();
    // A new control for each row, so no text, selection or history carries over from another row.
    std::unique_ptr<corvel::TextControl> control = maker.make();
    corvel::TextControl& c = *control;
    // Loading through setText first means every row starts with the caret at 0 and an empty
    // history, as the loading rows require.
    c.setText(row.initial);
    row.act(c);

    const QString text = c.text();
    // Compared through Shown, so a mismatch prints CR, LF and non-ASCII units in a form you can
    // read.
    EXPECT_EQ(Shown(text), Shown(row.text));
    // Must equal the expected text's size in UTF-16 units, for example 4 for "a\r\nb".
    EXPECT_EQ(c.length(), row.text.size());
    EXPECT_EQ(c.selStart(), row.selStart);
    EXPECT_EQ(c.selLength(), row.selLength);
    // Checked against the control's own text and selection, not the row, so this check holds
    // whatever the action did.
    EXPECT_EQ(Shown(c.selText()), Shown(text.mid(c.selStart(), c.selLength())));
    // Rows marked Any skip this check.
    if (row.canUndo != Tri::Any) {
        EXPECT_EQ(c.canUndo(), row.canUndo == Tri::Yes);
    }
    if (row.canRedo != Tri::Any) {
        EXPECT_EQ(c.canRedo(), row.canRedo == Tri::Yes);
    }
}
// clang-format on
