/*
 * Checks how the table builder reads numbers and writes HTML. LeadingNumber and NumberText turn
 * attribute text into numbers and back, and WriteTableHtml turns a TableGrid into a TABLE block.
 * Grids come from GridWith, which sets the column count first and then fills rows from row 0. The
 * layout tests compare the whole written text, CRLF line ends included, against one expected
 * string. The overflow test shows that a number too large gives an error and no text at all.
 */
#include "builders/leading_number.h"
#include "builders/table_grid.h"
#include "builders/table_writer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvel {
namespace {

TEST(LeadingNumber, ReadsTheNumberATextStartsWith)
{
    struct Case {
        const char* name;
        QString text;
        double value;
    };
    // Blanks, tabs and line feeds inside a number are skipped, so "1 2" joins to 12, but a
    // carriage return ends it, so "1\r2" gives 1. "&H1F" reads as 1*16+15 = 31 and "&o17" as 1*8+7
    // = 15. A lone sign, a leading quote or an unknown letter after the ampersand gives 0.
    const Case cases[] = {
        {"percent_stopsAtSign", "80%", 80},
        {"word_isZero", "Default", 0},
        {"empty_isZero", "", 0},
        {"leadingBlanks_skipped", "  12.5", 12.5},
        {"blankInside_skipped", "1 2", 12},
        {"tabAndLineFeedInside_skipped", "\t1\n2", 12},
        {"carriageReturn_endsNumber", "1\r2", 1},
        {"minus", "-3", -3},
        {"plus", "+4", 4},
        {"hex", "&H1F", 31},
        {"octalLowerCase", "&o17", 15},
        {"ampersandAlone_isZero", "&X1", 0},
        {"exponent", "1E3", 1000},
        {"danglingExponent_ignored", "1e", 1},
        {"danglingExponentSign_ignored", "1E+", 1},
        {"pointFirst", ".5", 0.5},
        {"signAfterDigits_ends", "5-3", 5},
        {"secondPoint_ends", "1.2.3", 1.2},
        {"quoteFirst_isZero", "\"80%\"", 0},
        {"signAlone_isZero", "-", 0},
        {"minusZero_isPlainZero", "-0", 0},
    };
    for (const Case& c : cases) {
        // All cases share one EXPECT line, so the trace names the case that failed.
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value);
    }
    // 1E999 lies beyond the range of a double and 1E300 lies within it; IsUsableNumber tells the
    // two apart.
    EXPECT_FALSE(IsUsableNumber(LeadingNumber(u"1E999")));
    EXPECT_TRUE(IsUsableNumber(LeadingNumber(u"1E300")));
}

TEST(LeadingNumber, WrittenInShortestDecimalForm)
{
    // Whole values have no decimal point, 1e20 is written out without an exponent, and minus zero
    // read from "-0" comes out as plain "0".
    EXPECT_EQ(NumberText(80), "80");
    EXPECT_EQ(NumberText(12.5), "12.5");
    EXPECT_EQ(NumberText(-3), "-3");
    EXPECT_EQ(NumberText(0.1), "0.1");
    EXPECT_EQ(NumberText(0), "0");
    EXPECT_EQ(NumberText(1e20), "100000000000000000000");
    EXPECT_EQ(NumberText(LeadingNumber(u"-0")), "0");
}

// A grid with `rows` filled from row 0 on, columns from the widest row.
TableGrid GridWith(const std::vector<QStringList>& rows, int columns)
{
    // The column count comes from `columns`, not from the rows. Fields beyond it are kept out of
    // the written table, as the fieldsBeyondTheColumns case shows.
    TableGrid grid;
    grid.setColumnCount(columns);
    for (std::size_t r = 0; r < rows.size(); ++r)
        grid.setRow(int(r), rows[r]);
    return grid;
}

// The TABLE line when every attribute is left at its default: width 50%, border 0, spacing and
// padding 5, each followed by a space, then CRLF.
const QString kDefaultTableTag = "<TABLE WIDTH=50% BORDER=0 CELLSPACING=5 CELLPADDING=5 >\r\n";

