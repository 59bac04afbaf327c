#include "dialogs/body_tag.h"

#include <algorithm>
#include <vector>

namespace corvel {

namespace {

constexpr char16_t kQuote = u'"';

struct RowKeys {
    QLatin1StringView name; // looked for (any letter case) and written
    bool color;
};

const RowKeys kRows[kBodyRowCount] = {
    {QLatin1StringView("BGCOLOR"), true}, {QLatin1StringView("TEXT"), true},  {QLatin1StringView("LINK"), true},
    {QLatin1StringView("ALINK"), true},   {QLatin1StringView("VLINK"), true}, {QLatin1StringView("BACKGROUND"), false},
};

constexpr BodyRow kWritingOrder[kBodyRowCount] = {BodyBackground, BodyVLink, BodyALink,
                                                  BodyLink,       BodyText,  BodyBgColor};

char16_t AsciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

bool IsWhite(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool IsQuote(char16_t c)
{
    return c == u'"' || c == u'\'';
}

// "<body" in any letter case at `at`.
bool BodyAt(QByteArrayView text, qsizetype at)
{
    static const char lower[] = "<body";
    if (at + 5 > text.size())
        return false;
    for (int k = 0; k < 5; ++k)
        if (AsciiLower(char16_t(static_cast<unsigned char>(text[at + k]))) != char16_t(lower[k]))
            return false;
    return true;
}

bool BodyAt(QStringView text, qsizetype at)
{
    static const char16_t lower[] = u"<body";
    if (at + 5 > text.size())
        return false;
    for (int k = 0; k < 5; ++k)
        if (AsciiLower(text[at + k].unicode()) != lower[k])
            return false;
    return true;
}

// UTF-16 code units of valid UTF-8: one per character, two for a character
// written with four bytes.
qsizetype Utf16Units(QByteArrayView utf8)
{
    qsizetype units = 0;
    for (const char ch : utf8) {
        const auto b = static_cast<unsigned char>(ch);
        if ((b & 0xC0) != 0x80)
            units += b >= 0xF0 ? 2 : 1;
    }
    return units;
}

bool TooFar(QStringView, qsizetype lt, qsizetype gt)
{
    return gt - lt > kBodyTagMaxDistance;
}

bool TooFar(QByteArrayView utf8, qsizetype lt, qsizetype gt)
{
    const qsizetype bytes = gt - lt;
    if (bytes <= kBodyTagMaxDistance)
        return false;
    // A code unit takes at most three bytes.
    if (bytes > 3 * kBodyTagMaxDistance)
        return true;
    return Utf16Units(utf8.sliced(lt, bytes)) > kBodyTagMaxDistance;
}

template <typename View, typename Char>
BodyTagSpan FindIn(View text, Char lt, Char gtChar)
{
    BodyTagSpan span;
    qsizetype at = text.indexOf(lt);
    while (at >= 0 && !BodyAt(text, at))
        at = text.indexOf(lt, at + 1);
    if (at < 0)
        return span;
    span.start = at;
    const qsizetype gt = text.indexOf(gtChar, at);
    if (gt < 0) {
        span.status = BodyTagSpan::Unclosed;
        return span;
    }
    span.end = gt + 1;
    span.status = TooFar(text, at, gt) ? BodyTagSpan::TooLong : BodyTagSpan::Found;
    return span;
}

qsizetype SkipWhite(QStringView text, qsizetype at, qsizetype limit)
{
    while (at < limit && IsWhite(text[at].unicode()))
        ++at;
    return at;
}

// One attribute of the tag, in positions of the tag's text.
struct TagAttribute {
    qsizetype name = 0; // its first character
    qsizetype nameEnd = 0;
    qsizetype value = -1; // the value's first character (its opening quote); -1: no "="
    bool quoted = false;
    qsizetype valueEnd = 0; // the value's end (before its closing quote)
    qsizetype end = 0;      // past the whole attribute, closing quote included
};

// A value starting at `at`: a quoted one (either quote) runs to the same
// quote, or without one to `limit`; an unquoted one to the next white space
// or double quote.
void ReadValue(QStringView tag, qsizetype at, qsizetype limit, TagAttribute& a)
{
    a.value = at;
    if (at < limit && IsQuote(tag[at].unicode())) {
        a.quoted = true;
        const qsizetype close = tag.indexOf(tag[at], at + 1);
        a.valueEnd = close >= 0 && close < limit ? close : limit;
        a.end = std::min(a.valueEnd + 1, limit);
        return;
    }
    qsizetype end = at;
    while (end < limit && !IsWhite(tag[end].unicode()) && tag[end] != kQuote)
        ++end;
    a.valueEnd = a.end = end;
}

// The attributes of the tag text[0, limit) ("<BODY" and its name first).
// Names are read only where a name can stand, so a name-like word inside a
// quoted value ("img/alink/bg.gif", "my text") is never taken for one.
std::vector<TagAttribute> TagAttributes(QStringView tag, qsizetype limit)
{
    std::vector<TagAttribute> attributes;
    qsizetype i = 1; // past "<"
    while (i < limit && !IsWhite(tag[i].unicode()) && tag[i] != u'=' && !IsQuote(tag[i].unicode()))
        ++i; // the element's name
    for (i = SkipWhite(tag, i, limit); i < limit; i = SkipWhite(tag, i, limit)) {
        TagAttribute a;
        if (tag[i] == u'=' || IsQuote(tag[i].unicode())) {
            // A value without a name: passed over whole.
            ReadValue(tag, SkipWhite(tag, tag[i] == u'=' ? i + 1 : i, limit), limit, a);
            i = std::max(a.end, i + 1);
            continue;
        }
        a.name = i;
        while (i < limit && !IsWhite(tag[i].unicode()) && tag[i] != u'=' && !IsQuote(tag[i].unicode()))
            ++i;
        a.nameEnd = a.end = i;
        const qsizetype eq = SkipWhite(tag, i, limit);
        if (eq < limit && tag[eq] == u'=') {
            ReadValue(tag, SkipWhite(tag, eq + 1, limit), limit, a);
            i = a.end;
        }
        attributes.push_back(a);
    }
    return attributes;
}

// The first attribute named `name` (any letter case), or nullptr.
const TagAttribute* FindAttribute(QStringView tag, const std::vector<TagAttribute>& attributes, QLatin1StringView name)
{
    const auto named = [&](const TagAttribute& a) {
        if (a.nameEnd - a.name != name.size())
            return false;
        for (qsizetype k = 0; k < name.size(); ++k)
            if (AsciiLower(tag[a.name + k].unicode()) != AsciiLower(char16_t(name[k].unicode())))
                return false;
        return true;
    };
    for (const TagAttribute& a : attributes)
        if (named(a))
            return &a;
    return nullptr;
}

// Where the tag's text ends: before its own ">".
qsizetype TagLimit(QStringView tag)
{
    return tag.endsWith(u'>') ? tag.size() - 1 : tag.size();
}

QString ReadRow(QStringView tag, const std::vector<TagAttribute>& attributes, const RowKeys& row)
{
    const TagAttribute* a = FindAttribute(tag, attributes, row.name);
    if (!a || a->value < 0)
        return QString(); // absent, or a name without a value
    QString value;
    if (a->quoted) {
        QStringView inside = tag.sliced(a->value + 1, a->valueEnd - a->value - 1);
        // The character after the quote is taken to be the "#" and dropped.
        if (row.color && !inside.isEmpty())
            inside = inside.sliced(1);
        value = inside.toString();
        while (value.startsWith(u' '))
            value.remove(0, 1);
    } else {
        qsizetype at = a->value;
        if (row.color && at < a->valueEnd && tag[at] == u'#')
            ++at;
        value = tag.sliced(at, a->valueEnd - at).toString();
    }
    return row.color ? value.toUpper() : value;
}

QString WrittenAttribute(const RowKeys& row, const QString& value)
{
    return QStringLiteral(" ") + row.name + QStringLiteral("=\"") + (row.color ? QStringLiteral("#") : QString())
           + value + QChar(kQuote);
}

} // namespace

BodyTagSpan FindBodyTag(QStringView text)
{
    return FindIn(text, u'<', u'>');
}

BodyTagSpan FindBodyTag(QByteArrayView utf8)
{
    return FindIn(utf8, '<', '>');
}

BodyValues ReadBodyAttributes(QStringView tag)
{
    const std::vector<TagAttribute> attributes = TagAttributes(tag, TagLimit(tag));
    BodyValues values;
    for (int r = 0; r < kBodyRowCount; ++r)
        values[size_t(r)] = ReadRow(tag, attributes, kRows[r]);
    return values;
}

QString RewriteBodyTag(QStringView tag, const BodyValues& boxes, EmptyBoxes empty)
{
    constexpr qsizetype kAfterBody = 5; // "<BODY"
    // A box still holding what the tag reads as was not changed: its
    // attribute stays exactly as written ("ffffff" without "#" reads as
    // "FFFFF" and must not come back as "#FFFFF").
    const BodyValues asRead = ReadBodyAttributes(tag);
    QString t = tag.toString();
    const bool closed = t.endsWith(u'>');
    for (const BodyRow r : kWritingOrder) {
        const RowKeys& row = kRows[r];
        const QString value = boxes[size_t(r)].trimmed();
        if (value == asRead[size_t(r)])
            continue;
        if (value.isEmpty() && empty == EmptyBoxes::KeepAttribute)
            continue;
        const QString written = value.isEmpty() ? QString() : WrittenAttribute(row, value);
        // The tag ends at its own ">", which every edit leaves last, even
        // when a value written holds a ">" of its own.
        const qsizetype gt = closed ? t.size() - 1 : t.size();
        const std::vector<TagAttribute> attributes = TagAttributes(t, gt);
        if (const TagAttribute* a = FindAttribute(t, attributes, row.name)) {
            // The white space before the name stays.
            t.replace(a->name, a->end - a->name, written);
        } else {
            t.insert(kAfterBody, written);
        }
    }
    const qsizetype gt = closed ? t.size() - 1 : t.size();
    QString inner = t.mid(1, gt);
    while (inner.contains(QStringLiteral("  ")))
        inner.replace(QStringLiteral("  "), QStringLiteral(" "));
    if (inner.toUpper() == QStringLiteral("BODY >"))
        inner = QStringLiteral("BODY>");
    return t.left(1) + inner + t.mid(gt + 1);
}

} // namespace corvel
