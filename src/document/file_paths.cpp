/*
 * Takes a chosen path's folder part, before its last slash.
 */
#include "document/file_paths.h"

namespace corvel {

QString FolderOfPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return QString();
    // A file in the root.
    if (slash == 0)
        return QStringLiteral("/");
    return path.left(slash);
}

} // namespace corvel
