// Telling whether a document's file was changed on disk by another program,
// and what the editor does about it.
//
// A file is known by a stamp taken when the editor last read or wrote it:
// whether it exists, its size, its modification time and its device and
// inode. Another program may write the file in place (size or time change),
// replace it by renaming a new file over it (another inode), or delete it.
// The editor's own saves take a new stamp, so they are never reported.
#pragma once

#include <QString>
#include <QtGlobal>

namespace corvel {

struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0; // modification time, nanoseconds since the epoch
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && size == o.size && modifiedNs == o.modifiedNs && device == o.device
               && inode == o.inode;
    }
    bool operator!=(const FileStamp& o) const { return !(*this == o); }
};

// The stamp of the file `path` names (symbolic links followed); a path that
// names nothing gives a stamp that does not exist. Paths keep every byte
// (platform/native_path.h).
FileStamp StampOfFile(const QString& path);

enum class DiskChange {
    None,     // as the editor last read or wrote it
    Modified, // written in place, or made where there was nothing
    Replaced, // another file now has the name (a save by renaming)
    Deleted,  // nothing has the name any more
};

DiskChange CompareStamps(const FileStamp& known, const FileStamp& now);

enum class DiskAction {
    Nothing,
    OfferReload,            // the document has no unsaved changes: reload, Yes or No
    OfferReloadLosingEdits, // reloading would throw the unsaved changes away: reload or keep the editor's text
    KeepAsChanged,          // the file is gone: the document counts as changed so it is not lost on close
};

DiskAction DecideOnDiskChange(DiskChange change, bool documentChanged);

} // namespace corvel
