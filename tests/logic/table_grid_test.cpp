/*
 * Exercises TableGrid, the cell grid behind the table builder, and the free functions
 * ApplyColumnCount and ClearTableGrid that act on it. Tests move the current cell with setCurrent
 * or moveToNextCell and then call growBelowCurrent, so the row count follows the current row. They
 * change the columns count by putting text in attributes.columns and then calling
 * ApplyColumnCount, and read cells, rows and alignments back. Clearing goes through FakeServices,
 * whose scripted message answer decides whether ClearTableGrid goes ahead.
 */
#include "builders/table_grid.h"
#include "support/fake_services.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

// A new grid has 24 rows of 4 left-aligned columns with the current cell at 0,0, and its columns
// attribute text matches the real column count.
TEST(TableGrid, StartsClearedWithDefaults)
{
    TableGrid grid;
    EXPECT_EQ(grid.rowCount(), 24);
    EXPECT_EQ(grid.columnCount(), 4);
    EXPECT_EQ(grid.currentRow(), 0);
    EXPECT_EQ(grid.currentColumn(), 0);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(grid.alignment(c), ColumnAlignment::Left);
    EXPECT_EQ(grid.attributes.columns, "4");
    EXPECT_EQ(grid.attributes.width, "Default");
    EXPECT_EQ(grid.attributes.border, "Default");
    EXPECT_EQ(grid.attributes.padding, "");
    EXPECT_EQ(grid.attributes.spacing, "");
    EXPECT_FALSE(grid.attributes.centered);
}

