/*
 * Checks line-break handling. ToCrLf and ToLf rewrite every break style, and the byte forms must
 * agree with them. FindLoneBreakLines records lines ending in a lone CR or LF.
 * ReplacementKeepingBreaks builds the bytes that replace a selection in a document keeping a
 * file's own breaks. LoneBreakLines keeps the sorted list of such lines up to date across edits.
 */
#include "text/line_breaks.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

struct BreakCase {
    const char* name;
    QString input;
    QString crlf;
    QString lf;
};

TEST(LineBreaks, ConvertEveryStyleBothWays)
{
    // Breaks are read left to right as CR LF, lone CR or lone LF, so LF CR is two breaks and CR CR
    // LF is a lone CR followed by a pair. nulKept gives explicit lengths because an embedded NUL
    // would end a C string.
    const BreakCase cases[] = {
        {"empty", "", "", ""},
        {"noBreaks_unchanged", "abc", "abc", "abc"},
        {"crlf_keptAsOnePair", "a\r\nb", "a\r\nb", "a\nb"},
        {"loneLf_becomesPair", "a\nb", "a\r\nb", "a\nb"},
        {"loneCr_becomesPair", "a\rb", "a\r\nb", "a\nb"},
        {"lfCr_isTwoBreaks", "a\n\rb", "a\r\n\r\nb", "a\n\nb"},
        {"crCrLf_isTwoBreaks", "a\r\r\nb", "a\r\n\r\nb", "a\n\nb"},
        {"trailingLoneCr", "a\r", "a\r\n", "a\n"},
        {"leadingLf", "\nx", "\r\nx", "\nx"},
        {"mixedStyles", "1\r\n2\n3\r4", "1\r\n2\r\n3\r\n4", "1\n2\n3\n4"},
        {"nulKept", QString::fromLatin1("a\0\nb", 4), QString::fromLatin1("a\0\r\nb", 5),
         QString::fromLatin1("a\0\nb", 4)},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToCrLf(c.input), c.crlf);
        EXPECT_EQ(ToLf(c.input), c.lf);
        // HasLoneLineBreak must be true exactly when ToCrLf would change the text.
        EXPECT_EQ(HasLoneLineBreak(c.input), c.input != c.crlf);
    }
}

TEST(LineBreaks, ByteFormsAgreeWithTextForms)
{
    const char* inputs[] = {"", "abc", "a\r\nb", "a\nb", "a\rb", "a\n\rb", "a\r\r\nb", "a\r", "\nx", "1\r\n2\n3\r4"};
    for (const char* input : inputs) {
        SCOPED_TRACE(input);
        // The byte form must equal the UTF-8 of the text form.
        EXPECT_EQ(ToCrLfBytes(input), ToCrLf(input).toUtf8());
    }
    // The input here already uses CR LF, which is rewritten to the style asked for.
    EXPECT_EQ(CrLfBytesInStyle("a\r\nb\r\n", LineBreakStyle::Lf), "a\nb\n");
    EXPECT_EQ(CrLfBytesInStyle("a\r\nb\r\n", LineBreakStyle::Cr), "a\rb\r");
    EXPECT_EQ(CrLfBytesInStyle("a\r\nb", LineBreakStyle::CrLf), "a\r\nb");
}

TEST(LineBreaks, LoneBreakLinesAreFoundByLine)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        int firstLine;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"none", "a\r\nb\r\n", 0, {}},
        {"lfAndCr", "a\nb\r\nc\rd", 0, {0, 2}},
        {"lfCr_areTwoLoneBreaks", "\n\r", 0, {0, 1}},
        {"crCrLf_firstLoneOnly", "\r\r\n", 0, {0}},
        {"trailingCr_isLone", "x\r", 0, {0}},
        {"numberedFromFirstLine", "a\r\nb\nc", 7, {8}},
        {"longLine_pastTheWordStep", "0123456789abcdefgh\n0123456789abcdefgh\r\n", 0, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> found;
        FindLoneBreakLines(c.bytes, c.firstLine, found);
        EXPECT_EQ(found, c.lines);
    }
}

