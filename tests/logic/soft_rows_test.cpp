#include "text/soft_rows.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

TEST(SoftRows, SoftBreaksLeaveTheTextAsItWas)
{
    EXPECT_EQ(WithoutSoftBreaks("ab\ncd\r\nef\n"), "abcd\r\nef");
    EXPECT_EQ(WithoutSoftBreaks("\nx"), "x");
    EXPECT_EQ(WithoutSoftBreaks("\nx", true), "\nx"); // the LF of a pair cut before it
}

TEST(SoftRows, RowsEndAfterATagAtASpaceOrBetweenCharacters)
{
    const struct {
        const char* bytes;
        qsizetype row;
        qsizetype cut;
    } cases[] = {
        {"aaaaaa<b>cc", 10, 9},           // after the tag near the row's end
        {"aaaaaaaa bbbbb", 10, 8},        // at the space
        {"aaaaaaaaaaaaaa", 10, 10},       // nothing better: at the row's length
        {"aaaaaaaaa\xc3\xa9xxxx", 10, 9}, // never inside a UTF-8 character
        {"aaaaaaaaaa\r\nb", 10, 9},       // never in front of the line's own CR
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowCut(c.bytes, c.row), c.cut) << c.bytes;
}

// Inserted text is cut into rows only where a line, with the part of the
// document's line around it, is long; the rows leave the text as it was.
TEST(SoftRows, InsertedTextIsCutWhereItsLinesAreLong)
{
    const struct {
        const char* name;
        QByteArray bytes;
        qsizetype before;
        qsizetype after;
        QByteArray rows;
    } cases[] = {
        {"shortLine_asItIs", "aaaaaaaaaa", 0, 0, "aaaaaaaaaa"},
        {"longLine_inRows", "aaaaaaaaaaaaaaaaaaaaaaaaa", 0, 0, "aaaaaaaaaa\naaaaaaaaaa\naaaaa"},
        {"onlyTheLongLine", "ab\r\naaaaaaaaaaaaaaaaaaaaaaaaa\r\ncd", 0, 0, "ab\r\naaaaaaaaaa\naaaaaaaaaa\naaaaa\r\ncd"},
        {"longWithTheLineInFront", "aaaaaaaaaaaaaaa\r\nb", 10, 0, "aaaaaaaaaa\naaaaa\r\nb"},
        {"longWithTheLineBehind", "a\r\nbbbbbbbbbbbbbbb", 0, 10, "a\r\nbbbbbbbbbb\nbbbbb"},
        {"lineInFrontCountsForTheFirstLineOnly", "a\r\nbbbbbbbbbbbbbbb", 10, 0, "a\r\nbbbbbbbbbbbbbbb"},
        {"neverBetweenCrAndLf", "aaaaaaaaaaaaaaaaaaaa\r\n", 0, 0, "aaaaaaaaaa\naaaaaaaaa\na\r\n"},
        {"neverInsideACharacter",
         "aaaaaaaaa\xc3\xa9"
         "aaaaaaaaaa",
         0, 0,
         "aaaaaaaaa\n\xc3\xa9"
         "aaaaaaaa\naa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray rows = CutLongLines(c.bytes, c.before, c.after, 16, 10);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(WithoutSoftBreaks(rows), c.bytes);
    }
}

} // namespace
} // namespace corvel
