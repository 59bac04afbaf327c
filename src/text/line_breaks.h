// Line-break rules: text in a document always uses CR LF; the clipboard and
// files may use LF or CR, and a file may mix the three.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstring>
#include <vector>

namespace corvel {

enum class LineBreakStyle { CrLf, Lf, Cr };

// The bytes of one line break of `style`: "\r\n", "\n" or "\r".
QByteArrayView LineBreakBytes(LineBreakStyle style);

// Every lone LF and every lone CR becomes CR LF; CR LF pairs stay as they are.
QString ToCrLf(const QString& text);

// Every CR LF and every lone CR becomes LF.
QString ToLf(const QString& text);

// True when the text has a lone LF or a lone CR (so ToCrLf would change it).
bool HasLoneLineBreak(const QString& text);

// Index of the first CR or LF in [p, p+n), or n. Eight bytes at a time: a
// line of text is mostly other bytes. Inline: file reading calls it per line.
inline qsizetype FindLineBreak(const char* p, qsizetype n)
{
    constexpr quint64 ones = 0x0101010101010101ULL;
    constexpr quint64 highs = 0x8080808080808080ULL;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, p + i, 8);
        const quint64 lf = w ^ (ones * '\n');
        const quint64 cr = w ^ (ones * '\r');
        if (((lf - ones) & ~lf & highs) | ((cr - ones) & ~cr & highs))
            break;
    }
    while (i < n && p[i] != '\n' && p[i] != '\r')
        ++i;
    return i;
}

// ToCrLf on UTF-8 bytes.
QByteArray ToCrLfBytes(QByteArrayView utf8);

// Bytes whose line breaks are all CR LF with each break in `style` instead.
QByteArray CrLfBytesInStyle(QByteArrayView crlfBytes, LineBreakStyle style);

// The lines of `bytes` that end in a lone LF or a lone CR, numbered from
// `firstLine` for the line `bytes` begins with, appended to `out` in order.
// A CR at the very end of `bytes` counts as lone.
void FindLoneBreakLines(QByteArrayView bytes, int firstLine, std::vector<int>& out);

// What goes in place of a selection in a document that keeps a file's own
// line breaks, where a lone LF or CR stands for a CR LF: `crlfBytes` with its
// breaks in the document's `style` for new breaks. Where that would put an LF
// right after a lone CR, or a CR right before an LF, the two would read as one
// CR LF and a line break would vanish; such a break is written CR LF instead.
// `before` is the byte in front of the selection and `after` the byte behind
// it (0 at either end of the document).
struct KeptBreaksReplacement {
    QByteArray bytes;
    // The LF behind the selection goes too (bytes holds a CR LF for it): with
    // nothing inserted it would otherwise join the lone CR in front.
    bool takesFollowingLf = false;
};
KeptBreaksReplacement ReplacementKeepingBreaks(QByteArrayView crlfBytes, LineBreakStyle style, char before, char after);

// The lines of a document whose line break is a lone LF or a lone CR, in
// order, so that positions that count every break as two (CR LF) can be told
// from the document's own, which count a lone break as one.
class LoneBreakLines {
public:
    void assign(std::vector<int> lines) { lines_ = std::move(lines); }
    void clear() { lines_.clear(); }

    // Lone breaks in the lines before `line`.
    int before(int line) const;
    int total() const { return int(lines_.size()); }
    bool contains(int line) const;

    // The lines listed in entry order: the k-th lone break ends line at(k).
    int at(int k) const { return lines_[size_t(k)]; }

    // An edit changed lines first..last (as numbered before it) and added
    // `delta` lines (negative: removed); `found` lists the lone-break lines of
    // first..last+delta afterwards. Lines behind the edit move by delta.
    void replace(int first, int last, int delta, const std::vector<int>& found);

private:
    std::vector<int> lines_;
};

} // namespace corvel
