// The rules of the browser preview that do not touch a window: the page the
// preview file holds, the four keystroke elements of the reload setting, the
// browser family told by the program's path, and the message when the
// browser cannot be started.
#pragma once

#include <QString>

#include <array>

namespace corvel {

// The title every preview page carries, so the browser's window can be found.
inline const QString kPreviewTitle = QStringLiteral("TEST");

// The page for `text`: the fixed skeleton for a blank text; the text with
// everything before its first "</TITLE>" (any case) replaced by a head whose
// title is TEST; the text unchanged when it has no "</TITLE>".
QString PreviewPage(const QString& text);

// The four elements of the reload setting (reload and open in the first
// family, reload and open in the other), each trimmed; missing ones are empty
// and anything after the fourth ";" is ignored.
std::array<QString, 4> SplitReloadKeys(const QString& keys);

enum class BrowserFamily { Netscape, Explorer, Unsupported };
BrowserFamily BrowserFamilyOf(const QString& browserPath);

// The preview file: "temp/temp.htm" in the program's folder when that is
// writable (a copy run from where it was built or unpacked), otherwise under
// the per-user cache folder (an installed copy).
QString PreviewFilePath(const QString& appDir, bool appDirWritable, const QString& cacheDir);

// What Browser Setup writes when there is no preview file yet.
inline const QString kEmptyPreviewPage = QStringLiteral("<HTML><HEAD><TITLE>TEST</TITLE></HEAD></BODY></HTML>");

// What the user reads when the browser could not be started.
QString BrowserNotStartedMessage(const QString& browserPath, const QString& previewPath);

} // namespace corvel
