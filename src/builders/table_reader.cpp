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

bool IsLayout(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool IsQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

// An attribute value as written at `pos`: its text (without quotes) and
// where it ends (past its closing quote). A quoted value, in either quote,
// runs to the same quote, or without one to the next ">"; an unquoted value
// to the next layout character or ">".
struct Value {
    QStringView text;
    qsizetype end;
};

Value ValueAt(QStringView s, qsizetype pos)
{
    if (pos < s.size() && IsQuote(s.at(pos))) {
        if (const qsizetype close = s.indexOf(s.at(pos), pos + 1); close >= 0)
            return {s.mid(pos + 1, close - pos - 1), close + 1};
        qsizetype gt = s.indexOf(u'>', pos + 1);
        if (gt < 0)
            gt = s.size();
        return {s.mid(pos + 1, gt - pos - 1), gt};
    }
    qsizetype end = pos;
    while (end < s.size() && !IsLayout(s.at(end)) && s.at(end) != u'>')
        ++end;
    return {s.mid(pos, end - pos), end};
}

// The list text for a number written as an attribute value, quoted or not;
// empty when it is too large to hold.
QString NumberIn(QStringView value)
{
    const double v = LeadingNumber(value);
    return IsUsableNumber(v) ? NumberText(v) : QString();
}

// One attribute of the TABLE tag.
struct TagAttribute {
    QStringView name;
    bool hasValue = false;
    QStringView value; // quotes removed
};

// The attributes of the tag whose name ends at `pos`, up to the tag's ">"
// (one inside a quoted value does not end it). Sets `end` to just past that
// ">", or to the text's end.
std::vector<TagAttribute> TagAttributes(QStringView s, qsizetype pos, qsizetype& end)
{
    std::vector<TagAttribute> attributes;
    const auto skipLayout = [&s](qsizetype i) {
        while (i < s.size() && IsLayout(s.at(i)))
            ++i;
        return i;
    };
    qsizetype i = skipLayout(pos);
    while (i < s.size() && s.at(i) != u'>') {
        if (IsQuote(s.at(i)) || s.at(i) == u'=') { // a stray value: passed over whole
            i = skipLayout(ValueAt(s, skipLayout(s.at(i) == u'=' ? i + 1 : i)).end);
            continue;
        }
        TagAttribute a;
        const qsizetype nameAt = i;
        while (i < s.size() && !IsLayout(s.at(i)) && s.at(i) != u'=' && s.at(i) != u'>' && !IsQuote(s.at(i)))
            ++i;
        a.name = s.mid(nameAt, i - nameAt);
        i = skipLayout(i);
        if (i < s.size() && s.at(i) == u'=') {
            const Value value = ValueAt(s, skipLayout(i + 1));
            a.hasValue = true;
            a.value = value.text;
            i = skipLayout(value.end);
        }
        attributes.push_back(a);
    }
    end = std::min(i + 1, s.size());
    return attributes;
}

const TagAttribute* FindAttribute(const std::vector<TagAttribute>& attributes, QLatin1String name)
{
    for (const TagAttribute& a : attributes)
        if (a.name.compare(name, CI) == 0)
            return &a;
    return nullptr;
}

// Where the TABLE tag lacks BORDER, CELLSPACING or CELLPADDING, the word is
// looked for further on, in later tags and cell texts: the first occurrence
// of `word` from `from` on, and whether "=" follows it (blanks between); the
// value after that "=".
struct LaterWord {
    bool found = false;
    bool hasValue = false;
    QStringView value;
};

LaterWord FindLater(const QString& s, qsizetype from, QLatin1String word)
{
    LaterWord later;
    const qsizetype at = s.indexOf(word, from, CI);
    if (at < 0)
        return later;
    later.found = true;
    const qsizetype p = SkipBlanks(s, at + word.size());
    if (p < s.size() && s.at(p) == u'=') {
        later.hasValue = true;
        later.value = ValueAt(s, SkipBlanks(s, p + 1)).text;
    }
    return later;
}

// The table's width as the Table Width list shows it: a percentage as its
// number ("80" for 80%), a width in pixels as the number and "px" ("400px",
// which the writer writes back as WIDTH=400). Anything else (no number, 0)
// leaves the list as it is.
void ReadWidth(QStringView value, QString& width)
{
    if (const qsizetype pct = value.indexOf(u'%'); pct >= 0) {
        width = value.left(pct).trimmed().toString();
        return;
    }
    const double v = LeadingNumber(value);
    if (IsUsableNumber(v) && v > 0)
        width = NumberText(v) + kPixelWidthSuffix;
}

// The attributes: the width from the TABLE tag only (a cell's WIDTH is the
// cell's); border, spacing and padding from the TABLE tag, or else from
// further on (see FindLater). Names in any letter case, numbers quoted or not.
void ReadAttributes(const QString& s, qsizetype rest, TableAttributes& a)
{
    qsizetype tagEnd = s.size();
    const std::vector<TagAttribute> attributes = TagAttributes(s, rest, tagEnd);

    const auto read = [&](QLatin1String name, auto apply) {
        if (const TagAttribute* in = FindAttribute(attributes, name))
            return apply(true, in->hasValue, in->value);
        const LaterWord later = FindLater(s, tagEnd, name);
        return apply(later.found, later.hasValue, later.value);
    };
    read(QLatin1String("BORDER"), [&a](bool found, bool hasValue, QStringView value) {
        if (!found)
            a.border = QStringLiteral("None");
        else if (!hasValue)
            a.border = QStringLiteral("Default");
        else if (const QString n = NumberIn(value); !n.isEmpty())
            a.border = n;
    });
    for (auto [name, target] :
         {std::pair{QLatin1String("CELLSPACING"), &a.spacing}, std::pair{QLatin1String("CELLPADDING"), &a.padding}}) {
        read(name, [target = target](bool, bool hasValue, QStringView value) {
            if (!hasValue)
                return;
            if (const QString n = NumberIn(value); !n.isEmpty())
                *target = n;
        });
    }
    if (const TagAttribute* width = FindAttribute(attributes, QLatin1String("WIDTH")); width && width->hasValue)
        ReadWidth(width->value, a.width);
}

// The cells of one row's content (the text after the TR tag, up to the last
// cell's closing tag). Each cell runs from the ">" of its "<TD" tag to the
// next "</TD"; the next cell's "<TD" is looked for after the ">" that ends
// that closing tag. Tags in any letter case.
QStringList RowCells(QStringView row)
{
    QStringList cells;
    qsizetype pos = 0;
    while (true) {
        const qsizetype tag = FindTag(row, pos, QLatin1String("<TD"));
        const qsizetype open = tag < 0 ? -1 : row.indexOf(u'>', tag);
        if (open < 0)
            break;
        const qsizetype close = FindTag(row, open + 1, QLatin1String("</TD"));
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
    int cellCount = 0; // cells of the last row that had cells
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
        const QStringView row =
            tagEnd >= 0 && tagEnd < end ? QStringView(s).mid(tagEnd + 1, end - tagEnd - 1) : QStringView();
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
