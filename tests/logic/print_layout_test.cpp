/*
 * Checks that LayOutPrintPages turns document text into positioned text runs on pages. A stub
 * measure makes every character one unit wide, so each expected row can be worked out by counting
 * characters. Rendered flattens the pages into strings like "row,x:text" so that a whole layout
 * compares as one list. The first page always begins with an underlined title and a date, and the
 * body starts two empty rows below them.
 */
#include "document/print_layout.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace corvel {
namespace {

// Every character one unit wide; lines 10 high; six lines to a page.
class OneUnitPerCharacter : public TextMeasure {
public:
    // Fails the test if layout ever measures text holding a CR or LF, so line breaks must be split
    // off before any width is taken.
    double width(QStringView text) const override
    {
        EXPECT_FALSE(text.contains(u'\r') || text.contains(u'\n')) << "measured a line break";
        return double(text.size());
    }
};

// With one unit per character a line holds ten characters: "aaaa bbbbb" is exactly 10 and stays on
// one row. Rows are 10 high, so rows 0 to 5 make one page.
const PrintGeometry kPage{10, 60, 10};

// "line,x:text" per run ("_" before an underlined one), "--" between pages.
QStringList Rendered(const std::vector<PrintPage>& pages)
{
    QStringList out;
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            out << QStringLiteral("--");
        for (const PrintRun& r : pages[p].runs)
            out << QStringLiteral("%1%2,%3:%4")
                       .arg(r.underline ? "_" : "")
                       .arg(r.y / kPage.lineHeight)
                       .arg(r.x)
                       .arg(r.text);
    }
    return out;
}

TEST(PrintLayout, HeaderThenWordsWrappedAtSpacesAndPaged)
{
    // The header takes row 0 and rows 1 and 2 stay empty, so every case's body starts at row 3.
    const QStringList header = {"_0,0:WWW Home Page", "0,13:     1/2/27"};
    struct Case {
        const char* name;
        QString text;
        QStringList body; // after the header and its two empty lines
    };
    // Worked case: "aaa bbb " measures 8, and adding "ccc " would make 12, past 10, so "ccc" moves
    // to row 4. A 12-character word fits on no row; after other words it starts a new row, and at
    // a line start the row before it is left empty.
    const Case cases[] = {
        {"emptyDocument_headerOnly", "", {}},
        {"wordsFillTheLine_thenWrap", "aaa bbb ccc dd", {"3,0:aaa bbb ", "4,0:ccc dd"}},
        {"wordEndingAtTheLimit_staysOnTheLine", "aaaa bbbbb", {"3,0:aaaa bbbbb"}},
        {"tooLongWordAfterOthers_startsANewLine", "ab cdefghijklmn", {"3,0:ab ", "4,0:cdefghijklmn"}},
        {"tooLongWordAtLineStart_emptyLineBeforeIt", "cdefghijklmn", {"4,0:cdefghijklmn"}},
        {"oneLineWithoutSpaces_oneWord", "<p>abc</p>", {"3,0:<p>abc</p>"}},
        {"runOfSpaces_eachSpaceAWord", "aaaaaaaa    b", {"3,0:aaaaaaaa  ", "4,0:  b"}},
        {"lineBreakInsideAWord_startsANewLine", "ab\r\ncd ef", {"3,0:ab", "4,0:cd ef"}},
        {"wordWithBreak_measuredByItsWidestLine", "abcdefg xx\r\nyyyyyy", {"3,0:abcdefg ", "4,0:xx", "5,0:yyyyyy"}},
        {"loneLfAndCr_breakToo", "a\nb\rc", {"3,0:a", "4,0:b", "5,0:c"}},
        {"emptyLinesKept", "a\r\n\r\nb", {"3,0:a", "5,0:b"}},
        {"fullPage_nextPageWithoutHeader",
         "1\r\n2\r\n3\r\n4\r\n5",
         {"3,0:1", "4,0:2", "5,0:3", "--", "0,0:4", "1,0:5"}},
        {"breaksPastTheBottom_noEmptyPage", "1\r\n2\r\n3\r\n\r\n\r\n", {"3,0:1", "4,0:2", "5,0:3"}},
        {"wrapOntoTheNextPage", "1\r\n2\r\naaaaa bbbbb cc", {"3,0:1", "4,0:2", "5,0:aaaaa ", "--", "0,0:bbbbb cc"}},
    };
    const OneUnitPerCharacter measure;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rendered(LayOutPrintPages(c.text, "1/2/27", measure, kPage)), header + c.body);
    }
}

TEST(PrintLayout, APageTooShortForOneLineStillTakesOneLineAPage)
{
    const OneUnitPerCharacter measure;
    // A page 5 high cannot hold one 10-high row, yet each page still takes one row, so the header
    // and every body line land alone at row 0 of their own page.
    const PrintGeometry tiny{10, 5, 10};
    EXPECT_EQ(Rendered(LayOutPrintPages(QStringLiteral("a\r\nb"), "d", measure, tiny)),
              QStringList({"_0,0:WWW Home Page", "0,13:     d", "--", "0,0:a", "--", "0,0:b"}));
}

} // namespace
} // namespace corvel
