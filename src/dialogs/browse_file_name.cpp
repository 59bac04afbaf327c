/*
 * Asks the platform services for a file to open and reduces the picked path to its bare name,
 * keeping the path's folder for the next Browse.
 */
#include "dialogs/browse_file_name.h"

#include "document/file_paths.h"
#include "platform/services.h"

namespace corvel {

std::optional<QString> BrowseForFileName(Services& services, const QString& filter, const QString& pattern,
                                         QString& rememberedFolder)
{
    FileDialogRequest request;
    request.filter = filter;
    request.initialFolder = rememberedFolder;
    request.fileName = pattern;
    const std::optional<QString> path = services.openFileName(request);
    if (!path || path->isEmpty())
        return std::nullopt;
    // A path with no "/" gives -1 here, so mid(0) returns the whole path and the remembered folder
    // is left as it was.
    const qsizetype slash = path->lastIndexOf(u'/');
    if (slash >= 0)
        rememberedFolder = FolderOfPath(*path);
    return path->mid(slash + 1);
}

} // namespace corvel
