/*
 * Checks that a window is chosen by its title and that text is escaped for a POSIX regular
 * expression.
 */
#include "platform/window_titles.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

TEST(WindowTitles, ExactTitleFirstThenPrefix)
{
    // An exact title wins over an earlier title that only starts with the text. A prefix is taken
    // when no title matches exactly, and letter case must match.
    const QStringList titles = {"Netscape - [Home]", "Netscape - [TEST]", "Netscape", "TEST - Microsoft Internet"};
    EXPECT_EQ(PickWindowByTitle(titles, "Netscape - [TEST]"), 1);
    EXPECT_EQ(PickWindowByTitle(titles, "Netscape"), 2);         // exact beats the earlier prefix match
    EXPECT_EQ(PickWindowByTitle(titles, "TEST - Microsoft"), 3); // prefix
    EXPECT_EQ(PickWindowByTitle(titles, "netscape"), -1);        // letter case counts
    EXPECT_EQ(PickWindowByTitle(titles, "Mozilla"), -1);
    EXPECT_EQ(PickWindowByTitle(titles, ""), -1);
    EXPECT_EQ(PickWindowByTitle({}, "Netscape"), -1);
}

TEST(WindowTitles, RegexEscaping)
{
    // Each regex special character, the backslash included, gains a backslash before it; blanks
    // and hyphens stay.
    EXPECT_EQ(EscapeForPosixRegex("Netscape - [TEST]"), "Netscape - \\[TEST\\]");
    EXPECT_EQ(EscapeForPosixRegex("a.b*c+(d)|e^$?{1}\\"), "a\\.b\\*c\\+\\(d\\)\\|e\\^\\$\\?\\{1\\}\\\\");
}

} // namespace
} // namespace corvel
