#include "text/line_breaks.h"

namespace corvel {

bool HasLoneLineBreak(const QString& text)
{
    const QChar* p = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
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
    if (!HasLoneLineBreak(text))
        return text;
    QString out;
    out.reserve(text.size() + text.size() / 16 + 16);
    const QChar* p = text.constData();
    const qsizetype n = text.size();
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

} // namespace corvel
