/*
 * Exercises ReadSelectedTable, which clears a TableGrid through FakeServices and then fills it
 * from a piece of HTML. Each TR adds a grid row and its TD tags give the cells. The first row
 * holding TD cells sets the column count, and the TABLE tag and later tags set grid.attributes.
 * Read wraps a new grid and fake for each case. Row builds a row in the layout the writer uses,
 * and the expected rows list each grid row's cells joined with "|". Cases cover tag case, blanks
 * and quoting, unclosed tags, attribute parsing, memory use and the column limit.
 */
#include "builders/table_grid.h"
#include "builders/table_reader.h"
#include "support/fake_services.h"
#include "table_test_rows.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

TableGrid Read(const QString& selection)
{
    FakeServices fake; // a fresh grid: clearing asks nothing
    TableGrid grid;
    ReadSelectedTable(grid, fake, selection);
    return grid;
}

// A row as the writer lays it out.
QString Row(const QString& cells)
{
    // The writer's row layout is a TR with VALIGN=TOP, a CRLF and a Tab before the cells, and a
    // CRLF before </TR>.
    return "<TR VALIGN=TOP>\r\n\t" + cells + "\r\n</TR>\r\n";
}

TEST(ReadSelectedTable, Cells)
{
    struct Case {
        const char* name;
        QString selection;
        QStringList rows;
        int columns;
    };
    // The first TR with TD cells sets the count, so in rows343 the fourth cell of the wider row is
    // taken out. A TH-only row becomes an empty grid row and sets no count, a TD outside any TR is
    // not read, and a TR never closed adds no cells. Blanks are removed inside tags but kept in
    // cell text. When no row has cells the grid keeps the cleared 4 columns.
    const Case cases[] = {
        {"writtenLayout",
         "<TABLE>\r\n" + Row("<TD>a</TD><TD>b</TD>") + Row("<TD>c</TD><TD>d</TD>") + "</TABLE>",
         {"a|b", "c|d"},
         2},
        {"alignedCells", "<TABLE>" + Row("<TD ALIGN=RIGHT>r</TD><TD ALIGN=CENTER>c</TD>"), {"r|c"}, 2},
        {"lowerCaseTags_butUpperCaseClose", "<table><tr><td>a</TD><td>b</TD>\r\n</tr></table>", {"a|b"}, 2},
        {"lowerCaseClosingTags_cellsNotMerged", "<TABLE>" + Row("<td>a</td><td>b</td>"), {"a|b"}, 2},
        {"todaysMarkup_quotedAttributesOneLine",
         "<table border=\"1\" cellspacing=\"2\" cellpadding=\"4\" width=\"100%\"><tr><td>a</td><td>b</td></tr></table>",
         {"a|b"},
         2},
        {"mixedCaseClosingTags", "<Table><Tr><Td>a</tD><tD>b</Td></tR></tAbLe>", {"a|b"}, 2},
        {"cellWithAttributesAndMarkup",
         "<table>\r\n  <tr>\r\n    <td width=\"30%\" class=\"x\">a <b>bold</b></td>\r\n    <td>b</td>\r\n  </tr>",
         {"a <b>bold</b>|b"},
         2},
        {"commentBetweenCells_notACell", "<TABLE>" + Row("<TD>a</TD><!-- note --><TD>b</TD>"), {"a|b"}, 2},
        {"rows343_threeColumns_fourthTakenOut",
         "<TABLE>" + Row("<TD>1</TD><TD>2</TD><TD>3</TD>") + Row("<TD>4</TD><TD>5</TD><TD>6</TD><TD>7</TD>")
             + Row("<TD>8</TD><TD>9</TD><TD>10</TD>"),
         {"1|2|3", "4|5|6", "8|9|10"},
         3},
        {"headerRowOfTH_emptyGridRow",
         "<TABLE>" + Row("<TH>h1</TH><TH>h2</TH>") + Row("<TD>a</TD><TD>b</TD>"),
         {"|", "a|b"},
         2},
        {"blanksInTags_removed",
         "< TABLE >< TR >< TD >a< b >x< / b ></ TD ><TD>c</T D >\r\n</ TR >",
         {"a<b>x</b>|c"},
         2},
        {"blanksInCellText_kept", "<TABLE>" + Row("<TD> a  b </TD>"), {" a  b "}, 1},
        {"lastColumnsEmpty_countStill", "<TABLE>" + Row("<TD>a</TD><TD></TD><TD></TD>"), {"a||"}, 3},
        {"unclosedLastCell_runsToRowEnd", "<TABLE><TR><TD>a</TD><TD>b\r\n</TR>", {"a|b"}, 2},
        {"cellWithoutRow_ignored", "<TABLE><TD>a</TD></TABLE>", {}, 4},
        {"rowBeforeTable_stillRead", "<TR><TD>x</TD>\r\n</TR><TABLE>", {"x"}, 1},
        {"rowWithoutClose_ends", "<TABLE>" + Row("<TD>a</TD>") + "<TR><TD>b</TD>", {"a"}, 1},
        {"noRowHasCells_columnsAsCleared", "<TABLE>" + Row("<TH>h</TH>"), {}, 4},
        // A row written on one line, or with lone line feeds, keeps every cell
        // and every character.
        {"oneLineRow_keepsLastCell", "<TABLE><TR><TD>a</TD><TD>b</TD></TR></TABLE>", {"a|b"}, 2},
        {"lineFeedRow_keepsLastCharacter",
         "<TABLE>\n<TR VALIGN=TOP>\n\t<TD>ab</TD><TD>cd</TD>\n</TR>\n</TABLE>",
         {"ab|cd"},
         2},
        {"indentedRow", "<TABLE>\r\n  <TR>\r\n    <TD>a</TD>\r\n    <TD>b</TD>\r\n  </TR>", {"a|b"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TableGrid grid = Read(c.selection);
        EXPECT_EQ(FilledRows(grid), c.rows);
        EXPECT_EQ(grid.columnCount(), c.columns);
    }
}

// The three things a table may hold that the written layout never does.
TEST(ReadSelectedTable, ClosingTagWithoutDirectGreaterThan)
{
    struct Case {
        const char* name;
        QString selection;
        QStringList rows;
    };
    // A </TD followed by a Tab or line break before its ">" still closes the cell. "</TD<TD" never
    // closes, so the row ends after "a". After a lower-case </td>, the text " y" opens no cell and
    // is not read.
    const Case cases[] = {
        {"tabBeforeGreaterThan", "<TABLE>" + Row("<TD>a</TD\t><TD>b</TD>"), {"a|b"}},
        {"lineBreakBeforeGreaterThan", "<TABLE>" + Row("<TD>a</TD\r\n><TD>b</TD>"), {"a|b"}},
        {"neverClosed_endsTheRow", "<TABLE><TR><TD>a</TD<TD\r\n</TR>", {"a"}},
        // A closing tag in any case ends the cell; text after it that no
        // "<TD" opens belongs to no cell and is not brought back twice.
        {"lowerCaseCloseInsideCell_endsIt", "<TABLE>" + Row("<TD>x</td> y</TD><TD>z</TD>"), {"x|z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FilledRows(Read(c.selection)), c.rows);
    }
}

TEST(ReadSelectedTable, RowsShorterThanTheirClosingLayout)
{
    struct Case {
        const char* name;
        QString selection;
        QStringList rows;
        int rowCount;
    };
    // Every TR adds a grid row even if empty or malformed, so two TRs give 2 + 24 = 26 rows. A
    // </TR> before any TR adds none, so that case has 25.
    const Case cases[] = {
        {"emptyTR_emptyGridRow", "<TABLE><TR></TR>" + Row("<TD>a</TD>"), {"", "a"}, 26},
        {"bareTR_noGreaterThan", "<TABLE><TR</TR>" + Row("<TD>a</TD>"), {"", "a"}, 26},
        {"threeCharacters", "<TABLE><TR>x</TR><TR><TD>a</TD></TR>", {"", "a"}, 26},
        {"strayCloseBeforeRow_ignored", "<TABLE></TR>" + Row("<TD>a</TD>"), {"a"}, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TableGrid grid = Read(c.selection);
        EXPECT_EQ(FilledRows(grid), c.rows);
        EXPECT_EQ(grid.rowCount(), c.rowCount);
    }
}

TEST(ReadSelectedTable, CellsOfALongerRowComeBackWithMoreColumns)
{
    // The first row has three cells, so the columns text reads "3". Raising it to 4 brings back
    // the "7" held aside from row 2 and leaves the other fourth cells empty.
    TableGrid grid = Read("<TABLE>" + Row("<TD>1</TD><TD>2</TD><TD>3</TD>")
                          + Row("<TD>4</TD><TD>5</TD><TD>6</TD><TD>7</TD>") + Row("<TD>8</TD><TD>9</TD><TD>10</TD>"));
    EXPECT_EQ(grid.attributes.columns, "3");
    grid.attributes.columns = "4";
    ApplyColumnCount(grid);
    EXPECT_EQ(FilledRows(grid), QStringList({"1|2|3|", "4|5|6|7", "8|9|10|"}));
}

TEST(ReadSelectedTable, CellTextsWithTabsAndLineBreaksKeptWhole)
{
    // A Tab or CRLF inside a TD stays in the cell text, and a cell holding only a line break keeps
    // it.
    const TableGrid grid = Read("<TABLE>" + Row("<TD>a\tb</TD><TD>line 1\r\nline 2</TD><TD>\r\n</TD>")
                                + Row("<TD>c</TD><TD>d</TD><TD>e</TD>"));
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.row(0), QStringList({"a\tb", "line 1\r\nline 2", "\r\n"}));
    EXPECT_EQ(grid.row(1), QStringList({"c", "d", "e"}));
}

TEST(ReadSelectedTable, Attributes)
{
    struct Case {
        const char* name;
        QString selection;
        TableAttributes expected;
    };
    const TableAttributes defaults;
    // Each expected value starts as a copy of the default TableAttributes, and only the fields its
    // lambda changes differ.
    auto with = [&](auto change) {
        TableAttributes a = defaults;
        change(a);
        return a;
    };
    // A CENTER tag in any case and with blanks sets centered, even when no table follows. The
    // cell's "a" row also sets columns to 1 in the no-attributes case.
    const Case cases[] = {
        {"noTable_onlyCentered", "<CENTER>no table here", with([](auto& a) { a.centered = true; })},
        {"centeredLowerCaseSpaced", "< center >\r\n<TABLE>", with([](auto& a) { a.centered = true; })},
        {"noAttributes_defaultsKept", "<TABLE >" + Row("<TD>a</TD>") + "</TABLE>",
         with([](auto& a) { a.columns = "1"; })},
        {"widthPercent", "<TABLE WIDTH=80%>", with([](auto& a) {
             // A width ending in % is stored as the bare number, whether quoted or not.
             a.width = "80";
             a.border = "None";
         })},
        {"widthQuotedPercent", "<TABLE WIDTH=\"80%\">", with([](auto& a) {
             a.width = "80";
             a.border = "None";
         })},
        {"widthPixels_keptAsPixels", "<TABLE WIDTH=400>", with([](auto& a) {
             // A width without % is taken as pixels and stored with "px", even when quoted or
             // spaced around the equals sign. A width that holds no number is left alone.
             a.width = "400px";
             a.border = "None";
         })},
        {"widthQuotedPixels_keptAsPixels", "<table width=\"600\">", with([](auto& a) {
             a.width = "600px";
             a.border = "None";
         })},
        {"widthPixelsWithUnit", "<table width='250px'>", with([](auto& a) {
             a.width = "250px";
             a.border = "None";
         })},
        {"widthNoNumber_unchanged", "<table width=\"auto\">", with([](auto& a) { a.border = "None"; })},
        {"widthSpacedEquals", "<TABLE WIDTH = 60 >", with([](auto& a) {
             a.width = "60px";
             a.border = "None";
         })},
        {"widthWithoutEquals_unchanged", "<TABLE WIDTH BORDER>", with([](auto&) {})},
        {"bareBorder_default", "<TABLE BORDER>", with([](auto&) {})},
        {"noBorder_none", "<TABLE CELLSPACING=2>", with([](auto& a) {
             // A TABLE tag with attributes but no BORDER at all gets "None". A bare BORDER word or
             // a tag with no attributes keeps "Default".
             a.border = "None";
             a.spacing = "2";
         })},
        {"borderZero", "<TABLE BORDER=0>", with([](auto& a) { a.border = "0"; })},
        {"borderSpaced", "<TABLE border = 3>", with([](auto& a) { a.border = "3"; })},
        {"spacingAndPadding", "<TABLE BORDER=1 CELLSPACING=4 CELLPADDING=7>", with([](auto& a) {
             a.border = "1";
             a.spacing = "4";
             a.padding = "7";
         })},
        {"quotedNumbers_notZero", "<table border=\"1\" cellspacing=\"2\" cellpadding=\"4\" width=\"100%\">",
         with([](auto& a) {
             a.width = "100";
             a.border = "1";
             a.spacing = "2";
             a.padding = "4";
         })},
        {"singleQuotedNumbers", "<table border='3' cellpadding='6'>", with([](auto& a) {
             a.border = "3";
             a.padding = "6";
         })},
        {"lowerCaseNamesUnquoted", "<table border=2 cellspacing=0>", with([](auto& a) {
             a.border = "2";
             a.spacing = "0";
         })},
        {"nameInsideQuotedValue_notAnAttribute", "<TABLE SUMMARY=\"width=90 border=7\" CELLPADDING=1>",
         with([](auto& a) {
             // Names inside a quoted value are not searched, so the summary's width and border are
             // ignored.
             a.border = "None";
             a.padding = "1";
         })},
        {"longerName_notBorder", "<TABLE BORDERCOLOR=red WIDTH=\"50%\">", with([](auto& a) {
             // BORDERCOLOR is a longer name and does not count as BORDER, so the border is "None".
             a.width = "50";
             a.border = "None";
         })},
        {"writtenTag", "<TABLE WIDTH=\"75%\" BORDER=2 CELLSPACING=5 CELLPADDING=5 >", with([](auto& a) {
             a.width = "75";
             a.border = "2";
             a.spacing = "5";
             a.padding = "5";
         })},
        // A cell's width is the cell's, not the table's.
        {"cellWidth_notTheTables", "<TABLE BORDER=1>" + Row("<TD WIDTH=\"30%\">a</TD>"), with([](auto& a) {
             // The TD's WIDTH, or "width=" in cell text, leaves the table width at its default.
             // The single cell sets columns to 1.
             a.border = "1";
             a.columns = "1";
         })},
        {"widthInLaterCellText_notTheTables", "<TABLE BORDER=1>" + Row("<TD>the width=30 here</TD>"), with([](auto& a) {
             a.border = "1";
             a.columns = "1";
         })},
        // Border, spacing and padding missing from the TABLE tag are still
        // looked for further on.
        {"spacingInLaterTag_stillRead", "<TABLE BORDER=1>" + Row("<TD CELLSPACING=\"3\">a</TD>"), with([](auto& a) {
             a.border = "1";
             a.spacing = "3";
             a.columns = "1";
         })},
        {"borderTooLarge_unchanged", "<TABLE BORDER=9E999>", with([](auto&) {})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each field is compared on its own so that a failure names the one that differs.
        const TableAttributes a = Read(c.selection).attributes;
        EXPECT_EQ(a.columns, c.expected.columns);
        EXPECT_EQ(a.width, c.expected.width);
        EXPECT_EQ(a.border, c.expected.border);
        EXPECT_EQ(a.spacing, c.expected.spacing);
        EXPECT_EQ(a.padding, c.expected.padding);
        EXPECT_EQ(a.centered, c.expected.centered);
    }
}

TEST(ReadSelectedTable, GridShapeAndCurrentCell)
{
    // One grid row per TR, then the 24 rows of the cleared grid; the current
    // cell is column 0 of the last row that received cells.
    const TableGrid grid =
        Read("<TABLE>" + Row("<TD>a</TD><TD>b</TD>") + Row("<TD>c</TD><TD>d</TD>") + Row("<TH>x</TH>") + "</TABLE>");
    // Three TRs add three rows to the cleared 24, giving 27. The TH-only third row receives no TD
    // cells, so the current cell ends on row 1.
    EXPECT_EQ(grid.rowCount(), 27);
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.currentColumn(), 0);
    EXPECT_EQ(grid.alignment(0), ColumnAlignment::Left);
    EXPECT_EQ(grid.alignment(1), ColumnAlignment::Left);

    // An empty selection leaves the grid exactly as cleared: 24 by 4, current cell at 0,0,
    // centered false.
    const TableGrid none = Read("");
    EXPECT_EQ(none.rowCount(), 24);
    EXPECT_EQ(none.columnCount(), 4);
    EXPECT_EQ(none.currentRow(), 0);
    EXPECT_FALSE(none.attributes.centered);
}

// One row of 1000 cells above 10 000 empty rows: were every row as wide as
// the widest, the grid would hold ten million cells (hundreds of MB). What it
// holds must follow the selection's size instead.
TEST(ReadSelectedTable, MemoryFollowsTheSelectionNotRowsTimesWidestRow)
{
    // The first row's 1000 cells set 1000 columns, and the 10 001 TRs plus the cleared 24 rows
    // give 10 025 rows. The bound is 64 times the selection's size in UTF-16 bytes.
    const QString html = "<TABLE><TR>" + QString("<TD></TD>").repeated(1000) + "</TR>"
                         + QString("<TR></TR>").repeated(10000) + "</TABLE>";
    const size_t inputBytes = size_t(html.size()) * sizeof(QChar);
    const size_t before = HeapInUse();
    const TableGrid grid = Read(html);
    const size_t after = HeapInUse();
    // If the heap shrank, the growth counts as zero instead of wrapping the unsigned subtraction.
    const size_t held = after > before ? after - before : 0;
    EXPECT_LT(held, 64 * inputBytes) << held << " bytes held for " << inputBytes << " bytes of selection";
    EXPECT_EQ(grid.columnCount(), 1000);
    EXPECT_EQ(grid.rowCount(), 10001 + 24);
    EXPECT_EQ(FilledRows(grid), QStringList());
}

// A row wider than a grid may be: the columns stop at the most a typed count
// may ask for, as with a pasted spreadsheet; the cells beyond are kept out.
TEST(ReadSelectedTable, ColumnsAtMostTheGridsLimit)
{
    // The row holds kMaxColumns + 5 cells numbered from 0. The grid stops at kMaxColumns columns,
    // its last cell holds kMaxColumns - 1, and row(0) has no extra entries.
    QString cells;
    for (int c = 0; c < TableGrid::kMaxColumns + 5; ++c)
        cells += QStringLiteral("<TD>%1</TD>").arg(c);
    const TableGrid grid = Read("<TABLE>" + Row(cells));
    EXPECT_EQ(grid.columnCount(), TableGrid::kMaxColumns);
    EXPECT_EQ(grid.attributes.columns, QString::number(TableGrid::kMaxColumns));
    EXPECT_EQ(grid.cell(0, TableGrid::kMaxColumns - 1), QString::number(TableGrid::kMaxColumns - 1));
    EXPECT_EQ(grid.row(0).size(), TableGrid::kMaxColumns);
}

TEST(ReadSelectedTable, ClearsTheGridFirst)
{
    FakeServices fake;
    // The old text in row 0 makes the clear ask. IdYes lets it clear, so exactly one message is
    // shown and only the new cell remains.
    fake.answerMessage(IdYes);
    TableGrid grid;
    grid.setCell(0, 0, "old");
    grid.setCell(6, 3, "old too");
    ReadSelectedTable(grid, fake, "<TABLE>" + Row("<TD>new</TD>"));
    EXPECT_EQ(fake.messages().size(), 1);
    EXPECT_EQ(FilledRows(grid), QStringList({"new"}));
}

} // namespace
} // namespace corvel
