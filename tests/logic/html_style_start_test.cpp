/*
 * Checks HtmlStyleStart, which for a position in HTML bytes returns a line start from which
 * styling can begin outside any open tag, comment, script or style. Each case marks the position
 * asked about and the expected start in the text. The window limits how far back constructs are
 * looked for, yet the start found may lie before the window.
 */
#include "text/html_style_start.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace corvel {
namespace {

// `|` marks the position asked about and `^` the expected start; both are
// taken out of the text.
TEST(HtmlStyleStart, StartsAtALineOutsideTagsCommentsScriptsAndStyles)
{
    const struct {
        const char* name;
        const char* text;
        qsizetype window;
    } cases[] = {
        {"plainText_lineOfThePosition", "<p>a</p>\n^<p>b|</p>\n", 100},
        {"openTag_backToItsLine", "<p>a</p>\n^<a\nhref=x\n|title=y>\n", 100},
        {"openComment_backToItsLine", "x\n^a <!-- b\nc\n|d -->\n", 100},
        {"closedComment_staysHere", "<!-- a -->\n^|b\n", 100},
        {"openScript_anyCase", "x\n^<SCRIPT>\nvar a = 1;\n|var b;\n", 100},
        {"closedScript_staysHere", "<script>\nx\n</script>\n^|y\n", 100},
        {"openStyle_inComment_backToComment", "q\n^<!--\n<style>\np {}\n|x\n", 100},
        {"openStyle", "q\n^<style>\np {}\n|x\n", 100},
        {"crLfLines", "a\r\n^b|c\r\n", 100},
        {"constructBeforeTheWindow_notSeen", "<!-- a\nbbbbbbbbbbbbbbbbbbbb\n^x|y\n", 8},
        {"openedInWindow_lineBeforeWindow", "a\n^zzzz<!-- b\nx|y\n", 10},
        {"atTheStart", "^a|b", 100},
    };
    for (const auto& c : cases) {
        QByteArray text(c.text);
        // The '^' is removed first, so in each case it must stand before '|' for pos to index the
        // cleaned text.
        const qsizetype expected = text.indexOf('^');
        text.remove(expected, 1);
        const qsizetype pos = text.indexOf('|');
        text.remove(pos, 1);
        // In openedInWindow, pos is 14 and a window of 10 reaches back to 4; the comment opens at
        // 6 on the line starting at 2, so 2 is expected.
        EXPECT_EQ(HtmlStyleStart(text, pos, c.window), expected) << c.name;
    }
}

} // namespace
} // namespace corvel
