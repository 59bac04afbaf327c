// Test helpers: a grid's rows up to the last one holding text, cells joined
// by "|", so a whole grid compares in one line; the heap memory in use, to
// check what a grid holds.
#pragma once

#include "builders/table_grid.h"

#include <QStringList>

#include <malloc.h>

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

// Bytes the allocator has handed out and not yet taken back (glibc).
inline size_t HeapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

} // namespace corvel
