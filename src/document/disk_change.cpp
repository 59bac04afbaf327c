/*
 * Takes stamps of files through stat, compares an old stamp with a new one to name the kind of
 * change, and maps that kind of change, together with whether the document has unsaved edits, to
 * what the editor does.
 */
#include "document/disk_change.h"

#include "platform/native_path.h"

#include <sys/stat.h>

namespace corvel {

FileStamp StampOfFile(const QString& path)
{
    FileStamp s;
    struct stat st;
    // An empty path or a stat failure gives a default stamp that does not exist.
    if (path.isEmpty() || ::stat(NativePath(path).constData(), &st) != 0)
        return s;
    s.exists = true;
    s.size = st.st_size;
    // The time is kept in whole nanoseconds; for instance 2 seconds and 5 nanoseconds give
    // 2000000005.
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    return s;
}

DiskChange CompareStamps(const FileStamp& known, const FileStamp& now)
{
    if (known == now)
        return DiskChange::None;
    if (!now.exists)
        return DiskChange::Deleted;
    // Only a file that existed before and now has another device or inode counts as replaced; a
    // file that appears where there was none counts as modified.
    if (known.exists && (known.device != now.device || known.inode != now.inode))
        return DiskChange::Replaced;
    return DiskChange::Modified;
}

DiskAction DecideOnDiskChange(DiskChange change, bool documentChanged)
{
    switch (change) {
    case DiskChange::None:
        return DiskAction::Nothing;
    case DiskChange::Modified:
    case DiskChange::Replaced:
        return documentChanged ? DiskAction::OfferReloadLosingEdits : DiskAction::OfferReload;
    case DiskChange::Deleted:
        return DiskAction::KeepAsChanged;
    }
    // Reached only by a value outside the listed enumerators.
    return DiskAction::Nothing;
}

} // namespace corvel
