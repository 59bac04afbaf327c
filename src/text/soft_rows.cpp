/*
 * Remove and insert the soft breaks that split a very long line into rows on screen. A soft break
 * is an LF with no CR in front, so CopyWithoutSoftBreaks drops each such LF and keeps each LF of a
 * CR LF pair. CutLongLines finds the lines of an insertion that are too long and cuts them into
 * rows, asking RowCut where each row ends.
 */
#include "text/soft_rows.h"

#include <cstring>

namespace corvel {

namespace {

bool IsContinuationByte(char c)
{
    // A UTF-8 continuation byte has the bits 10 on top; a cut in front of one would split a
    // character.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

QByteArray WithoutSoftBreaks(QByteArrayView bytes, bool lfOfPairFirst)
{
    QByteArray out(bytes.size(), Qt::Uninitialized);
    // Dropping bytes never lengthens the text, so bytes.size() bytes are enough, and the array is
    // shrunk to what was written.
    out.resize(CopyWithoutSoftBreaks(bytes, lfOfPairFirst, out.data()));
    return out;
}

qsizetype CopyWithoutSoftBreaks(QByteArrayView bytes, bool lfOfPairFirst, char* out)
{
    char* to = out;
    auto put = [&to, bytes](qsizetype from, qsizetype n) {
        if (n > 0) {
            std::memcpy(to, bytes.data() + from, size_t(n));
            to += n;
        }
    };
    qsizetype from = 0;
    for (qsizetype at = bytes.indexOf('\n'); at >= 0; at = bytes.indexOf('\n', at + 1)) {
        // An LF at index 0 has no byte in front of it here, so lfOfPairFirst says whether it
        // closes a CR LF pair.
        const bool paired = at > 0 ? bytes[at - 1] == '\r' : lfOfPairFirst;
        if (paired)
            continue;
        put(from, at - from);
        from = at + 1;
    }
    put(from, bytes.size() - from);
    return to - out;
}

qsizetype RowCut(QByteArrayView bytes, qsizetype row)
{
    auto usable = [&](qsizetype cut) {
        return cut > 0 && cut < bytes.size() && bytes[cut] != '\r' && !IsContinuationByte(bytes[cut]);
    };
    // With row 100 this tries cuts 100 down to 76, taking the first that follows a '>' or comes
    // before a space.
    for (qsizetype cut = row; cut > row * 3 / 4; --cut) {
        if ((bytes[cut - 1] == '>' || bytes[cut] == ' ') && usable(cut))
            return cut;
    }
    qsizetype cut = row;
    // Otherwise step back from row to the nearest usable cut, stopping at 1.
    while (cut > 1 && !usable(cut))
        --cut;
    return cut;
}

QByteArray CutLongLines(QByteArray crlfBytes, qsizetype before, qsizetype after, qsizetype longLine, qsizetype row)
{
    const QByteArrayView bytes(crlfBytes);
    // A line is cut when it is long with what surrounds it: the line's start
    // in front of the first, its end behind the last.
    auto isLong = [&](qsizetype from, qsizetype to) {
        // Example: before 10, a 5-byte insertion with no LF, after 90 and longLine 100 gives 10 +
        // 5 + 90 = 105, so it is cut.
        return (from == 0 ? before : 0) + (to - from) + (to == bytes.size() ? after : 0) > longLine;
    };
    bool any = false;
    // The first pass stops at the first long line; with none, the text is returned without
    // building a copy.
    for (qsizetype from = 0; from <= bytes.size() && !any;) {
        const qsizetype lf = bytes.indexOf('\n', from);
        const qsizetype to = lf < 0 ? bytes.size() : lf;
        any = isLong(from, to);
        from = to + 1;
    }
    if (!any)
        return crlfBytes;
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / (row / 2) + 16);
    // Lines are split at LF only, so each line's CR stays at its end, where RowCut never cuts in
    // front of it.
    for (qsizetype from = 0; from <= bytes.size();) {
        const qsizetype lf = bytes.indexOf('\n', from);
        const qsizetype to = lf < 0 ? bytes.size() : lf;
        QByteArrayView line = bytes.sliced(from, to - from);
        if (isLong(from, to)) {
            while (line.size() > row) {
                const qsizetype cut = RowCut(line, row);
                out.append(line.first(cut));
                out.append('\n');
                line = line.sliced(cut);
            }
        }
        out.append(line);
        if (lf >= 0)
            out.append('\n');
        from = to + 1;
    }
    return out;
}

} // namespace corvel
