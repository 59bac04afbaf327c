#include "builders/spreadsheet_paste.h"

#include "builders/table_grid.h"
#include "platform/services.h"

#include <vector>

namespace corvel {

void PasteSpreadsheet(TableGrid& grid, Services& services)
{
    const QString text = services.clipboardText();
    const bool cleared = ClearTableGrid(grid, services);

    std::vector<QStringList> rows;
    for (qsizetype from = 0; from < text.size();) {
        qsizetype end = text.indexOf(QLatin1String("\r\n"), from);
        if (end < 0)
            end = text.size();
        rows.push_back(QStringView(text).mid(from, end - from).toString().split(u'\t'));
        from = end + 2;
    }

    int columns = 2;
    if (!rows.empty())
        columns = int(rows.front().size());
    else if (!cleared)
        return; // nothing to paste into a grid the user chose to keep
    grid.attributes.columns = QString::number(columns);
    if (!ApplyColumnCount(grid)) {
        // More columns than a grid may have: the first line decides anyway,
        // limited to the most the grid takes.
        grid.attributes.columns = QString::number(TableGrid::kMaxColumns);
        ApplyColumnCount(grid);
    }
    grid.insertRows(0, rows);
    grid.setCurrent(0, 0);
}

} // namespace corvel
