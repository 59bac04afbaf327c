#include "dialogs/body_tag.h"

namespace corvel {

namespace {

constexpr char16_t kQuote = u'"';

struct RowKeys {
    QLatin1StringView read;  // searched when reading
    QLatin1StringView write; // searched when writing
    QLatin1StringView name;  // written
    bool color;
};

const RowKeys kRows[kBodyRowCount] = {
    {QLatin1StringView("BGCOLOR"), QLatin1StringView(" BGCOLOR"), QLatin1StringView("BGCOLOR"), true},
    {QLatin1StringView(" TEXT"), QLatin1StringView(" TEXT"), QLatin1StringView("TEXT"), true},
    {QLatin1StringView(" LINK"), QLatin1StringView(" LINK"), QLatin1StringView("LINK"), true},
    {QLatin1StringView("ALINK"), QLatin1StringView(" ALINK"), QLatin1StringView("ALINK"), true},
    {QLatin1StringView("VLINK"), QLatin1StringView(" VLINK"), QLatin1StringView("VLINK"), true},
    {QLatin1StringView("BACKGROUND"), QLatin1StringView(" BACKGROUND"), QLatin1StringView("BACKGROUND"), false},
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

// Characters that continue an attribute name.
bool IsNameChar(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-'
        || c == u'_' || c == u'.' || c == u':';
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

// The first match of `key` in text[0, limit): letters in any case, a leading
// space standing for any white space, the name ending with the key. Gives
// the position of the match (of its leading white space) or -1.
qsizetype FindKey(QStringView text, QLatin1StringView key, qsizetype limit)
{
    const qsizetype n = key.size();
    for (qsizetype at = 0; at + n <= limit; ++at) {
        bool match = true;
        for (qsizetype k = 0; k < n && match; ++k) {
            const char16_t want = char16_t(key[k].unicode());
            const char16_t got = text[at + k].unicode();
            match = want == u' ' ? IsWhite(got) : AsciiLower(got) == AsciiLower(want);
        }
        if (match && (at + n >= text.size() || !IsNameChar(text[at + n].unicode())))
            return at;
    }
    return -1;
}

qsizetype SkipSpaces(QStringView text, qsizetype at, qsizetype limit)
{
    while (at < limit && text[at] == u' ')
        ++at;
    return at;
}

qsizetype SkipWhite(QStringView text, qsizetype at, qsizetype limit)
{
    while (at < limit && IsWhite(text[at].unicode()))
        ++at;
    return at;
}

// Where an unquoted value that starts at `at` ends.
qsizetype UnquotedEnd(QStringView text, qsizetype at, qsizetype limit)
{
    while (at < limit && !IsWhite(text[at].unicode()) && text[at] != kQuote)
        ++at;
    return at;
}

QString ReadRow(QStringView tag, const RowKeys& row)
{
    // The text read ends before the tag's ">".
    const qsizetype limit = tag.endsWith(u'>') ? tag.size() - 1 : tag.size();
    const qsizetype key = FindKey(tag, row.read, limit);
    if (key < 0)
        return QString();
    qsizetype at = SkipSpaces(tag, key + row.read.size(), limit);
    if (at >= limit || tag[at] != u'=')
        return QString(); // a name without a value
    at = SkipSpaces(tag, at + 1, limit);
    QString value;
    if (at < limit && tag[at] == kQuote) {
        qsizetype close = tag.indexOf(kQuote, at + 1);
        if (close < 0 || close > limit)
            close = limit;
        QStringView inside = tag.sliced(at + 1, close - at - 1);
        // The character after the quote is taken to be the "#" and dropped.
        if (row.color && !inside.isEmpty())
            inside = inside.sliced(1);
        value = inside.toString();
        while (value.startsWith(u' '))
            value.remove(0, 1);
    } else {
        if (row.color && at < limit && tag[at] == u'#')
            ++at;
        value = tag.sliced(at, UnquotedEnd(tag, at, limit) - at).toString();
    }
    return row.color ? value.toUpper() : value;
}

// The end of the attribute whose name ends at `at`: past its closing quote,
// or the end of an unquoted value, or the name alone when no "=" follows;
// never past `gt`.
qsizetype AttributeEnd(QStringView tag, qsizetype at, qsizetype gt)
{
    qsizetype i = SkipWhite(tag, at, gt);
    if (i >= gt || tag[i] != u'=')
        return at;
    i = SkipWhite(tag, i + 1, gt);
    if (i < gt && tag[i] == kQuote) {
        const qsizetype close = tag.indexOf(kQuote, i + 1);
        return close >= 0 && close < gt ? close + 1 : gt;
    }
    return UnquotedEnd(tag, i, gt);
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
    BodyValues values;
    for (int r = 0; r < kBodyRowCount; ++r)
        values[size_t(r)] = ReadRow(tag, kRows[r]);
    return values;
}

QString RewriteBodyTag(QStringView tag, const BodyValues& boxes, EmptyBoxes empty)
{
    constexpr qsizetype kAfterBody = 5; // "<BODY"
    QString t = tag.toString();
    const bool closed = t.endsWith(u'>');
    for (const BodyRow r : kWritingOrder) {
        const RowKeys& row = kRows[r];
        const QString value = boxes[size_t(r)].trimmed();
        if (value.isEmpty() && empty == EmptyBoxes::KeepAttribute)
            continue;
        const QString written = value.isEmpty() ? QString() : WrittenAttribute(row, value);
        // The tag ends at its own ">", which every edit leaves last, even
        // when a value written holds a ">" of its own.
        const qsizetype gt = closed ? t.size() - 1 : t.size();
        const qsizetype key = FindKey(t, row.write, gt);
        if (key >= 0) {
            const qsizetype from = key + 1; // the white space before the name stays
            t.replace(from, AttributeEnd(t, key + row.write.size(), gt) - from, written);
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
