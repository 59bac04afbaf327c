#include "text/html_style_start.h"

#include <algorithm>
#include <cctype>

namespace corvel {

namespace {

// The last occurrence of `needle` (lower case) in text[from, to), ignoring
// the case of ASCII letters; -1 when there is none.
qsizetype LastOf(QByteArrayView text, qsizetype from, qsizetype to, QByteArrayView needle)
{
    for (qsizetype i = to - needle.size(); i >= from; --i) {
        qsizetype k = 0;
        while (k < needle.size() && char(std::tolower(static_cast<unsigned char>(text[i + k]))) == needle[k])
            ++k;
        if (k == needle.size())
            return i;
    }
    return -1;
}

qsizetype LineStartOf(QByteArrayView text, qsizetype pos)
{
    while (pos > 0 && text[pos - 1] != '\n' && text[pos - 1] != '\r')
        --pos;
    return pos;
}

// Where a construct holding `pos` opened (within text[from, pos)), or -1
// when `pos` is outside every construct this looks for.
qsizetype OpenedAt(QByteArrayView text, qsizetype from, qsizetype pos)
{
    struct Pair {
        QByteArrayView open;
        QByteArrayView close;
    };
    static const Pair pairs[] = {
        {"<!--", "-->"},
        {"<script", "</script"},
        {"<style", "</style"},
        {"<", ">"},
    };
    qsizetype opened = -1;
    for (const Pair& p : pairs) {
        const qsizetype open = LastOf(text, from, pos, p.open);
        if (open < 0)
            continue;
        const qsizetype close = LastOf(text, open + p.open.size(), pos, p.close);
        if (close < 0)
            opened = opened < 0 ? open : std::min(opened, open);
    }
    return opened;
}

} // namespace

qsizetype HtmlStyleStart(QByteArrayView text, qsizetype pos, qsizetype window)
{
    pos = std::clamp<qsizetype>(pos, 0, text.size());
    const qsizetype from = std::max<qsizetype>(0, pos - window);
    qsizetype start = LineStartOf(text, pos);
    // Each step moves to the line where a construct holding the line start
    // opened, so this ends within the window.
    while (start > from) {
        const qsizetype opened = OpenedAt(text, from, start);
        if (opened < 0)
            return start;
        start = LineStartOf(text, opened);
    }
    return start;
}

} // namespace corvel
