/*
 * Reorders the recent-file list in place.
 */
#include "document/recent_files.h"

namespace corvel {

void UpdateRecentFiles(QStringList& list, const QString& name)
{
    if (list.isEmpty())
        return;
    qsizetype p = list.indexOf(name);
    if (p < 0)
        p = list.size() - 1;
    // Shifting down overwrites slot p; names below p stay where they are.
    for (qsizetype j = p - 1; j >= 0; --j)
        list[j + 1] = list[j];
    list[0] = name;
}

} // namespace corvel
