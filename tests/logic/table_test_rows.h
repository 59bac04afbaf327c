// Test helper: a grid's rows up to the last one holding text, cells joined by
// "|", so a whole grid compares in one line.
#pragma once

#include "builders/table_grid.h"

#include <QStringList>

namespace corvel {

inline QStringList FilledRows(const TableGrid& grid)
{
    int last = grid.rowCount() - 1;
    while (last >= 0 && grid.rowIsEmpty(last))
        --last;
    QStringList rows;
    for (int r = 0; r <= last; ++r)
        rows << grid.row(r).join(u'|');
    return rows;
}

} // namespace corvel