// What goes in place of a selection of a document that keeps a file's own
// breaks: new breaks in the document's style, unless one would merge with a
// lone CR in front or an LF behind into a single CR LF.
TEST(LineBreaks, ReplacementKeepingBreaks_neverMergesTwoBreaks)
{
    struct Case {
        const char* name;
        QByteArray crlf;
        LineBreakStyle style;
        char before, after;
        QByteArray bytes;
        bool takesLf;
    };
    using L = LineBreakStyle;
    // In lfAfterLoneCr, an LF placed first in Lf style would follow the lone CR and read as one CR
    // LF, so that break stays CR LF. In the delete case, removing the selection would join the
    // lone CR and the LF; the replacement instead writes CR LF in place of the following LF and
    // takes it, so two breaks remain.
    const Case cases[] = {
        {"plainText_unchanged", "<B>", L::Lf, 'a', 'b', "<B>", false},
        {"breaks_takeTheStyle", "x\r\ny\r\n", L::Lf, 'a', 'b', "x\ny\n", false},
        {"breaks_crStyle", "x\r\ny", L::Cr, 0, 0, "x\ry", false},
        {"lfAfterLoneCr_wouldMerge_madeCrLf", "\r\nx", L::Lf, '\r', 'b', "\r\nx", false},
        {"crBeforeLf_wouldMerge_madeCrLf", "x\r\n", L::Cr, 'a', '\n', "x\r\n", false},
        {"crlfStyle_neverMerges", "\r\n", L::CrLf, '\r', '\n', "\r\n", false},
        {"deleteBetweenLoneCrAndLf_lfBecomesCrLf", "", L::Lf, '\r', '\n', "\r\n", true},
        {"deleteElsewhere_nothing", "", L::Lf, '\r', 'x', "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KeptBreaksReplacement r = ReplacementKeepingBreaks(c.crlf, c.style, c.before, c.after);
        EXPECT_EQ(r.bytes, c.bytes);
        EXPECT_EQ(r.takesFollowingLf, c.takesLf);
    }
}

// The list follows edits: lines behind an edit move, the edited lines are
// replaced by what is there afterwards.
TEST(LineBreaks, LoneBreakLinesFollowEdits)
{
    struct Case {
        const char* name;
        std::vector<int> before;
        int first, last, delta;
        std::vector<int> found;
        std::vector<int> after;
    };
    // replace drops the entries from first to last, adds the found lines as given, and shifts the
    // entries after last by delta. With {1,3,5,7,20}, 2 to 9 and -6, it loses 3, 5 and 7, gains 2,
    // and 20 becomes 14.
    const Case cases[] = {
        {"typingInALine_nothingMoves", {2, 5, 9}, 4, 6, 0, {5}, {2, 5, 9}},
        {"newLine_linesBehindMoveDown", {2, 5, 9}, 4, 6, 1, {5}, {2, 5, 10}},
        {"newLoneBreak_isAdded", {2, 5, 9}, 4, 6, 1, {4, 6}, {2, 4, 6, 10}},
        {"joinedLines_linesBehindMoveUp", {2, 5, 9}, 4, 6, -1, {}, {2, 8}},
        {"manyLinesRemoved", {1, 3, 5, 7, 20}, 2, 9, -6, {2}, {1, 2, 14}},
        {"emptyList", {}, 0, 1, 3, {0, 1, 2}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoneBreakLines lines;
        lines.assign(c.before);
        lines.replace(c.first, c.last, c.delta, c.found);
        std::vector<int> got;
        for (int k = 0; k < lines.total(); ++k)
            got.push_back(lines.at(k));
        EXPECT_EQ(got, c.after);
    }
    LoneBreakLines lines;
    lines.assign({2, 5, 9});
    EXPECT_EQ(lines.before(0), 0);
    // before(n) counts the entries below n: with {2,5,9}, before(5) is 1 and before(6) is 2.
    EXPECT_EQ(lines.before(5), 1);
    EXPECT_EQ(lines.before(6), 2);
    EXPECT_EQ(lines.before(100), 3);
    EXPECT_TRUE(lines.contains(9));
    EXPECT_FALSE(lines.contains(8));
}

} // namespace
} // namespace corvel
