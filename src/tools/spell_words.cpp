/*
 * Turns an HTML page into the spans of words a reader sees, and offers helpers that pick a
 * dictionary and show a word on its line. PageWordScanner::next moves pos_ through the page,
 * handing tags to scanTag and runs of text to scanChunk. Both push words onto pending_, which next
 * drains one at a time before scanning further. scanTag reads the attributes to decide which
 * values are visible text, and it jumps past comments and script or style bodies. replaced shifts
 * pos_ and the queued spans after an edit so the scan carries on over the edited page.
 */
#include "tools/spell_words.h"

#include <QRegularExpression>

#include <vector>

namespace corvel {

namespace {

bool IsLetter(QChar c)
{
    // Combining marks count as letters, so a base letter followed by a separate accent stays one
    // word.
    return c.isLetter() || c.isMark();
}

bool IsApostrophe(QChar c)
{
    // Both the ASCII apostrophe and the typographic right single quote can join letters, as in
    // "don't".
    return c == u'\'' || c == u'\u2019';
}

// Characters that glue to a word and make it something else than a word
// ("mp3", "snake_case").
bool IsGlue(QChar c)
{
    return c.isDigit() || c == u'_';
}

bool IsSpace(QChar c)
{
    return c.isSpace();
}

bool IsNotChecked(QStringView piece)
{
    return piece.contains(u'@') || piece.contains(u"://") || piece.contains(u"www.", Qt::CaseInsensitive);
}

// The value offsets are page positions, so scanChunk reports words in page coordinates; for an
// attribute with no '=' both stay 0 and value is empty.
struct Attribute {
    QStringView name;
    int valueStart = 0;
    int valueEnd = 0;
    QStringView value;
};

bool Is(QStringView s, QLatin1StringView name)
{
    return s.compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

PageWordScanner::PageWordScanner(const QString& page) : page_(page) {}

std::optional<WordSpan> PageWordScanner::next()
{
    const int n = int(page_.size());
    while (pending_.empty()) {
        if (pos_ >= n)
            return std::nullopt;
        const QChar c = page_[pos_];
        // '<' opens a tag only when a letter, '/', '!' or '?' follows, so in "a < b" the '<' is
        // ordinary text.
        if (c == u'<' && pos_ + 1 < n) {
            const QChar c1 = page_[pos_ + 1];
            if (c1.isLetter() || c1 == u'/' || c1 == u'!' || c1 == u'?') {
                scanTag();
                continue;
            }
        }
        if (IsSpace(c)) {
            ++pos_;
            continue;
        }
        // A piece of text: up to a space or the next tag ("<" on its own is text).
        int end = pos_ + 1;
        // A piece also ends at a '<' that opens no tag; the next turn of the loop then reads that
        // '<' as text.
        while (end < n && !IsSpace(page_[end]) && page_[end] != u'<')
            ++end;
        // scanChunk may queue nothing, as for "123", and the loop then keeps scanning.
        scanChunk(pos_, end);
        pos_ = end;
    }
    const WordSpan word = pending_.front();
    pending_.pop_front();
    return word;
}

void PageWordScanner::replaced(int start, int oldLength, int newLength)
{
    const int delta = newLength - oldLength;
    for (WordSpan& w : pending_)
        if (w.start >= start + oldLength)
            w.start += delta;
    // Spans before the edited word's old end keep their start, and the rest move by delta. For
    // example, replacing 4 units at 10 with 6 moves a span at 14 to 16.
    if (pos_ >= start + oldLength)
        pos_ += delta;
}

void PageWordScanner::scanTag()
{
    const int n = int(page_.size());
    int i = pos_ + 1;
    const QChar c1 = page_[i];
    // A comment ends at the first "-->" after "<!--"; without one, the rest of the page is
    // skipped.
    if (c1 == u'!' && QStringView(page_).mid(i, 3) == u"!--") {
        const int close = int(page_.indexOf(u"-->", i + 3));
        pos_ = close < 0 ? n : close + 3;
        return;
    }
    // Doctypes, processing instructions and closing tags carry no text that is read, so the scan
    // jumps to the next '>'.
    if (c1 == u'!' || c1 == u'?' || c1 == u'/') {
        const int close = int(page_.indexOf(u'>', i));
        pos_ = close < 0 ? n : close + 1;
        return;
    }

    const int nameStart = i;
    while (i < n && !IsSpace(page_[i]) && page_[i] != u'>' && page_[i] != u'/')
        ++i;
    const QStringView tag = QStringView(page_).mid(nameStart, i - nameStart);

    std::vector<Attribute> attributes;
    // '/' is skipped like a space, so "<img/alt=x>" still yields the attribute alt.
    while (i < n) {
        while (i < n && (IsSpace(page_[i]) || page_[i] == u'/'))
            ++i;
        if (i >= n)
            break;
        if (page_[i] == u'>') {
            ++i;
            break;
        }
        const int attrStart = i;
        while (i < n && !IsSpace(page_[i]) && page_[i] != u'=' && page_[i] != u'>' && page_[i] != u'/')
            ++i;
        if (i == attrStart) { // a stray "="
            ++i;
            continue;
        }
        Attribute a;
        a.name = QStringView(page_).mid(attrStart, i - attrStart);
        int j = i;
        while (j < n && IsSpace(page_[j]))
            ++j;
        if (j < n && page_[j] == u'=') {
            i = j + 1;
            while (i < n && IsSpace(page_[i]))
                ++i;
            // A quoted value runs to the matching quote, so a '>' inside it does not end the tag;
            // with no closing quote the value runs to the end of the page.
            if (i < n && (page_[i] == u'"' || page_[i] == u'\'')) {
                const QChar quote = page_[i];
                a.valueStart = i + 1;
                const int close = int(page_.indexOf(quote, a.valueStart));
                a.valueEnd = close < 0 ? n : close;
                i = close < 0 ? n : close + 1;
            } else {
                a.valueStart = i;
                while (i < n && !IsSpace(page_[i]) && page_[i] != u'>')
                    ++i;
                a.valueEnd = i;
            }
            a.value = QStringView(page_).mid(a.valueStart, a.valueEnd - a.valueStart);
        }
        attributes.push_back(a);
    }
    pos_ = i;

    // Names compare case-insensitively and the first matching attribute wins; a missing one gives
    // an empty view, which equals none of the names tested.
    auto valueOf = [&](QLatin1StringView name) {
        for (const Attribute& a : attributes)
            if (Is(a.name, name))
                return a.value.trimmed();
        return QStringView();
    };
    const bool isButton = Is(tag, QLatin1StringView("input"))
                          && (Is(valueOf(QLatin1StringView("type")), QLatin1StringView("submit"))
                              || Is(valueOf(QLatin1StringView("type")), QLatin1StringView("button"))
                              || Is(valueOf(QLatin1StringView("type")), QLatin1StringView("reset")));
    const bool isDescription =
        Is(tag, QLatin1StringView("meta")) && Is(valueOf(QLatin1StringView("name")), QLatin1StringView("description"));
    // For example, <input type=submit value="Send now"> checks "Send" and "now", while <input
    // type=text value="x"> reads only alt, title or placeholder.
    for (const Attribute& a : attributes) {
        const bool read = Is(a.name, QLatin1StringView("alt")) || Is(a.name, QLatin1StringView("title"))
                          || Is(a.name, QLatin1StringView("placeholder"))
                          || (isButton && Is(a.name, QLatin1StringView("value")))
                          || (isDescription && Is(a.name, QLatin1StringView("content")));
        if (read)
            scanChunk(a.valueStart, a.valueEnd);
    }

    // skipRawText stops at the closing tag's "<", so the next call to next sees that tag and
    // scanTag jumps past it.
    if (Is(tag, QLatin1StringView("script")))
        skipRawText(QLatin1StringView("</script"));
    else if (Is(tag, QLatin1StringView("style")))
        skipRawText(QLatin1StringView("</style"));
}

void PageWordScanner::skipRawText(QLatin1StringView closingTag)
{
    const int close = int(page_.indexOf(closingTag, pos_, Qt::CaseInsensitive));
    // With no closing tag, the rest of the page is skipped.
    pos_ = close < 0 ? int(page_.size()) : close;
}

// Splits [from, to) at spaces; each piece that is no URL or e-mail address
// gives its words: runs of letters, with apostrophes inside, that touch no
// digit, underscore or character reference.
void PageWordScanner::scanChunk(int from, int to)
{
    int i = from;
    while (i < to) {
        while (i < to && IsSpace(page_[i]))
            ++i;
        const int pieceStart = i;
        while (i < to && !IsSpace(page_[i]))
            ++i;
        const int pieceEnd = i;
        if (pieceStart == pieceEnd || IsNotChecked(QStringView(page_).mid(pieceStart, pieceEnd - pieceStart)))
            continue;

        // The word is held back because glue right after it, as in "mp3", must still drop it.
        std::optional<WordSpan> word; // waits until what follows it is known
        int gluedAt = -1;             // a word starting here is glued to what went before
        int k = pieceStart;
        while (k < pieceEnd) {
            const QChar c = page_[k];
            if (IsLetter(c)) {
                const int start = k;
                // An apostrophe joins the run only between two letters, so "don't" is one word and
                // "dogs'" ends before the apostrophe.
                while (
                    k < pieceEnd
                    && (IsLetter(page_[k]) || (IsApostrophe(page_[k]) && k + 1 < pieceEnd && IsLetter(page_[k + 1]))))
                    ++k;
                // A new letter run starts only after a character that is neither a letter nor
                // glue, such as '-', so "well-known" gives both "well" and "known".
                if (word)
                    pending_.push_back(*word);
                word.reset();
                // A run starting exactly where glue ended, like the "s" in "3s" or letters right
                // after "&amp;", is dropped.
                if (start != gluedAt)
                    word = WordSpan{start, k - start};
                continue;
            }
            int glueEnd = k;
            // A character reference is '&', an optional '#', at least one letter or digit, then an
            // optional ';'; a bare '&' is plain punctuation.
            if (c == u'&') {
                int j = k + 1;
                if (j < pieceEnd && page_[j] == u'#')
                    ++j;
                const int nameStart = j;
                while (j < pieceEnd && page_[j].isLetterOrNumber())
                    ++j;
                if (j > nameStart) {
                    if (j < pieceEnd && page_[j] == u';')
                        ++j;
                    glueEnd = j;
                }
            } else if (IsGlue(c)) {
                glueEnd = k + 1;
            }
            if (glueEnd > k) {
                // Glue touching the end of the held word drops it, so "mp3" yields nothing.
                if (word && word->start + word->length == k)
                    word.reset();
                gluedAt = glueEnd;
                k = glueEnd;
                continue;
            }
            ++k;
        }
        if (word)
            pending_.push_back(*word);
    }
}

QStringList CheckedWords(const QString& page)
{
    QStringList words;
    PageWordScanner scanner(page);
    while (const auto w = scanner.next())
        words << page.mid(w->start, w->length);
    return words;
}

QString PageLanguage(QStringView page)
{
    // lang (or xml:lang) must follow a space or quote inside the html start tag, and only a tag of
    // letters with '-' or '_' parts is captured. For example, <html lang="en-GB"> gives "en-GB".
    static const QRegularExpression html(
        QStringLiteral(R"(<html\b[^>]*?[\s"'](?:xml:)?lang\s*=\s*["']?\s*([A-Za-z]{1,8}(?:[-_][A-Za-z0-9]{1,8})*))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = html.match(page);
    return m.hasMatch() ? m.captured(1) : QString();
}

namespace {

struct Tag {
    QString language; // "en"
    QString region;   // "US", or empty
};

Tag ParseTag(const QString& text)
{
    // For example, "de_DE.UTF-8" loses everything from '.' and then from '@', giving "de_DE",
    // which becomes {"de", "DE"}; "en-gb" becomes {"en", "GB"}.
    QString t = text.trimmed();
    t = t.left(t.indexOf(u'.') < 0 ? t.size() : t.indexOf(u'.')); // "de_DE.UTF-8"
    t = t.left(t.indexOf(u'@') < 0 ? t.size() : t.indexOf(u'@')); // "de_DE@euro"
    const QStringList parts = t.split(QRegularExpression(QStringLiteral("[-_]")));
    Tag tag{parts.value(0).toLower(), parts.value(1).toUpper()};
    // The C and POSIX locales name no language, so ChooseDictionary skips them.
    if (tag.language == u"c" || tag.language == u"posix")
        tag.language.clear();
    return tag;
}

} // namespace

QString ChooseDictionary(const QString& pageLanguage, const QString& locale, const QStringList& installed)
{
    const Tag localeTag = ParseTag(locale);
    // Candidates are tried in order and the first one that yields an installed name wins; an empty
    // page language falls through to the locale.
    for (const QString& wanted : {pageLanguage, locale, QStringLiteral("en_US")}) {
        const Tag tag = ParseTag(wanted);
        if (tag.language.isEmpty())
            continue;
        QStringList tries;
        if (!tag.region.isEmpty())
            tries << tag.language + u'_' + tag.region;
        // The locale's region is borrowed only for the same language: page "en" with locale
        // "en_GB" tries "en_GB", then "en_EN", then "en".
        if (localeTag.language == tag.language && !localeTag.region.isEmpty())
            tries << tag.language + u'_' + localeTag.region;
        tries << tag.language + u'_' + tag.language.toUpper() << tag.language;
        for (const QString& t : tries)
            if (installed.contains(t))
                return t;
        QStringList sameLanguage;
        for (const QString& d : installed)
            if (d.startsWith(tag.language + u'_'))
                sameLanguage << d;
        // Sorting makes the pick independent of the installed order; given "de_CH" and "de_AT" it
        // returns "de_AT".
        sameLanguage.sort();
        if (!sameLanguage.isEmpty())
            return sameLanguage.first();
    }
    return QString();
}

WordInContext ContextOf(const QString& text, WordSpan span, int reach)
{
    const int n = int(text.size());
    int from = span.start;
    // Each side stops at a line break or after reach code units, whichever comes first.
    while (from > 0 && span.start - from < reach && text[from - 1] != u'\n' && text[from - 1] != u'\r')
        --from;
    const int end = span.start + span.length;
    int to = end;
    while (to < n && to - end < reach && text[to] != u'\n' && text[to] != u'\r')
        ++to;
    return {text.mid(from, span.start - from), text.mid(span.start, span.length), text.mid(end, to - end)};
}

} // namespace corvel
