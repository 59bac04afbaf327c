/*
 * Turns the table builder's grid and attribute lists into HTML markup. WriteTableHtml first reads
 * the leading number of each attribute list and stops with the overflow error before writing
 * anything. It then counts the rows up to the first row whose cells are all empty.
 * TextBelowFirstEmptyRow starts its search from that same row to find text the markup would leave
 * out. Each column's opening TD tag is built once from its alignment and reused on every row.
 */
#include "builders/table_writer.h"

#include "builders/leading_number.h"
#include "builders/table_grid.h"

namespace corvel {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString OpeningCellTag(ColumnAlignment alignment)
{
    switch (alignment) {
    case ColumnAlignment::Right:
        return QStringLiteral("<TD ALIGN=RIGHT>");
    case ColumnAlignment::Center:
        return QStringLiteral("<TD ALIGN=CENTER>");
    case ColumnAlignment::Left:
        break;
    }
    return QStringLiteral("<TD>");
}

// "NAME=value " with the list's number, or the fallback when the number is
// not positive (or, for the border, zero).
QString Attribute(const char* name, double value, bool written, const char* fallback)
{
    // Builds, for example, "BORDER=2 " from 2, or "CELLSPACING=5 " when written is false; the
    // trailing blank separates it from the next attribute or from the closing ">".
    return QLatin1String(name) + u'=' + (written ? NumberText(value) : QLatin1String(fallback)) + u' ';
}

} // namespace

bool TextBelowFirstEmptyRow(const TableGrid& grid)
{
    int r = 0;
    while (r < grid.rowCount() && !grid.rowIsEmpty(r))
        ++r;
    // Starts one past the first empty row. With rows 0 and 1 filled, row 2 empty and row 4 filled,
    // r stops at 2 and the loop checks rows 3 and 4, returning true at 4. When no row is empty, r
    // passes rowCount and nothing is checked.
    for (++r; r < grid.rowCount(); ++r)
        if (!grid.rowIsEmpty(r))
            return true;
    return false;
}

TableHtml WriteTableHtml(const TableGrid& grid)
{
    const TableAttributes& a = grid.attributes;
    const double width = LeadingNumber(a.width);
    const double border = LeadingNumber(a.border);
    const double spacing = LeadingNumber(a.spacing);
    const double padding = LeadingNumber(a.padding);
    // One unusable number stops the whole write, so the caller gets either the complete markup or
    // the error, never part of a table.
    for (double v : {width, border, spacing, padding})
        if (!IsUsableNumber(v))
            return {QString(), kOverflowError};

    int rows = 0;
    qsizetype cellChars = 0;
    // rows ends at the first empty row, the same rule the writing loop below follows; the summed
    // cell lengths feed the reservation.
    for (; rows < grid.rowCount() && !grid.rowIsEmpty(rows); ++rows)
        for (int c = 0; c < grid.columnCount(); ++c)
            cellChars += grid.cell(rows, c).size();

    QStringList tags;
    for (int c = 0; c < grid.columnCount(); ++c)
        tags << OpeningCellTag(grid.alignment(c));

    QString out;
    // A capacity estimate only: about 32 characters of TR markup per row, 24 of cell tags per cell
    // and 160 for the table and centering tags; longer output still appends normally.
    out.reserve(cellChars + qsizetype(rows) * (32 + 24 * grid.columnCount()) + 160);
    if (a.centered)
        out += QStringLiteral("<CENTER>") + kCrLf;
    out += QStringLiteral("<TABLE ");
    // A width of 0 or less writes the 50% default. "400px" writes WIDTH=400, and "80" writes
    // WIDTH="80%".
    if (width <= 0)
        out += QStringLiteral("WIDTH=50% ");
    else if (a.width.trimmed().endsWith(kPixelWidthSuffix, Qt::CaseInsensitive))
        out += QStringLiteral("WIDTH=") + NumberText(width) + u' ';
    else
        out += QStringLiteral("WIDTH=\"") + NumberText(width) + QStringLiteral("%\" ");
    // The border falls back to 0 only when its number is exactly zero, so a negative border is
    // written as it is; spacing and padding need a positive number.
    out += Attribute("BORDER", border, border != 0, "0");
    out += Attribute("CELLSPACING", spacing, spacing > 0, "5");
    out += Attribute("CELLPADDING", padding, padding > 0, "5");
    out += u'>' + kCrLf;
    for (int r = 0; r < rows; ++r) {
        out += QStringLiteral("<TR VALIGN=TOP>\r\n\t");
        for (int c = 0; c < grid.columnCount(); ++c) {
            out += tags.at(c);
            out += grid.cell(r, c);
            out += QStringLiteral("</TD>");
        }
        out += QStringLiteral("\r\n</TR>\r\n");
    }
    out += QStringLiteral("</TABLE>");
    if (a.centered)
        out += kCrLf + QStringLiteral("</CENTER>");
    return {out, QString()};
}

} // namespace corvel
