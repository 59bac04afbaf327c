// Writing a file so that a failure or a crash never leaves it half written,
// and so that what the file is survives the write: its owner, group, mode,
// extended attributes, its other hard-linked names and the symbolic link that
// names it.
//
// One of two ways, chosen per file:
//
// - Replacing (the usual way). The new bytes go to a temporary file in the
//   target's folder: an unnamed one where the file system offers them, else a
//   hidden ".NAME.corvel-save-HOST-PID-XXXXXX". It gets the old file's owner,
//   group, extended attributes and mode, is synced to disk and only then
//   renamed over the target, so until that moment the old file is whole.
// - In place, where a rename would change what the file is: the file has more
//   than one hard link, its folder takes no new file, or the temporary file
//   cannot be given the old owner, group or attributes. A backup copy of the
//   old bytes is written and synced first (beside the file, else in the
//   per-user folder), then the file is overwritten, cut to length and synced.
//   A failure puts the old bytes back from the copy. The copy is removed once
//   the file is safe on disk; it is kept only when the old bytes could not be
//   put back, and the error then says where it is.
//
// A write counts as done only once the data reached the disk: a failed sync
// is a failed write. Only a regular file, or a symbolic link to one, is
// written; nothing here opens a FIFO, a device or a socket, and a loop of
// links is refused. Each write also removes the editor's own leftover
// temporary files from that folder (those of a process that is gone, or that
// nothing has touched for ten minutes).
#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

namespace corvel {

enum class WriteStatus {
    Ok,
    Unencodable,   // the bytes could not be produced (a character the file's encoding cannot hold); nothing written
    DeviceFailure, // the device failed, is full or refused the size; the old file is whole
    PathFailure,   // the path cannot be written (no such folder, no access, bad name)
    NotAFile,      // the path names a folder, FIFO, device or socket, or a loop of links; never written
};

struct WriteResult {
    WriteStatus status = WriteStatus::Ok;
    QString error; // the system's description of the failure, for the user
    bool ok() const { return status == WriteStatus::Ok; }
};

enum class SaveTargetKind {
    Missing,  // nothing there (or a link to nothing): a write makes a new file
    Regular,  // a regular file, perhaps reached through symbolic links
    NotAFile, // a folder, FIFO, device or socket: never written
    LinkLoop, // symbolic links that never reach a file: never written
    Unknown,  // cannot be looked at (no access on the way, not a folder): the write tells
};

struct SaveTarget {
    QString path; // the file a write changes: symbolic links followed
    SaveTargetKind kind = SaveTargetKind::Unknown;
    QString refusal; // NotAFile and LinkLoop: why nothing is written there ("It is a named pipe ...")
};

// What a write to `path` would change, found with lstat/stat and readlink
// only: nothing is opened.
SaveTarget InspectSaveTarget(const QString& path);

// Takes the next piece of the file; false when it could not be written (the
// producer then stops).
using PieceSink = std::function<bool(QByteArrayView)>;
// Produces the whole file, in order, into the sink; false when it stops early.
// It may be called more than once (writing in place counts the bytes first).
using ByteSource = std::function<bool(const PieceSink&)>;

// Writes what `source` produces to `path` as described above.
WriteResult WriteFileSafely(const QString& path, const ByteSource& source);

// The folder for backup copies when a file's own folder takes no new file.
QString PerUserBackupFolder();

// Seams for tests.
// The call that flushes a written file, or a folder, to disk: 0, or -1 with
// errno set. fsync unless replaced; gives back the one it replaces.
using SyncFunction = std::function<int(int fd)>;
SyncFunction SetSyncFunction(SyncFunction sync);
// Whether unnamed temporary files (O_TMPFILE) may be used; when not, every
// temporary file has a name, as on file systems without them.
void AllowUnnamedTemporaryFiles(bool allow);

} // namespace corvel
