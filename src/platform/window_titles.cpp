#include "platform/window_titles.h"

namespace corvel {

qsizetype PickWindowByTitle(const QStringList& titles, const QString& title)
{
    if (title.isEmpty())
        return -1;
    const qsizetype exact = titles.indexOf(title);
    if (exact >= 0)
        return exact;
    for (qsizetype i = 0; i < titles.size(); ++i)
        if (titles[i].startsWith(title))
            return i;
    return -1;
}

QString EscapeForPosixRegex(const QString& text)
{
    static const QString special = QStringLiteral(".[]{}()\\*+?^$|");
    QString out;
    out.reserve(text.size() * 2);
    for (QChar c : text) {
        if (special.contains(c))
            out += u'\\';
        out += c;
    }
    return out;
}

} // namespace corvel
