/*
 * Checks the browser preview helpers against fixed inputs: how PreviewPage rewrites the title or
 * builds a page for empty text, how SplitReloadKeys cuts a semicolon list into exactly four keys,
 * where PreviewFilePath puts the preview file, and how BrowserFamilyOf and
 * BrowserNotStartedMessage treat browser paths.
 */
#include "tools/browser_preview.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

TEST(BrowserPreview, PreviewPage)
{
    // Each case pairs an input text with the page expected from it. Text without a title comes
    // back unchanged, empty or space-only text becomes a whole empty page, and text holding CR, LF
    // or a tab comes back as it was.
    const struct {
        const char* text;
        const char* page;
    } cases[] = {
        {"<HTML><HEAD><TITLE>Home</TITLE></HEAD><BODY>Hi</BODY></HTML>",
         "<HTML><HEAD><TITLE>TEST</TITLE></HEAD><BODY>Hi</BODY></HTML>"},
        // Any case; the rest of the document stays as written.
        {"<html><head><title>Home</title></head><body>x</body>",
         "<HTML><HEAD><TITLE>TEST</title></head><body>x</body>"},
        // Everything before the first closing title goes, whatever it is.
        {"junk <TITLE>a</TITLE><TITLE>b</TITLE>", "<HTML><HEAD><TITLE>TEST</TITLE><TITLE>b</TITLE>"},
        {"<P>no title</P>", "<P>no title</P>"},
        {"", "<HTML><HEAD><TITLE>TEST</TITLE></HEAD><BODY></BODY> </HTML>"},
        {"   ", "<HTML><HEAD><TITLE>TEST</TITLE></HEAD><BODY></BODY> </HTML>"},
        // Line breaks and tabs are content.
        {" \r\n ", " \r\n "},
        {"\t", "\t"},
    };
    // The input is streamed into the failure message, so a failing case names itself.
    for (const auto& c : cases)
        EXPECT_EQ(PreviewPage(QString::fromUtf8(c.text)), QString::fromUtf8(c.page)) << c.text;
}

TEST(BrowserPreview, ReloadKeysSplitIntoFour)
{
    using A = std::array<QString, 4>;
    EXPECT_EQ(SplitReloadKeys("%(VR);%(FF);%(VR);^O"), (A{"%(VR)", "%(FF)", "%(VR)", "^O"}));
    EXPECT_EQ(SplitReloadKeys("%(VR)"), (A{"%(VR)", "", "", ""}));
    // Pieces lose their surrounding spaces, an empty piece between two semicolons stays empty, and
    // pieces after the fourth are dropped.
    EXPECT_EQ(SplitReloadKeys(" a ; b;;d ;e;f"), (A{"a", "b", "", "d"}));
    EXPECT_EQ(SplitReloadKeys(""), (A{"", "", "", ""}));
    // Only spaces are trimmed: a leading tab stays part of the key.
    EXPECT_EQ(SplitReloadKeys("\ta;b"), (A{"\ta", "b", "", ""}));
}

TEST(BrowserPreview, PreviewFileBesideTheProgramOrInTheCache)
{
    // True puts the file under the program's folder. False uses the cache folder, unless that is
    // empty, in which case the program's folder is used.
    EXPECT_EQ(PreviewFilePath("/home/u/corvel/", true, "/home/u/.cache/Corvel"), "/home/u/corvel/temp/temp.htm");
    EXPECT_EQ(PreviewFilePath("/usr/lib/corvel/", false, "/home/u/.cache/Corvel"),
              "/home/u/.cache/Corvel/temp/temp.htm");
    EXPECT_EQ(PreviewFilePath("/usr/lib/corvel/", false, ""), "/usr/lib/corvel/temp/temp.htm");
}

TEST(BrowserPreview, FamilyAndMessage)
{
    // The family is judged from the path in any case and with either separator; an unknown browser
    // gives Unsupported.
    EXPECT_EQ(BrowserFamilyOf("C:\\NAV\\NETSCAPE.EXE"), BrowserFamily::Netscape);
    EXPECT_EQ(BrowserFamilyOf("/opt/netscape/navigator"), BrowserFamily::Netscape);
    EXPECT_EQ(BrowserFamilyOf("C:\\IE\\IEXPLORE.EXE"), BrowserFamily::Explorer);
    EXPECT_EQ(BrowserFamilyOf("/usr/bin/firefox"), BrowserFamily::Unsupported);
    // Both paths appear upper-cased in the message.
    EXPECT_EQ(BrowserNotStartedMessage("/usr/bin/nav", "/opt/c/temp/temp.htm"),
              "/USR/BIN/NAV file could not be opened.  If the browser is already running, please open it by "
              "pressing Alt+Tab once or several times.  Then, from the browser's File menu, open the "
              "/OPT/C/TEMP/TEMP.HTM file.  After, you should be able to swith between the browser and the editor "
              "by clicking on the Browser button.");
}

} // namespace
} // namespace corvel
