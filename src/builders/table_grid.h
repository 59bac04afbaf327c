// The table builder's grid as plain data: the cell texts row by row, the
// current cell, one alignment per column and the table attributes as the
// lists show them. The reader, the writer and the spreadsheet paste work on
// it; the Table Builder window only shows it.
//
// Cells beyond the column count (left there when the count shrinks, or
// brought by a read or pasted row longer than the count) are no part of the
// table: they are not shown and not written. They are kept, so that a count
// typed on the way to another ("1" before "12") loses nothing, and choosing
// more columns again brings them back. Clearing the grid forgets them.
//
// Each row stores only the cells it was given; the cells after them are
// empty without being stored. So the grid's memory follows what was put into
// it, not its row count times its widest row: one long row above many empty
// ones costs no more than its own cells.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace corvel {

class Services;

enum class ColumnAlignment { Left, Right, Center };

// A Table Width text ending in this (any letter case, as "400px") is a width
// in pixels; any other number is a percentage.
inline const QString kPixelWidthSuffix = QStringLiteral("px");

// The table attributes: the texts of the lists exactly as shown or typed, and
// the Centered check box.
struct TableAttributes {
    QString columns = QStringLiteral("4");      // Collist
    QString width = QStringLiteral("Default");  // Widthlist: "80" (percent) or "400px"
    QString border = QStringLiteral("Default"); // Borderlist
    QString padding;                            // Paddinglist (the empty item)
    QString spacing;                            // Spacinglist (the empty item)
    bool centered = false;                      // Centeredcheck
};

class TableGrid {
public:
    static constexpr int kClearedRows = 24;
    static constexpr int kClearedColumns = 4;
    // Rows kept below the current one, so moving down never runs out of rows.
    static constexpr int kRowsBelowCurrent = 5;
    // The most columns a typed column count may ask for: more would only make
    // the window unusable (every column narrower than a pixel).
    static constexpr int kMaxColumns = 1000;

    // 24 empty rows, 4 columns aligned left, current cell row 0 column 0.
    TableGrid();

    int rowCount() const { return int(rows_.size()); }
    int columnCount() const { return columns_; }

    // A cell's text; empty outside the grid.
    QString cell(int row, int column) const;
    // Sets a cell's text; a cell outside the grid is left alone.
    void setCell(int row, int column, const QString& text);
    // The texts of row `row`, one per column.
    QStringList row(int row) const;
    // Puts `fields` into row `row` from column 0 on; columns without a field
    // are emptied, fields beyond the column count are kept out of the table.
    void setRow(int row, const QStringList& fields);
    // Whether every cell of the row (within the column count) is empty.
    bool rowIsEmpty(int row) const;

    // Grows with empty rows at the end, or drops rows from the end (never
    // fewer than one row).
    void setRowCount(int count);
    // Columns that remain keep their cells; removed columns leave the table
    // (their cells kept out of it). Added columns show the cells kept for
    // them, if any, and are aligned left. Counts below 1 are ignored.
    void setColumnCount(int count);
    // Inserts rows at `index` (0 to row count), filled as setRow fills them;
    // the rows from `index` on move down.
    void insertRows(int index, const std::vector<QStringList>& rows);
    void insertRow(int index, const QStringList& fields = {});
    // Removes row `index`; the rows below move up. The last row is never
    // removed: it is emptied instead.
    void removeRow(int index);
    // Empties every cell and forgets the cells kept out of the table.
    void clearCells();

    // The current cell; setting it clamps to the grid.
    int currentRow() const { return currentRow_; }
    int currentColumn() const { return currentColumn_; }
    void setCurrent(int row, int column);
    QString currentText() const { return cell(currentRow_, currentColumn_); }

    // How many rows must be added at the end so that five rows stand below the
    // current one; growBelowCurrent adds them.
    int rowsMissingBelowCurrent() const;
    void growBelowCurrent();
    // Where Tab in the cell editor goes: one column right, or column 0 of the
    // next row from the last column (which exists while growBelowCurrent
    // keeps rows below the current one).
    void moveToNextCell();

    ColumnAlignment alignment(int column) const;
    void setAlignment(int column, ColumnAlignment alignment);

    // Whether rows 0 to 3, columns 0 to 3 hold any text (clearing asks first).
    bool cornerHasText() const;

    TableAttributes attributes;

private:
    std::vector<QStringList> rows_; // cells after a row's end are empty
    int columns_ = kClearedColumns;
    std::vector<ColumnAlignment> alignments_;
    int currentRow_ = 0;
    int currentColumn_ = 0;
};

// The number a column-count text asks for: a whole number from 1 to
// TableGrid::kMaxColumns, blanks around it allowed; 0 for any other text.
int ColumnCountFromText(const QString& text);

// Applies attributes.columns to the grid: the column count becomes that
// number and every column is aligned left again. A text that is not a whole
// number of at least 1 (ColumnCountFromText) leaves the grid as it is and
// gives false.
bool ApplyColumnCount(TableGrid& grid);

inline const QString kClearQuestion = QStringLiteral("OK to clear the screen?");
inline const QString kClearTitle = QStringLiteral("Clear Screen");

// Clears the grid: the current cell goes to row 0 column 0; when rows 0 to 3,
// columns 0 to 3 hold text, asks "OK to clear the screen?" (Yes, No, Cancel),
// and any answer but Yes ends here. Otherwise empties every cell, leaves 24
// rows and 4 columns aligned left, and sets the attribute lists to their
// defaults (the Centered box keeps its state). True when it cleared.
bool ClearTableGrid(TableGrid& grid, Services& services);

} // namespace corvel
