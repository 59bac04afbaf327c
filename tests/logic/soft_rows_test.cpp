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

} // namespace
} // namespace corvel
