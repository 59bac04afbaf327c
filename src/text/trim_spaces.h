// Spaces removed at both ends of a text: only the space character, so tabs
// and line breaks count as content.
#pragma once

#include <QStringView>

namespace corvel {

inline QStringView TrimSpaces(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.mid(start, end - start);
}

} // namespace corvel
