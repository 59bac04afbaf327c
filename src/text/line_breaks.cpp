/*
 * Convert between the document's CR LF line breaks and the LF, CR or mixed breaks of files and the
 * clipboard, for both QString text and UTF-8 bytes. The byte functions share FindLineBreak to jump
 * from one break to the next, and each decides lone versus paired by looking one byte past a CR.
 * ReplacementKeepingBreaks builds on CrLfBytesInStyle for edits in documents that keep a file's
 * own breaks. LoneBreakLines keeps the sorted line numbers of lone breaks, updated edit by edit
 * through replace().
 */
#include "text/line_breaks.h"

#include <algorithm>

namespace corvel {

QByteArrayView LineBreakBytes(LineBreakStyle style)
{
    // CrLf leaves the switch, so it and any value outside the enum get "\r\n".
    switch (style) {
    case LineBreakStyle::Lf:
        return QByteArrayView("\n", 1);
    case LineBreakStyle::Cr:
        return QByteArrayView("\r", 1);
    case LineBreakStyle::CrLf:
        break;
    }
    return QByteArrayView("\r\n", 2);
}

bool HasLoneLineBreak(const QString& text)
{
    const QChar* p = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A CR followed by LF is one pair: skip its LF so it is not taken for a lone LF.
        if (p[i] == u'\r') {
            if (i + 1 < n && p[i + 1] == u'\n')
                ++i;
            else
                return true;
        } else if (p[i] == u'\n') {
            return true;
        }
    }
    return false;
}

QString ToCrLf(const QString& text)
{
    // Text with only CR LF pairs comes back as it is, with no new buffer built.
    if (!HasLoneLineBreak(text))
        return text;
    QString out;
    // A sixteenth extra leaves room for lone breaks growing from one character to two.
    out.reserve(text.size() + text.size() / 16 + 16);
    const QChar* p = text.constData();
    const qsizetype n = text.size();
    // Text between breaks is copied as whole runs; "a\nb" copies "a", writes "\r\n", then copies
    // "b" at the end.
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == u'\r') {
            if (i + 1 < n && p[i + 1] == u'\n') {
                ++i;
                continue;
            }
            out.append(p + runStart, i - runStart);
            out.append(u"\r\n");
            runStart = i + 1;
        } else if (p[i] == u'\n') {
            out.append(p + runStart, i - runStart);
            out.append(u"\r\n");
            runStart = i + 1;
        }
    }
    out.append(p + runStart, n - runStart);
    return out;
}

QString ToLf(const QString& text)
{
    if (!text.contains(u'\r'))
        return text;
    QString out;
    out.reserve(text.size());
    const QChar* p = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Each CR, paired or lone, becomes one LF; a pair's LF is skipped so "\r\n" gives a single
        // "\n".
        if (p[i] == u'\r') {
            out.append(u'\n');
            if (i + 1 < n && p[i + 1] == u'\n')
                ++i;
        } else {
            out.append(p[i]);
        }
    }
    return out;
}

QByteArray ToCrLfBytes(QByteArrayView utf8)
{
    QByteArray out;
    const char* p = utf8.data();
    const qsizetype n = utf8.size();
    qsizetype runStart = 0;
    qsizetype i = 0;
    // FindLineBreak moves i to the next CR or LF; i == n means no break is left.
    while (i < n) {
        i += FindLineBreak(p + i, n - i);
        if (i == n)
            break;
        if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') {
            i += 2;
            continue;
        }
        // The output buffer is reserved only once the first lone break shows the bytes must
        // change.
        if (out.isEmpty())
            out.reserve(n + n / 16 + 16);
        out.append(p + runStart, i - runStart);
        out.append("\r\n", 2);
        runStart = ++i;
    }
    // runStart stays 0 only when no lone break was found, so the input comes back as a copy.
    if (runStart == 0)
        return utf8.toByteArray();
    out.append(p + runStart, n - runStart);
    return out;
}