TEST(TableGrid, GrowthKeepsFiveRowsBelowTheCurrentOne)
{
    struct Case {
        const char* name;
        int row;
        int rowsAfter;
    };
    // Worked numbers: the 24 rows run 0 to 23, so row 18 already has rows 19 to 23 below it and
    // nothing is added. Row 19 needs row 24, giving 25 rows. Row 23 needs rows 24 to 28, giving 29
    // rows. Growing never moves the current row.
    const Case cases[] = {
        {"row18_noGrowth", 18, 24},
        {"row19_oneRow", 19, 25},
        {"row23_jumpToLastRow_fiveBelow", 23, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableGrid grid;
        grid.setCurrent(c.row, 0);
        grid.growBelowCurrent();
        EXPECT_EQ(grid.rowCount(), c.rowsAfter);
        EXPECT_EQ(grid.currentRow(), c.row);
    }
    // Moving down one row at a time adds one row at a time.
    TableGrid grid;
    // From row 19 the grid grows to 25 rows, then from row 20 to 26.
    grid.setCurrent(19, 0);
    grid.growBelowCurrent();
    grid.setCurrent(20, 0);
    grid.growBelowCurrent();
    EXPECT_EQ(grid.rowCount(), 26);
}

TEST(TableGrid, TabMovesRightAndWrapsFromTheLastColumn)
{
    TableGrid grid;
    grid.setCurrent(3, 3);
    // A Tab from column 3, the last of 4, wraps to column 0 of the next row.
    grid.moveToNextCell();
    EXPECT_EQ(grid.currentRow(), 4);
    EXPECT_EQ(grid.currentColumn(), 0);
    grid.moveToNextCell();
    EXPECT_EQ(grid.currentRow(), 4);
    EXPECT_EQ(grid.currentColumn(), 1);
    // Tabbing through many rows never runs past the last row.
    for (int i = 0; i < 4 * 100; ++i) {
        grid.moveToNextCell();
        grid.growBelowCurrent();
        ASSERT_LE(grid.currentRow() + 5, grid.rowCount() - 1);
    }
    EXPECT_EQ(grid.currentRow(), 104);
}

TEST(TableGrid, ColumnCountKeepsRemainingCellsAndTakesRemovedOnesOut)
{
    TableGrid grid;
    for (int c = 0; c < 4; ++c)
        grid.setCell(0, c, QString::number(c));
    grid.setAlignment(1, ColumnAlignment::Right);

    // Widening from 4 to 6 keeps the texts where they were and adds empty cells at the end. It
    // also resets every alignment to Left, including the Right on column 1.
    grid.attributes.columns = "6";
    ASSERT_TRUE(ApplyColumnCount(grid));
    EXPECT_EQ(grid.columnCount(), 6);
    EXPECT_EQ(grid.row(0), QStringList({"0", "1", "2", "3", "", ""}));
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(grid.alignment(c), ColumnAlignment::Left) << c;

    grid.setCell(0, 5, "5");
    grid.setCurrent(2, 5);
    // Narrowing to 3 while the current cell is in column 5 pulls it in to column 2, the last one
    // left. The cells of columns 3 to 5 go out of the row.
    grid.attributes.columns = "3";
    ASSERT_TRUE(ApplyColumnCount(grid));
    EXPECT_EQ(grid.row(0), QStringList({"0", "1", "2"}));
    EXPECT_EQ(grid.cell(0, 3), "");
    EXPECT_EQ(grid.currentColumn(), 2); // the current cell stays inside the grid
    grid.setCell(0, 3, "outside");      // no cell there now
    // Cells taken out only by a count passed on the way come back with it.
    grid.attributes.columns = "6";
    ASSERT_TRUE(ApplyColumnCount(grid));
    EXPECT_EQ(grid.row(0), QStringList({"0", "1", "2", "3", "", "5"}));

    // A row whose text stands only in columns taken out counts as empty;
    // Clear forgets such cells.
    grid.setCell(1, 4, "four");
    // Row 1's only text is in column 4, beyond the 2 columns, so rowIsEmpty counts the row empty.
    // After clearCells, widening to 6 no longer brings "four" back.
    grid.attributes.columns = "2";
    ApplyColumnCount(grid);
    EXPECT_TRUE(grid.rowIsEmpty(1));
    grid.clearCells();
    grid.attributes.columns = "6";
    ApplyColumnCount(grid);
    EXPECT_EQ(grid.cell(1, 4), "");
}

TEST(TableGrid, ColumnTextThatIsNoCountLeavesTheGridAlone)
{
    struct Case {
        const char* name;
        QString text;
        int columns; // 0: the grid stays at 4
    };
    // A count is accepted only if the text, once blanks are trimmed, is a whole number from 1
    // through 1000. An accepted count makes ApplyColumnCount return true and resize the grid. Any
    // other text, including empty, returns false and leaves the columns, cells and alignments
    // untouched.
    const Case cases[] = {
        {"empty_whileRetyping", "", 0},
        {"word", "abc", 0},
        {"zero", "0", 0},
        {"negative", "-1", 0},
        {"fraction", "2.5", 0},
        {"digitThenWord", "5x", 0},
        {"tooMany_wouldFreezeTheWindow", "1001", 0},
        {"hugeNumber", "99999999999999", 0},
        {"blanksAround_accepted", " 5 ", 5},
        {"one", "1", 1},
        {"most", "1000", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableGrid grid;
        // Column 3 holds text and a Center alignment so that a refused count can be seen to leave
        // both as they were.
        grid.setCell(0, 3, "kept");
        grid.setAlignment(3, ColumnAlignment::Center);
        grid.attributes.columns = c.text;
        EXPECT_EQ(ApplyColumnCount(grid), c.columns != 0);
        EXPECT_EQ(grid.columnCount(), c.columns != 0 ? c.columns : 4);
        if (c.columns == 0) {
            EXPECT_EQ(grid.cell(0, 3), "kept");
            EXPECT_EQ(grid.alignment(3), ColumnAlignment::Center);
        }
    }
}

TEST(TableGrid, AddAndRemoveRowAtTheCurrentIndex)
{
    TableGrid grid;
    // insertRow(3) pushes row 3 and everything below it down one, leaving an empty row at 3.
    // removeRow(3) pulls them back up.
    grid.setCell(3, 0, "old3");
    grid.setCell(4, 0, "old4");
    grid.insertRow(3);
    EXPECT_EQ(grid.rowCount(), 25);
    EXPECT_EQ(grid.cell(3, 0), "");
    EXPECT_EQ(grid.cell(4, 0), "old3");
    grid.removeRow(3);
    EXPECT_EQ(grid.rowCount(), 24);
    EXPECT_EQ(grid.cell(3, 0), "old3");
    EXPECT_EQ(grid.cell(4, 0), "old4");

    // Removing the last row leaves the current cell on the row above.
    grid.setCurrent(23, 2);
    grid.removeRow(23);
    EXPECT_EQ(grid.currentRow(), 22);
    EXPECT_EQ(grid.currentColumn(), 2);

    // The only row left is emptied, never removed.
    TableGrid one;
    one.setRowCount(1);
    one.setCell(0, 0, "x");
    one.removeRow(0);
    EXPECT_EQ(one.rowCount(), 1);
    EXPECT_EQ(one.cell(0, 0), "");
}

// A grid with text in `row`, non-default attributes and alignments.
TableGrid UsedGrid(int row)
{
    // The 30 rows, the current cell at 7,2, the Right alignment and the attribute values all
    // differ from a cleared grid, so ExpectCleared can see each one reset.
    TableGrid grid;
    grid.setRowCount(30);
    grid.setCell(row, 1, "text");
    grid.setCurrent(7, 2);
    grid.setAlignment(2, ColumnAlignment::Right);
    grid.attributes = {"4", "80", "3", "2", "1", true};
    return grid;
}

void ExpectCleared(const TableGrid& grid)
{
    // A cleared grid has 24 empty rows of 4 columns, column 2 back to Left, width and border back
    // to "Default", and blank padding and spacing.
    EXPECT_EQ(grid.rowCount(), 24);
    EXPECT_EQ(grid.columnCount(), 4);
    for (int r = 0; r < grid.rowCount(); ++r)
        EXPECT_TRUE(grid.rowIsEmpty(r)) << r;
    EXPECT_EQ(grid.alignment(2), ColumnAlignment::Left);
    EXPECT_EQ(grid.attributes.width, "Default");
    EXPECT_EQ(grid.attributes.border, "Default");
    EXPECT_EQ(grid.attributes.padding, "");
    EXPECT_EQ(grid.attributes.spacing, "");
    EXPECT_TRUE(grid.attributes.centered); // Clear leaves the Centered box alone
}

TEST(ClearTableGrid, AsksOnlyWhenTheTopLeftCornerHoldsText)
{
    {
        // Text only in row 5 clears without a prompt. Text in row 0 (column 1 in UsedGrid) brings
        // up the prompt below.
        SCOPED_TRACE("textOnlyInRow5_clearsWithoutAsking");
        FakeServices fake;
        TableGrid grid = UsedGrid(5);
        EXPECT_TRUE(ClearTableGrid(grid, fake));
        EXPECT_TRUE(fake.messages().isEmpty());
        ExpectCleared(grid);
    }
    {
        SCOPED_TRACE("textInRow0_yesClears");
        FakeServices fake;
        // With IdYes exactly one message is shown, carrying the text, style and title checked
        // below, and ClearTableGrid returns true.
        fake.answerMessage(IdYes);
        TableGrid grid = UsedGrid(0);
        EXPECT_TRUE(ClearTableGrid(grid, fake));
        ASSERT_EQ(fake.messages().size(), 1);
        EXPECT_EQ(fake.messages()[0].text, "OK to clear the screen?");
        EXPECT_EQ(fake.messages()[0].style, 35);
        EXPECT_EQ(fake.messages()[0].title, "Clear Screen");
        ExpectCleared(grid);
    }
    // IdNo and IdCancel both make ClearTableGrid return false and keep the rows, cells, alignment
    // and attributes.
    for (int answer : {IdNo, IdCancel}) {
        SCOPED_TRACE(answer == IdNo ? "no_keepsEverything" : "cancel_keepsEverything");
        FakeServices fake;
        fake.answerMessage(answer);
        TableGrid grid = UsedGrid(0);
        EXPECT_FALSE(ClearTableGrid(grid, fake));
        EXPECT_EQ(grid.rowCount(), 30);
        EXPECT_EQ(grid.cell(0, 1), "text");
        EXPECT_EQ(grid.alignment(2), ColumnAlignment::Right);
        EXPECT_EQ(grid.attributes.width, "80");
        EXPECT_EQ(grid.attributes.padding, "2");
        // The current cell has gone to the top-left corner all the same.
        EXPECT_EQ(grid.currentRow(), 0);
        EXPECT_EQ(grid.currentColumn(), 0);
    }
}

} // namespace
} // namespace corvel
