#include "text/soft_rows.h"

namespace corvel {

namespace {

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

QByteArray WithoutSoftBreaks(QByteArrayView bytes, bool lfOfPairFirst)
{
    QByteArray out;
    out.reserve(bytes.size());
    qsizetype from = 0;
    for (qsizetype at = bytes.indexOf('\n'); at >= 0; at = bytes.indexOf('\n', at + 1)) {
        const bool paired = at > 0 ? bytes[at - 1] == '\r' : lfOfPairFirst;
        if (paired)
            continue;
        out.append(bytes.sliced(from, at - from));
        from = at + 1;
    }
    out.append(bytes.sliced(from));
    return out;
}

qsizetype RowCut(QByteArrayView bytes, qsizetype row)
{
    auto usable = [&](qsizetype cut) {
        return cut > 0 && cut < bytes.size() && bytes[cut] != '\r' && !IsContinuationByte(bytes[cut]);
    };
    for (qsizetype cut = row; cut > row * 3 / 4; --cut) {
        if ((bytes[cut - 1] == '>' || bytes[cut] == ' ') && usable(cut))
            return cut;
    }
    qsizetype cut = row;
    while (cut > 1 && !usable(cut))
        --cut;
    return cut;
}

} // namespace corvel