QByteArray CrLfBytesInStyle(QByteArrayView crlfBytes, LineBreakStyle style)
{
    if (style == LineBreakStyle::CrLf)
        return crlfBytes.toByteArray();
    const char single = style == LineBreakStyle::Lf ? '\n' : '\r';
    QByteArray out;
    // The output is never longer than the input: a pair shrinks to one byte and every other byte
    // is copied once.
    out.reserve(crlfBytes.size());
    const char* p = crlfBytes.data();
    const qsizetype n = crlfBytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') {
            out.append(single);
            ++i;
        } else {
            // A lone CR or LF in the input is copied unchanged.
            out.append(p[i]);
        }
    }
    return out;
}

void FindLoneBreakLines(QByteArrayView bytes, int firstLine, std::vector<int>& out)
{
    const char* p = bytes.data();
    const qsizetype n = bytes.size();
    int line = firstLine;
    qsizetype i = 0;
    while (i < n) {
        // Every break, paired or lone, ends one line, so line counts each of them; a CR as the
        // last byte fails the i + 1 < n test and counts as lone.
        i += FindLineBreak(p + i, n - i);
        if (i == n)
            break;
        if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') {
            i += 2;
        } else {
            out.push_back(line);
            ++i;
        }
        ++line;
    }
}

KeptBreaksReplacement ReplacementKeepingBreaks(QByteArrayView crlfBytes, LineBreakStyle style, char before, char after)
{
    KeptBreaksReplacement r;
    // With nothing inserted between a lone CR and an LF, a CR LF takes the LF's place, so the CR
    // keeps a line of its own.
    if (crlfBytes.isEmpty()) {
        if (before == '\r' && after == '\n') {
            r.bytes = QByteArray("\r\n", 2);
            r.takesFollowingLf = true;
        }
        return r;
    }
    r.bytes = CrLfBytesInStyle(crlfBytes, style);
    // In Lf style, "a\r" in front of inserted "\nb" would read as one CR LF, so the inserted LF
    // becomes CR LF.
    if (before == '\r' && r.bytes.startsWith('\n'))
        r.bytes.prepend('\r');
    if (after == '\n' && r.bytes.endsWith('\r'))
        r.bytes.append('\n');
    return r;
}

// --- LoneBreakLines ----------------------------------------------------------------

int LoneBreakLines::before(int line) const
{
    // lower_bound gives the count of entries below `line`: with {2, 5, 9}, before(5) is 1.
    return int(std::lower_bound(lines_.begin(), lines_.end(), line) - lines_.begin());
}

bool LoneBreakLines::contains(int line) const
{
    return std::binary_search(lines_.begin(), lines_.end(), line);
}

void LoneBreakLines::replace(int first, int last, int delta, const std::vector<int>& found)
{
    // [lo, hi) holds the old entries from first to last; entries from hi on are behind the edit.
    const auto lo = std::lower_bound(lines_.begin(), lines_.end(), first);
    const auto hi = std::upper_bound(lo, lines_.end(), last);
    if (delta != 0)
        for (auto it = hi; it != lines_.end(); ++it)
            *it += delta;
    const size_t at = size_t(lo - lines_.begin());
    const size_t old = size_t(hi - lo);
    // Typing within a line finds what was there: no entry moves.
    const size_t common = std::min(old, found.size());
    // Example: {2, 5, 9} with replace(4, 6, 1, {4, 6}): 9 moves to 10, 5 is overwritten by 4, 6 is
    // inserted, giving {2, 4, 6, 10}.
    std::copy(found.begin(), found.begin() + std::ptrdiff_t(common), lines_.begin() + std::ptrdiff_t(at));
    if (found.size() > old)
        lines_.insert(lines_.begin() + std::ptrdiff_t(at + old), found.begin() + std::ptrdiff_t(old), found.end());
    else if (found.size() < old)
        lines_.erase(lines_.begin() + std::ptrdiff_t(at + common), lines_.begin() + std::ptrdiff_t(at + old));
}

} // namespace corvel
