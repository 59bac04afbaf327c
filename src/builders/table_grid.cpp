/*
 * Keeps each row as a list holding only the cells it was given, and lets the column count decide
 * which of them belong to the table. setRowCount, setColumnCount and removeRow pass the current
 * cell back through setCurrent, so it is clamped to the new size. ApplyColumnCount turns the
 * Columns text into a count. ClearTableGrid uses it after resetting the attributes, and asks the
 * user first when the top-left corner holds text.
 */
#include "builders/table_grid.h"

#include "platform/services.h"

#include <algorithm>

namespace corvel {

TableGrid::TableGrid()
    : rows_(std::size_t(kClearedRows)), alignments_(std::size_t(kClearedColumns), ColumnAlignment::Left)
{
}

QString TableGrid::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns_)
        return QString();
    return rows_[std::size_t(row)].value(column);
}

void TableGrid::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns_)
        return;
    QStringList& cells = rows_[std::size_t(row)];
    // A write past a row's stored end stores nothing if it is empty; otherwise it pads the row, so
    // ["a"] with column 3 set to "x" becomes ["a","","","x"].
    if (column >= cells.size()) {
        if (text.isEmpty())
            return; // a cell the row does not hold is empty already
        cells.resize(column + 1);
    }
    cells[column] = text;
}

QStringList TableGrid::row(int row) const
{
    // mid drops cells kept beyond the count and resize pads short rows: with 4 columns,
    // ["a","b","c","d","e"] gives a to d and ["a"] gives ["a","","",""].
    QStringList cells = rows_.at(std::size_t(row)).mid(0, columns_);
    cells.resize(columns_);
    return cells;
}

void TableGrid::setRow(int row, const QStringList& fields)
{
    if (row >= 0 && row < rowCount())
        rows_[std::size_t(row)] = fields;
}

bool TableGrid::rowIsEmpty(int row) const
{
    const QStringList& cells = rows_.at(std::size_t(row));
    // Only stored cells within the count are checked; an empty stored list counts as an empty row.
    const qsizetype shown = std::min<qsizetype>(cells.size(), columns_);
    return std::all_of(cells.begin(), cells.begin() + shown, [](const QString& s) { return s.isEmpty(); });
}

void TableGrid::setRowCount(int count)
{
    // Counts of 0 or less still leave one row, which the clamps in setCurrent need.
    rows_.resize(std::size_t(std::max(count, 1)));
    setCurrent(currentRow_, currentColumn_);
}

void TableGrid::setColumnCount(int count)
{
    if (count < 1 || count == columns_)
        return;
    columns_ = count;
    // Shrinking drops the alignments of removed columns while their cells stay in rows_; growing
    // aligns the new columns Left.
    alignments_.resize(std::size_t(count), ColumnAlignment::Left);
    setCurrent(currentRow_, currentColumn_);
}

void TableGrid::insertRows(int index, const std::vector<QStringList>& rows)
{
    // An out-of-range index appends or prepends. The current cell is not moved, so it may now
    // stand on different content.
    index = std::clamp(index, 0, rowCount());
    rows_.insert(rows_.begin() + index, rows.begin(), rows.end());
}

void TableGrid::insertRow(int index, const QStringList& fields)
{
    insertRows(index, {fields});
}

void TableGrid::removeRow(int index)
{
    if (index < 0 || index >= rowCount())
        return;
    // The only row is emptied rather than erased, so the grid never has zero rows.
    if (rowCount() == 1)
        rows_[0] = QStringList();
    else
        rows_.erase(rows_.begin() + index);
    setCurrent(currentRow_, currentColumn_);
}

void TableGrid::clearCells()
{
    for (QStringList& r : rows_)
        r = QStringList();
}

void TableGrid::setCurrent(int row, int column)
{
    currentRow_ = std::clamp(row, 0, rowCount() - 1);
    currentColumn_ = std::clamp(column, 0, columns_ - 1);
}

int TableGrid::rowsMissingBelowCurrent() const
{
    // For example, current row 20 of 24 rows gives 20 + 5 + 1 - 24 = 2, so two rows are added.
    return std::max(0, currentRow_ + kRowsBelowCurrent + 1 - rowCount());
}

void TableGrid::growBelowCurrent()
{
    if (const int missing = rowsMissingBelowCurrent())
        setRowCount(rowCount() + missing);
}

void TableGrid::moveToNextCell()
{
    // On the last row, setCurrent clamps the next row back to that row, at column 0.
    if (currentColumn_ >= columns_ - 1) {
        setCurrent(currentRow_ + 1, 0);
    } else {
        setCurrent(currentRow_, currentColumn_ + 1);
    }
}

ColumnAlignment TableGrid::alignment(int column) const
{
    if (column < 0 || column >= columns_)
        return ColumnAlignment::Left;
    return alignments_[std::size_t(column)];
}

void TableGrid::setAlignment(int column, ColumnAlignment alignment)
{
    if (column >= 0 && column < columns_)
        alignments_[std::size_t(column)] = alignment;
}

bool TableGrid::cornerHasText() const
{
    for (int r = 0; r < std::min(4, rowCount()); ++r)
        for (int c = 0; c < std::min(4, columns_); ++c)
            if (!cell(r, c).isEmpty())
                return true;
    return false;
}

int ColumnCountFromText(const QString& text)
{
    const QString t = text.trimmed();
    // Allowing at most nine digits keeps toInt within int range. " 12 " gives 12, while "0" and
    // "1001" give 0.
    if (t.isEmpty() || t.size() > 9)
        return 0;
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return 0;
    const int n = t.toInt();
    return n >= 1 && n <= TableGrid::kMaxColumns ? n : 0;
}

bool ApplyColumnCount(TableGrid& grid)
{
    const int n = ColumnCountFromText(grid.attributes.columns);
    if (n == 0)
        return false;
    grid.setColumnCount(n);
    for (int c = 0; c < n; ++c)
        grid.setAlignment(c, ColumnAlignment::Left);
    return true;
}

bool ClearTableGrid(TableGrid& grid, Services& services)
{
    // The current cell is reset before the question, so a declined clear still leaves it at row 0,
    // column 0.
    grid.setCurrent(0, 0);
    if (grid.cornerHasText()
        && services.messageBox(kClearQuestion, MbYesNoCancel | MbIconQuestion, kClearTitle) != IdYes)
        return false;
    grid.clearCells();
    grid.setRowCount(TableGrid::kClearedRows);
    grid.setCurrent(0, 0);
    // Centered survives the reset, and ApplyColumnCount then brings the default "4" into force.
    const bool centered = grid.attributes.centered;
    grid.attributes = TableAttributes();
    grid.attributes.centered = centered;
    ApplyColumnCount(grid);
    return true;
}

} // namespace corvel
