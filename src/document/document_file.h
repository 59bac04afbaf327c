// Reading a document file and writing it back, whole and safely.
//
// Reading takes regular files only (a folder, a FIFO or a device would hang
// or make no sense), tells the file's encoding and line-break style, and hands
// the document bytes (UTF-8, CR LF) to a sink in pieces that end at line
// breaks, so a large file is never held twice.
//
// Writing is atomic: a temporary file in the target's folder is written,
// flushed and renamed over the target, so the old file stays whole until the
// new one is complete. A symbolic link keeps pointing at its file, which gets
// the new text; the file's permissions are kept.
#pragma once

#include "document/file_codec.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

namespace corvel {

struct ReadResult {
    bool ok = false;
    QString error;      // why the file could not be read, for the user
    FileFormat format;  // the file's own encoding and line breaks
};

// Reads `path` and feeds its document bytes to `sink`. `reserve`, when given,
// is told once, before the first piece, how many bytes to expect.
ReadResult ReadDocumentFile(const QString& path, const std::function<void(QByteArrayView)>& sink,
                            const std::function<void(qint64)>& reserve = {});

enum class WriteStatus {
    Ok,
    Unencodable,    // a character the file's encoding cannot hold; nothing written
    DeviceFailure,  // the device failed or is full; the old file is untouched
    PathFailure,    // the path cannot be written (no such folder, no access, bad name)
};

struct WriteResult {
    WriteStatus status = WriteStatus::Ok;
    QString error; // the system's description of the failure
    bool ok() const { return status == WriteStatus::Ok; }
};

// Writes `documentBytes` (UTF-8, CR LF) followed by one line break to `path`
// in `format`.
WriteResult WriteDocumentFile(const QString& path, QByteArrayView documentBytes, FileFormat format);

// The file a write to `path` really changes: symbolic links followed.
QString ResolveWriteTarget(const QString& path);

} // namespace corvel
