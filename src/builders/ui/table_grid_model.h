// The table builder's grid as an item model, so a view can show it: one item
// per cell, its text the cell's text. Every change to the grid's shape goes
// through this adapter, which tells the views what changed.
#pragma once

#include <QAbstractTableModel>

#include <functional>

namespace corvel {

class TableGrid;

class TableGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TableGridModel(TableGrid& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void setCellText(int row, int column, const QString& text);
    // Adds the rows that keep five rows below the current cell, at the end,
    // so the views keep their current cell and scroll position.
    void growBelowCurrent();
    void insertEmptyRow(int row);
    void removeGridRow(int row);
    // Runs a change that may touch anything in the grid; the views start over.
    void reset(const std::function<void()>& change);

private:
    TableGrid& grid_;
};

} // namespace corvel
