#include "builders/table_reader.h"

#include "builders/leading_number.h"
#include "builders/table_grid.h"

namespace corvel {

namespace {

constexpr auto CI = Qt::CaseInsensitive;

// The first `tag` (a word starting with "<", any case) at or after `from`, or
// -1. Looking for "<" first keeps this to one quick pass over the text, where
// a general case-blind search sets up anew for every call.
qsizetype FindTag(QStringView text, qsizetype from, QLatin1String tag)
{
    for (qsizetype at = text.indexOf(u'<', from); at >= 0; at = text.indexOf(u'<', at + 1))
        if (text.mid(at, tag.size()).compare(tag, CI) == 0)
            return at;
    return -1;
}

// Removes the blanks that follow each occurrence of `mark` (any case). The
// text is copied only when there is something to remove.
QString RemoveBlanksAfter(const QString& text, QLatin1String mark)
{
    QString out;
    qsizetype from = 0; // text before this is in `out`
    for (qsizetype at = FindTag(text, 0, mark); at >= 0; at = FindTag(text, at + 1, mark)) {
        const qsizetype blanks = at + mark.size();
        qsizetype next = blanks;
        while (next < text.size() && text.at(next) == u' ')
            ++next;
        if (next == blanks)
            continue;
        if (out.isNull())
            out.reserve(text.size());
        out += QStringView(text).mid(from, blanks - from);
        from = next;
    }
    if (out.isNull())
        return text;
    out += QStringView(text).mid(from);
    return out;
}

// Removes the blanks that stand directly before each ">".
QString RemoveBlanksBeforeClose(const QString& text)
{
    QString out;
    qsizetype from = 0; // text before this is in `out`
    for (qsizetype at = text.indexOf(u'>'); at >= 0; at = text.indexOf(u'>', at + 1)) {
        qsizetype end = at;
        while (end > from && text.at(end - 1) == u' ')
            --end;
        if (end == at)
            continue;
        if (out.isNull())
            out.reserve(text.size());
        out += QStringView(text).mid(from, end - from);
        from = at;
    }
    if (out.isNull())
        return text;
    out += QStringView(text).mid(from);
    return out;
}

// Split tags joined again: "< TD", "</ TD", "</T D", "<T ABLE", "<TD >".
QString TidyTags(const QString& source)
{
    QString s = RemoveBlanksAfter(source, QLatin1String("<"));
    s = RemoveBlanksAfter(s, QLatin1String("</"));
    s = RemoveBlanksAfter(s, QLatin1String("</T"));
    s = RemoveBlanksAfter(s, QLatin1String("<T"));
    return RemoveBlanksBeforeClose(s);
}

qsizetype SkipBlanks(const QString& s, qsizetype pos)
{
    while (pos < s.size() && s.at(pos) == u' ')
        ++pos;
    return pos;
}

// The list text for the number at `pos`; empty when it is too large to hold.
QString NumberAt(const QString& s, qsizetype pos)
{
    const double v = LeadingNumber(QStringView(s).mid(std::min(pos, s.size())));
    return IsUsableNumber(v) ? NumberText(v) : QString();
}

// Sets `target` to the number after the first "=" that follows `word`.
void ReadNumberAfterEquals(const QString& s, qsizetype rest, QLatin1String word, QString& target)
{
    const qsizetype at = s.indexOf(word, rest, CI);
    if (at < 0)
        return;
    const qsizetype eq = s.indexOf(u'=', SkipBlanks(s, at + word.size()));
    if (eq < 0)
        return;
    if (const QString n = NumberAt(s, eq + 1); !n.isEmpty())
        target = n;
}

// The attributes, each searched from `rest` (just after "<TABLE") to the end
// of the source.
void ReadAttributes(const QString& s, qsizetype rest, TableAttributes& a)
{
    const QLatin1String border("BORDER");
    if (const qsizetype at = s.indexOf(border, rest, CI); at < 0) {
        a.border = QStringLiteral("None");
    } else {
        const qsizetype p = SkipBlanks(s, at + border.size());
        if (p < s.size() && s.at(p) == u'=') {
            if (const QString n = NumberAt(s, p + 1); !n.isEmpty())
                a.border = n;
        } else {
            a.border = QStringLiteral("Default");
        }
    }

    const QLatin1String width("WIDTH");
    if (const qsizetype at = s.indexOf(width, rest, CI); at >= 0) {
        if (const qsizetype eq = s.indexOf(u'=', SkipBlanks(s, at + width.size())); eq >= 0) {
            QString value = s.mid(SkipBlanks(s, eq + 1), 7);
            if (value.startsWith(u'"'))
                value.remove(0, 1);
            if (const qsizetype pct = value.indexOf(u'%'); pct >= 0)
                a.width = value.left(pct);
            else if (const QString n = NumberAt(value, 0); !n.isEmpty())
                a.width = n;
        }
    }

    ReadNumberAfterEquals(s, rest, QLatin1String("CELLSPACING"), a.spacing);
    ReadNumberAfterEquals(s, rest, QLatin1String("CELLPADDING"), a.padding);
}

bool IsLayout(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The cells of one row's content (the text after the TR tag, up to the last
// cell's closing tag). Each cell runs from the ">" of its opening tag to the
// next "</TD" in upper case; the next cell is looked for after the ">" that
// ends that closing tag.
QStringList RowCells(QStringView row)
{
    QStringList cells;
    qsizetype pos = 0;
    while (true) {
        const qsizetype open = row.indexOf(u'>', pos);
        if (open < 0)
            break;
        const qsizetype close = row.indexOf(u"</TD", open + 1, Qt::CaseSensitive);
        if (close < 0) {
            cells << row.mid(open + 1).toString();
            break;
        }
        cells << row.mid(open + 1, close - open - 1).toString();
        const qsizetype closeEnd = row.indexOf(u'>', close + 4);
        if (closeEnd < 0)
            break;
        pos = closeEnd + 1;
    }
    return cells;
}

} // namespace

void ReadSelectedTable(TableGrid& grid, Services& services, const QString& selection)
{
    ClearTableGrid(grid, services);
    const QString s = TidyTags(selection);
    grid.attributes.centered = FindTag(s, 0, QLatin1String("<CENTER>")) >= 0;

    const QLatin1String table("<TABLE");
    const qsizetype tableAt = FindTag(s, 0, table);
    if (tableAt < 0)
        return;
    const qsizetype rest = SkipBlanks(s, tableAt + table.size());
    if (!(rest < s.size() && s.at(rest) == u'>'))
        ReadAttributes(s, rest, grid.attributes);

    // Each row keeps all its cells; the column count decides which are shown.
    int cellCount = 0;  // cells of the last row that had cells
    int lastFilled = -1;
    qsizetype k = 0;
    for (int r = 0;; ++r) {
        const qsizetype start = FindTag(s, k, QLatin1String("<TR"));
        if (start < 0)
            break;
        const qsizetype close = FindTag(s, start + 3, QLatin1String("</TR>"));
        if (close < 0)
            break;
        k = close;

        // The row's content: after the TR tag's ">", before the layout and
        // the last cell's "</TD>" that stand in front of "</TR>".
        qsizetype end = close;
        while (end > start && IsLayout(s.at(end - 1)))
            --end;
        if (end - start >= 5 && QStringView(s).mid(end - 5, 5).compare(QLatin1String("</TD>"), CI) == 0)
            end -= 5;
        const qsizetype tagEnd = s.indexOf(u'>', start);
        const QStringView row = tagEnd >= 0 && tagEnd < end ? QStringView(s).mid(tagEnd + 1, end - tagEnd - 1)
                                                            : QStringView();
        if (FindTag(row, 0, QLatin1String("<TD")) >= 0) {
            const QStringList cells = RowCells(row);
            if (!cells.isEmpty()) {
                grid.setRow(r, cells);
                cellCount = int(std::min<qsizetype>(cells.size(), TableGrid::kMaxColumns));
                lastFilled = r;
            }
        }
        grid.setRowCount(grid.rowCount() + 1);
    }

    if (cellCount > 0) {
        grid.attributes.columns = QString::number(cellCount);
        ApplyColumnCount(grid);
    }
    grid.setCurrent(std::max(lastFilled, 0), 0);
}

} // namespace corvel
