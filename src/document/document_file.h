// Reading a document file and writing it back, whole and safely.
//
// Reading takes regular files only (a folder, a FIFO or a device would hang
// or make no sense), tells the file's encoding and line-break style, and hands
// the document bytes (UTF-8, CR LF) to a sink in pieces that end at line
// breaks (or, in a line longer than a piece, at a character boundary that does
// not split a CR LF), so a large file is never held twice.
//
// Writing goes through WriteFileSafely (safe_write.h): the old file stays
// whole until the new text is on disk, a symbolic link keeps pointing at its
// file, and the file keeps its owner, group, mode, extended attributes and
// other hard-linked names. Only regular files are written.
#pragma once

#include "document/file_codec.h"
#include "document/safe_write.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

namespace corvel {

struct ReadResult {
    bool ok = false;
    QString error;        // why the file could not be read, for the user
    bool stopped = false; // the progress asked to stop (error is empty)
    FileFormat format;    // the file's own encoding and line breaks
};

// Reads `path` and feeds its document bytes to `sink`. `reserve`, when given,
// is told once, before the first piece, how many bytes to expect and the
// file's format; when it answers false the reading stops there (`stopped`). `progress`, when given, is told after each
// piece how many of how many units are done (the file is read twice: twice its size); when it answers false the reading
// stops and the result is `stopped`.
using ReadProgress = std::function<bool(qint64 done, qint64 total)>;
ReadResult ReadDocumentFile(const QString& path, const std::function<void(QByteArrayView)>& sink,
                            const std::function<bool(qint64, const FileFormat&)>& reserve = {},
                            const ReadProgress& progress = {});

// Where to end a piece of at most `most` bytes taken from the start of
// `bytes` (all of them when they are no more): after its last LF, or, in a
// line longer than that, at a character boundary that does not part a CR
// from its LF. 0 when there is no such place.
qsizetype LoadPieceEnd(QByteArrayView bytes, qsizetype most);

// Writes `documentBytes` (UTF-8, CR LF) followed by one line break to `path`
// in `format`. A character the encoding cannot hold gives Unencodable and
// writes nothing.
WriteResult WriteDocumentFile(const QString& path, QByteArrayView documentBytes, FileFormat format);

} // namespace corvel
