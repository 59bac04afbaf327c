/*
 * Tests for rules that need no disk: the nine-line page a new document starts with and where its
 * caret lands, when that page counts as changed, the recent files list, and a path's folder. Each
 * case table runs under SCOPED_TRACE so a failure names its row.
 */
#include "document/file_paths.h"
#include "document/page_skeleton.h"
#include "document/recent_files.h"
#include "document/text_buffer.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

TEST(PageSkeleton, NineLinesCaretAndChangedFlag)
{
    // The empty-title page is 95 code units and every title unit adds one: 15 characters give 110,
    // and a non-BMP character adds two, giving 97. The caret sits 2 before the first "</BODY>", so
    // it is 74 for an empty title. With "x</BODY>" as the title, the title's own tag starts at 24
    // and the caret lands at 22. These rows show the changed flag off at 15 title characters and
    // on at 16.
    struct Case {
        const char* name;
        QString title;
        int length;
        int caret;
        bool changed;
    };
    const Case cases[] = {
        {"emptyTitle", "", 95, 74, false},
        {"fifteenChars_notChanged", "123456789012345", 110, 89, false},
        {"sixteenChars_changed", "1234567890123456", 111, 90, true},
        {"spacesKept", "  a  ", 100, 79, false},
        {"titleHoldingBodyTag_firstOneWins", "x</BODY>", 103, 22, false},
        {"nonBmpCountsTwo", QString::fromUtf8("\xF0\x9F\x98\x80"), 97, 76, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextBuffer doc;
        doc.setText(PageSkeleton(c.title));
        doc.setSelStart(SkeletonCaret(doc.text()));
        EXPECT_EQ(doc.length(), c.length);
        EXPECT_EQ(doc.selStart(), c.caret);
        EXPECT_EQ(SkeletonMarksChanged(doc.text()), c.changed);
    }
    EXPECT_EQ(PageSkeleton("T"), "<HTML>\r\n<HEAD>\r\n<TITLE>T</TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
                                 "<A NAME = \"TOP\"> </A> \r\n\r\n</BODY> \r\n</HTML>\r\n");
    // Without a "</BODY>" there is no caret place.
    EXPECT_EQ(SkeletonCaret("no body"), -1);
}

TEST(RecentFiles, MoveToTopPushOutExactCase)
{
    struct Case {
        const char* name;
        QStringList before;
        QString added;
        QStringList after;
    };
    // The list keeps its four slots. A name already present moves to the top and the others shift
    // down, while a new name pushes the last one out. Matching is case-sensitive, and an empty
    // name matches the first empty slot.
    const Case cases[] = {
        {"newName_pushesOldestOut", {"a", "b", "c", "d"}, "e", {"e", "a", "b", "c"}},
        {"third_movesToTop", {"a", "b", "c", "d"}, "c", {"c", "a", "b", "d"}},
        {"first_staysPut", {"a", "b", "c", "d"}, "a", {"a", "b", "c", "d"}},
        {"last_movesToTop", {"a", "b", "c", "d"}, "d", {"d", "a", "b", "c"}},
        {"caseDiffers_isANewName", {"/X.htm", "b", "", ""}, "/x.htm", {"/x.htm", "/X.htm", "b", ""}},
        {"emptyList_fills", {"", "", "", ""}, "/a", {"/a", "", "", ""}},
        {"emptyName_matchesFirstEmpty", {"a", "", "c", "d"}, "", {"", "a", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList list = c.before;
        UpdateRecentFiles(list, c.added);
        EXPECT_EQ(list, c.after);
    }
}

TEST(FilePaths, FolderOfPath)
{
    // The last path component is dropped; the root stays "/", a bare name gives an empty folder,
    // and a trailing slash is simply removed.
    EXPECT_EQ(FolderOfPath("/home/u/page.htm"), "/home/u");
    EXPECT_EQ(FolderOfPath("/page.htm"), "/");
    EXPECT_EQ(FolderOfPath("page.htm"), "");
    EXPECT_EQ(FolderOfPath("/home/u/"), "/home/u");
}

} // namespace
} // namespace corvel
