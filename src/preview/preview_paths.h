// Which file a request of the live preview may read. The preview serves the
// document's own text at one address per document and every other path of
// that address from the document's folder; nothing outside that folder is
// ever served, whatever the page asks for.
//
// Resolution is in two steps. ResolvePreviewPath() works on the address
// alone: it refuses ".." and "." segments, empty segments, encoded slashes
// and backslashes, control characters and NUL, so a path that would climb
// out of the folder never becomes a file name. FileInsidePreviewFolder()
// then asks the file system: symbolic links are followed, and a path whose
// real place lies outside the folder (a link to /etc, a linked folder
// elsewhere) is refused too, because a page unpacked from an archive can
// bring such links with it.
#pragma once

#include <QString>

namespace corvel {

struct PreviewTarget {
    enum Kind {
        Document, // the document's own text, as it is in the editor
        File,     // `filePath` in the document's folder
        Refused,  // `reason` says why
    };
    Kind kind = Refused;
    QString filePath;
    QString reason;
};

// `folder` is the document's folder (absolute; empty when there is none),
// `documentName` the document's file name in it, `encodedPath` the path of
// the requested address as it came, percent-encoded, starting with "/".
PreviewTarget ResolvePreviewPath(const QString& folder, const QString& documentName, const QString& encodedPath);

// Whether `filePath` is a regular file whose real place, all links followed,
// lies inside `folder` (itself taken with its links followed).
bool FileInsidePreviewFolder(const QString& folder, const QString& filePath);

} // namespace corvel
