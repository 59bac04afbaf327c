/*
 * Shows a TableGrid held by reference as a flat table model and brackets each change in the
 * signals a view needs. Single rows are announced as inserts or removals, cell text as
 * dataChanged, and larger changes as a full reset. The grid must outlive the model.
 */
#include "builders/ui/table_grid_model.h"

#include "builders/table_grid.h"

namespace corvel {

TableGridModel::TableGridModel(TableGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

int TableGridModel::rowCount(const QModelIndex& parent) const
{
    // A flat table, so any valid parent has no children.
    return parent.isValid() ? 0 : grid_.rowCount();
}

int TableGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : grid_.columnCount();
}

QVariant TableGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return grid_.cell(index.row(), index.column());
}

void TableGridModel::setCellText(int row, int column, const QString& text)
{
    grid_.setCell(row, column, text);
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
}

void TableGridModel::growBelowCurrent()
{
    const int missing = grid_.rowsMissingBelowCurrent();
    if (missing == 0)
        return;
    const int rows = grid_.rowCount();
    // New rows go at the end: with 10 rows and 3 missing, rows 10 to 12 are announced before the
    // grid grows.
    beginInsertRows(QModelIndex(), rows, rows + missing - 1);
    grid_.growBelowCurrent();
    endInsertRows();
}

void TableGridModel::insertEmptyRow(int row)
{
    beginInsertRows(QModelIndex(), row, row);
    grid_.insertRow(row);
    endInsertRows();
}

void TableGridModel::removeGridRow(int row)
{
    // Removing the only row empties it on the grid, so the row count does not change. Only a
    // dataChanged over columns 0 to count - 1 of row 0 is sent.
    if (grid_.rowCount() == 1) { // the only row is emptied, not removed
        grid_.removeRow(row);
        emit dataChanged(index(0, 0), index(0, grid_.columnCount() - 1));
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    grid_.removeRow(row);
    endRemoveRows();
}

void TableGridModel::reset(const std::function<void()>& change)
{
    beginResetModel();
    change();
    endResetModel();
}

} // namespace corvel