TEST(WriteTableHtml, TwoRowsWithARightAlignedColumn)
{
    TableGrid grid = GridWith({{"a", "b"}, {"c", "d"}}, 2);
    // Only column 1 is right-aligned, so only its cells carry ALIGN=RIGHT. Each row becomes a TR
    // line, one tab-indented line of cells, and a closing TR line.
    grid.setAlignment(1, ColumnAlignment::Right);
    const TableHtml html = WriteTableHtml(grid);
    EXPECT_TRUE(html.error.isEmpty());
    EXPECT_EQ(html.text, kDefaultTableTag
                             + "<TR VALIGN=TOP>\r\n\t<TD>a</TD><TD ALIGN=RIGHT>b</TD>\r\n</TR>\r\n"
                               "<TR VALIGN=TOP>\r\n\t<TD>c</TD><TD ALIGN=RIGHT>d</TD>\r\n</TR>\r\n"
                               "</TABLE>");
}

TEST(WriteTableHtml, RowsEndAtTheFirstEmptyRow)
{
    struct Case {
        const char* name;
        std::vector<QStringList> rows;
        QString body; // between the TABLE line and "</TABLE>"
    };
    // The first empty row ends the table even when later rows hold text. A row counts as empty
    // only when every field within the column count is empty, so a single space or text in the
    // last column keeps it. Cell text is written as given, with markup and line breaks unescaped.
    const Case cases[] = {
        {"emptyFirstRow_tableWithoutRows", {{}, {"x"}}, ""},
        {"emptyThirdRow_laterRowsNotWritten",
         {{"a"}, {"b"}, {}, {"d"}},
         "<TR VALIGN=TOP>\r\n\t<TD>a</TD><TD></TD>\r\n</TR>\r\n<TR VALIGN=TOP>\r\n\t<TD>b</TD><TD></TD>\r\n</TR>\r\n"},
        {"spacesOnly_isNotEmpty", {{" ", ""}}, "<TR VALIGN=TOP>\r\n\t<TD> </TD><TD></TD>\r\n</TR>\r\n"},
        {"lastColumnOnly_isNotEmpty", {{"", "z"}}, "<TR VALIGN=TOP>\r\n\t<TD></TD><TD>z</TD>\r\n</TR>\r\n"},
        {"fieldsBeyondTheColumns_notWritten",
         {{"a", "b", "c"}},
         "<TR VALIGN=TOP>\r\n\t<TD>a</TD><TD>b</TD>\r\n</TR>\r\n"},
        {"textOnlyBeyondTheColumns_emptyRow", {{"", "", "c"}, {"d"}}, ""},
        {"markupAndBreaks_passUnchanged",
         {{"a <BR>&amp;<", "l1\r\nl2\tx"}},
         "<TR VALIGN=TOP>\r\n\t<TD>a <BR>&amp;<</TD><TD>l1\r\nl2\tx</TD>\r\n</TR>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses two columns, so a one-field row such as {"a"} is written with an empty
        // second cell.
        EXPECT_EQ(WriteTableHtml(GridWith(c.rows, 2)).text, kDefaultTableTag + c.body + "</TABLE>");
    }
}

TEST(WriteTableHtml, TextBelowTheFirstEmptyRowIsNoticed)
{
    EXPECT_FALSE(TextBelowFirstEmptyRow(GridWith({{"a"}, {"b"}}, 2)));
    EXPECT_FALSE(TextBelowFirstEmptyRow(GridWith({}, 2)));
    EXPECT_TRUE(TextBelowFirstEmptyRow(GridWith({{"a"}, {}, {"c"}}, 2)));
    EXPECT_TRUE(TextBelowFirstEmptyRow(GridWith({{}, {"", "b"}}, 2)));
    // The cell set here lies below the only filled row, with empty rows between, so it counts as
    // text below the first empty row.
    TableGrid last = GridWith({{"a"}}, 2);
    last.setCell(23, 1, "last row");
    EXPECT_TRUE(TextBelowFirstEmptyRow(last));
}

TEST(WriteTableHtml, AttributesInFixedOrderEachFollowedByASpace)
{
    struct Case {
        const char* name;
        QString width, border, spacing, padding;
        QString tag;
    };
    // A typed percent is written quoted as given, and a plain number such as 12.5 gains a % and
    // quotes. Width text that reads as zero, a negative or a word falls back to 50%, and a width
    // ending in px, in any case and with blanks, becomes an unquoted pixel count; "40px%" still
    // reads as a percent. Border keeps any number, -2 and 0 included, and a word gives 0. Spacing
    // or padding that is empty, zero or negative falls back to 5.
    const Case cases[] = {
        {"defaults", "Default", "Default", "", "", "<TABLE WIDTH=50% BORDER=0 CELLSPACING=5 CELLPADDING=5 >"},
        {"typedPercent_quoted", "80%", "None", "", "", "<TABLE WIDTH=\"80%\" BORDER=0 CELLSPACING=5 CELLPADDING=5 >"},
        {"fractionWidth", "12.5", "1", "2", "3", "<TABLE WIDTH=\"12.5%\" BORDER=1 CELLSPACING=2 CELLPADDING=3 >"},
        {"wordWidth_default", "wide", "10", "10", "10", "<TABLE WIDTH=50% BORDER=10 CELLSPACING=10 CELLPADDING=10 >"},
        {"zeroWidth_default", "0", "0", "0", "0", "<TABLE WIDTH=50% BORDER=0 CELLSPACING=5 CELLPADDING=5 >"},
        {"negatives_onlyBorderKept", "-5", "-2", "-1", "-1",
         "<TABLE WIDTH=50% BORDER=-2 CELLSPACING=5 CELLPADDING=5 >"},
        {"blanksBeforeNumbers", " 70", " 4", " 6", " 8", "<TABLE WIDTH=\"70%\" BORDER=4 CELLSPACING=6 CELLPADDING=8 >"},
        {"pixelWidth_unquotedNumber", "400px", "1", "", "", "<TABLE WIDTH=400 BORDER=1 CELLSPACING=5 CELLPADDING=5 >"},
        {"pixelWidth_anyCaseAndBlanks", " 250 PX ", "0", "", "",
         "<TABLE WIDTH=250 BORDER=0 CELLSPACING=5 CELLPADDING=5 >"},
        {"zeroPixels_default", "0px", "0", "", "", "<TABLE WIDTH=50% BORDER=0 CELLSPACING=5 CELLPADDING=5 >"},
        {"pixelsThenPercent_percent", "40px%", "0", "", "",
         "<TABLE WIDTH=\"40%\" BORDER=0 CELLSPACING=5 CELLPADDING=5 >"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableGrid grid;
        grid.attributes.width = c.width;
        grid.attributes.border = c.border;
        grid.attributes.spacing = c.spacing;
        grid.attributes.padding = c.padding;
        // With no rows, the table is just the TABLE line followed by the closing tag.
        EXPECT_EQ(WriteTableHtml(grid).text, c.tag + "\r\n</TABLE>");
    }
}

TEST(WriteTableHtml, CenteredWrapsTheTableAndCenterAlignmentIsUpperCase)
{
    TableGrid grid = GridWith({{"a"}}, 1);
    grid.attributes.centered = true;
    // The centered flag wraps the whole table in CENTER lines, and Center alignment is written as
    // ALIGN=CENTER on each cell of that column.
    grid.setAlignment(0, ColumnAlignment::Center);
    EXPECT_EQ(WriteTableHtml(grid).text, "<CENTER>\r\n" + kDefaultTableTag
                                             + "<TR VALIGN=TOP>\r\n\t<TD ALIGN=CENTER>a</TD>\r\n</TR>\r\n"
                                               "</TABLE>\r\n</CENTER>");
}

TEST(WriteTableHtml, NumberTooLargeIsReportedAndNothingWritten)
{
    // Pointers to the four attribute members let each one carry 9E999 in turn while the other
    // three keep their defaults.
    for (QString TableAttributes::*member :
         {&TableAttributes::width, &TableAttributes::border, &TableAttributes::spacing, &TableAttributes::padding}) {
        TableGrid grid = GridWith({{"a"}}, 1);
        grid.attributes.*member = "9E999";
        const TableHtml html = WriteTableHtml(grid);
        // The error names the overflow and the text stays empty, so a caller gets no partial
        // table.
        EXPECT_EQ(html.error, "Overflow");
        EXPECT_TRUE(html.text.isEmpty());
    }
}

} // namespace
} // namespace corvel
