#include "markup/modified_caps.h"

#include "document/text_control.h"
#include "markup/selection_gate.h"

namespace corvel {

namespace {

// Length of the character at the start of `word`: one code unit, two for a
// surrogate pair, plus the combining marks that belong to it.
qsizetype FirstCharacterLength(QStringView word)
{
    if (word.isEmpty())
        return 0;
    qsizetype n = 1;
    if (word.size() > 1 && word[0].isHighSurrogate() && word[1].isLowSurrogate())
        n = 2;
    while (n < word.size()) {
        char32_t c = word[n].unicode();
        qsizetype width = 1;
        if (word[n].isHighSurrogate() && n + 1 < word.size() && word[n + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(word[n], word[n + 1]);
            width = 2;
        }
        if (!QChar::isMark(c))
            break;
        n += width;
    }
    return n;
}

} // namespace

QString ModifiedCapsText(QStringView selected, int index)
{
    if (index < 0 || index >= kModifiedCapsSizes)
        return QString();
    const QString big = QStringLiteral("<FONT SIZE=%1>").arg(index + 5);
    const QString small = QStringLiteral("<FONT SIZE=%1>").arg(index + 4);
    const QStringView close = u"</FONT></FONT> ";

    const QString upper = selected.toString().toUpper();
    const QStringView r(upper);
    // Room for every group at once: one per space at the most, plus the last.
    QString out;
    out.reserve(upper.size() + (r.count(u' ') + 1) * (big.size() + small.size() + close.size()));

    // [pos, end) is what is left of the text. Each word is found once and
    // the ends are trimmed in place, so the whole costs one pass.
    qsizetype pos = 0;
    qsizetype end = r.size();
    while (pos < end) {
        QStringView word;
        const qsizetype space = r.mid(pos, end - pos).indexOf(u' ');
        if (space < 0) {
            word = r.mid(pos, end - pos);
            pos = end;
        } else {
            word = r.mid(pos, space);
            pos += space;
            while (pos < end && r[pos] == u' ')
                ++pos;
            while (end > pos && r[end - 1] == u' ')
                --end;
        }
        const qsizetype first = FirstCharacterLength(word);
        out.append(big).append(word.left(first)).append(small).append(word.mid(first)).append(close);
    }
    return out;
}

void ModifiedCaps(Services& services, TextControl* text, int index)
{
    if (!SelectionGate(services, text))
        return;
    text->setSelText(ModifiedCapsText(text->selText(), index));
}

} // namespace corvel
