// The Browse routine of the link, image and background dialogs.
#pragma once

#include <QString>

#include <optional>

namespace corvel {

class Services;

// Shows the file-open dialog with `filter` and `pattern` in its file-name
// field, starting in `rememberedFolder` when that is set. On a pick, gives the
// picked file's bare name (its case kept) for the caller's box and makes its
// folder the remembered one ("/" for a file in the root). On cancel, gives
// nothing and changes nothing.
std::optional<QString> BrowseForFileName(Services& services, const QString& filter, const QString& pattern,
                                         QString& rememberedFolder);

// The file-open filters of the callers.
inline const QString kLinkFileFilter = QStringLiteral("HTML(*.htm*)|*.htm*|All Files(*.*)|*.*");
inline const QString kLinkFilePattern = QStringLiteral("*.*");
inline const QString kImageFileFilter = QStringLiteral("GIF(*.gif)|*.gif|JPEG(*.jpg)|*.jpg");
inline const QString kImageFilePattern = QStringLiteral("*.gif;*.jpg");

} // namespace corvel
