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
        {"nulKept", QString::fromLatin1("a\0\nb", 4), QString::fromLatin1("a\0\r\nb", 5), QString::fromLatin1("a\0\nb", 4)},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToCrLf(c.input), c.crlf);
        EXPECT_EQ(ToLf(c.input), c.lf);
        EXPECT_EQ(HasLoneLineBreak(c.input), c.input != c.crlf);
    }
}

} // namespace
} // namespace corvel
