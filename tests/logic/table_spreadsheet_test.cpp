/*
 * Exercises PasteSpreadsheet, which reads Tab-separated text from the FakeServices clipboard into
 * a TableGrid. Only CRLF ends a line, each line gives a row, and the first line's field count sets
 * both the columns and attributes.columns. Before pasting it clears the grid, asking only when
 * there is text. A yes answer clears the grid, while a no keeps the old rows and attributes below
 * the pasted rows. Fields beyond the count are held aside and come back when the columns grow, and
 * memory use follows the text size.
 */
#include "builders/spreadsheet_paste.h"
#include "builders/table_grid.h"
#include "support/fake_services.h"
#include "table_test_rows.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

TEST(PasteSpreadsheet, LinesBecomeRowsAndTheFirstLineSetsTheColumns)
{
    struct Case {
        const char* name;
        QString clipboard;
        QStringList rows;
        int columns;
    };
    // A final CRLF adds no row, a lone CR or LF stays inside a field, and shorter lines leave
    // their last cells empty. An empty clipboard adds no rows yet sets 2 columns. Each case's row
    // count is 24 plus its pasted rows.
    const Case cases[] = {
        {"twoByTwo_finalLineBreakAddsNoRow", "a\tb\r\nc\td\r\n", {"a|b", "c|d"}, 2},
        {"secondLineWider_extraFieldTakenOut", "a\r\nb\tc", {"a", "b"}, 1},
        {"secondLineShorter_cellsLeftEmpty", "a\tb\tc\r\nd", {"a|b|c", "d||"}, 3},
        {"emptyLineBetween_emptyRow", "a\tb\r\n\r\nc\td", {"a|b", "|", "c|d"}, 2},
        {"loneCrAndLf_doNotEndALine", "a\rb\tc\nd", {"a\rb|c\nd"}, 2},
        {"emptyFields", "\t\tx", {"||x"}, 3},
        {"emptyClipboard_twoColumns", "", {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices fake;
        fake.setClipboard(c.clipboard);
        TableGrid grid;
        // Column 0 starts as Right so that the paste can be seen to reset alignments to Left.
        grid.setAlignment(0, ColumnAlignment::Right);
        PasteSpreadsheet(grid, fake);
        EXPECT_EQ(FilledRows(grid), c.rows);
        EXPECT_EQ(grid.columnCount(), c.columns);
        EXPECT_EQ(grid.attributes.columns, QString::number(c.columns));
        EXPECT_EQ(grid.rowCount(), 24 + c.rows.size());
        EXPECT_EQ(grid.alignment(0), ColumnAlignment::Left);
        EXPECT_TRUE(fake.messages().isEmpty()); // an empty grid is cleared without asking
    }
}

// A first line of 999 Tabs above 10 000 empty lines: were every row as wide
// as the first, the grid would hold ten million cells (hundreds of MB). What
// it holds must follow the pasted text's size instead.
TEST(PasteSpreadsheet, MemoryFollowsTheTextNotRowsTimesWidestLine)
{
    FakeServices fake;
    // 999 Tabs make 1000 fields, hence 1000 columns, and the 10 000 CRLF-ended lines add 10 000
    // rows to the cleared 24.
    fake.setClipboard(QString(999, u'\t') + QString("\r\n").repeated(10000));
    const size_t inputBytes = size_t(fake.clipboard().size()) * sizeof(QChar);
    const size_t before = HeapInUse();
    TableGrid grid;
    PasteSpreadsheet(grid, fake);
    const size_t after = HeapInUse();
    const size_t held = after > before ? after - before : 0;
    EXPECT_LT(held, 64 * inputBytes) << held << " bytes held for " << inputBytes << " bytes of text";
    EXPECT_EQ(grid.columnCount(), 1000);
    EXPECT_EQ(grid.rowCount(), 10000 + 24);
    EXPECT_TRUE(grid.rowIsEmpty(9999));
}

// A grid holding two rows of four cells and changed attributes.
TableGrid UsedGrid()
{
    TableGrid grid;
    grid.setRow(0, {"o1", "o2", "o3", "o4"});
    grid.setRow(1, {"p1", "p2", "p3", "p4"});
    grid.attributes.width = "70";
    grid.attributes.centered = true;
    return grid;
}

TEST(PasteSpreadsheet, FieldsBeyondTheFirstLineComeBackWithMoreColumns)
{
    FakeServices fake;
    fake.setClipboard("a\r\nb\tc");
    TableGrid grid;
    PasteSpreadsheet(grid, fake);
    // The first line has one field, so "c" is held aside until the count becomes 2.
    grid.attributes.columns = "2";
    ApplyColumnCount(grid);
    EXPECT_EQ(FilledRows(grid), QStringList({"a|", "b|c"}));
}

TEST(PasteSpreadsheet, ClearingAnsweredYesReplacesTheGrid)
{
    FakeServices fake;
    fake.setClipboard("a\tb\r\n");
    // UsedGrid holds text, so the paste asks first. Yes clears the width back to "Default", while
    // centered stays true.
    fake.answerMessage(IdYes);
    TableGrid grid = UsedGrid();
    PasteSpreadsheet(grid, fake);
    EXPECT_EQ(fake.messages().at(0).text, "OK to clear the screen?");
    EXPECT_EQ(FilledRows(grid), QStringList({"a|b"}));
    EXPECT_EQ(grid.attributes.width, "Default");
    EXPECT_TRUE(grid.attributes.centered);
}

TEST(PasteSpreadsheet, ClearingDeclinedInsertsAboveTheOldRows)
{
    struct Case {
        const char* name;
        QString clipboard;
        QStringList rows;
        int columns;
    };
    // Declining keeps the old rows below the pasted ones, cut or widened to the new count. With
    // two columns they show o1|o2, and with five they show the four old cells plus an empty fifth.
    // An empty paste changes nothing.
    const Case cases[] = {
        {"narrowerPaste_columnsFromFirstLine", "a\tb\r\nc", {"a|b", "c|", "o1|o2", "p1|p2"}, 2},
        // Old rows keep cells the pasted count still has room for.
        {"widerPaste_oldCellsKept", "a\tb\tc\td\te", {"a|b|c|d|e", "o1|o2|o3|o4|", "p1|p2|p3|p4|"}, 5},
        {"emptyClipboard_gridAsItWas", "", {"o1|o2|o3|o4", "p1|p2|p3|p4"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices fake;
        fake.setClipboard(c.clipboard);
        fake.answerMessage(IdNo);
        TableGrid grid = UsedGrid();
        PasteSpreadsheet(grid, fake);
        EXPECT_EQ(FilledRows(grid), c.rows);
        EXPECT_EQ(grid.columnCount(), c.columns);
        EXPECT_EQ(grid.attributes.width, "70"); // the attributes stay too
    }
}

} // namespace
} // namespace corvel
