#include "document/safe_write.h"

#include "platform/native_path.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace corvel {

namespace {

// How many symbolic links a path may pass through, as the kernel allows.
constexpr int kMaxLinkHops = 40;
// A leftover temporary file nothing has written to for this long is dead
// whoever made it.
constexpr int kLeftoverSeconds = 10 * 60;
// File names are cut to this many bytes before the tags are added, so that
// the temporary and backup names stay within the 255 bytes a name may have.
constexpr qsizetype kNameBytes = 160;
constexpr qsizetype kCopyChunk = 1 << 20;

const char kSaveTag[] = ".corvel-save-";
const char kBackupTag[] = ".corvel-backup-";

SyncFunction& CurrentSync()
{
    static SyncFunction sync = [](int fd) { return ::fsync(fd); };
    return sync;
}

bool g_unnamedAllowed = true;

int SyncNow(int fd)
{
    return CurrentSync()(fd);
}

QString SystemError(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

// Failures that say the device, not the path, is at fault.
WriteStatus StatusFor(int err)
{
    switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EIO:
    case EROFS:
    case ENOMEM:
        return WriteStatus::DeviceFailure;
    default:
        return WriteStatus::PathFailure;
    }
}

WriteResult Failure(WriteStatus status, int err)
{
    return {status, SystemError(err)};
}

// A file descriptor closed when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now; false (errno set) when the close reports a failure, as
    // network file systems do for writes they could not complete.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0 || errno == EINTR;
    }

private:
    int fd_;
};

QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

QByteArray NameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

QByteArray Join(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QString KindText(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("It is a folder, not a file.");
    if (S_ISFIFO(mode))
        return QStringLiteral("It is a named pipe (FIFO), not a regular file.");
    if (S_ISCHR(mode))
        return QStringLiteral("It is a character device, not a regular file.");
    if (S_ISBLK(mode))
        return QStringLiteral("It is a block device, not a regular file.");
    if (S_ISSOCK(mode))
        return QStringLiteral("It is a socket, not a regular file.");
    return QStringLiteral("It is not a regular file.");
}

QString LoopText()
{
    return QStringLiteral("Its symbolic links lead round in a loop and never reach a file.");
}

// --- Names of the editor's own files ---------------------------------------

// Eight hex digits standing for this machine, so that a leftover made by a
// process of another machine (a shared network folder) is never taken for
// one of a gone local process.
QByteArray HostTag()
{
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    quint32 hash = 2166136261u;
    for (const char* p = name; *p; ++p) {
        hash ^= quint8(*p);
        hash *= 16777619u;
    }
    return QByteArray::number(hash, 16).rightJustified(8, '0');
}

QByteArray RandomSuffix()
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(6, Qt::Uninitialized);
    for (char& c : suffix)
        c = kChars[QRandomGenerator::global()->bounded(int(sizeof kChars - 1))];
    return suffix;
}

// "[.]NAME<tag>HOST-PID-XXXXXX", NAME cut at a character boundary.
QByteArray OwnName(QByteArray fileName, const char* tag, bool hidden)
{
    if (fileName.size() > kNameBytes) {
        qsizetype cut = kNameBytes;
        while (cut > 0 && (quint8(fileName[cut]) & 0xC0) == 0x80)
            --cut;
        fileName.truncate(cut);
    }
    return (hidden ? QByteArray(".") : QByteArray()) + fileName + tag + HostTag() + '-'
           + QByteArray::number(qint64(::getpid())) + '-' + RandomSuffix();
}

// Reads ".NAME.corvel-save-HOST-PID-XXXXXX"; false for any other name.
bool ParseTemporaryName(const QByteArray& name, QByteArray& host, qint64& pid)
{
    if (!name.startsWith('.'))
        return false;
    const qsizetype at = name.lastIndexOf(kSaveTag);
    if (at < 2)
        return false;
    const QList<QByteArray> parts = name.mid(at + qsizetype(sizeof kSaveTag - 1)).split('-');
    if (parts.size() != 3 || parts[0].size() != 8 || parts[2].size() != 6)
        return false;
    auto all = [](const QByteArray& s, auto pred) { return std::all_of(s.begin(), s.end(), pred); };
    if (!all(parts[0], [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
        return false;
    if (!all(parts[2], [](char c) { return std::isalnum(quint8(c)) != 0; }))
        return false;
    bool ok = false;
    pid = parts[1].toLongLong(&ok);
    if (!ok || pid <= 0 || pid > INT_MAX || !all(parts[1], [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    host = parts[0];
    return true;
}

// Removes the temporary files this editor left in `folder` when it was
// killed during a save: regular files of its own naming (and of this user,
// unless root) whose process on this machine is gone, or that nothing has
// written to for kLeftoverSeconds. Nothing else is touched.
void RemoveLeftoverTemporaries(const QByteArray& folder)
{
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    const QByteArray host = HostTag();
    const uid_t me = ::geteuid();
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] != '.' || !std::strstr(entry->d_name, kSaveTag))
            continue;
        const QByteArray name(entry->d_name);
        QByteArray itsHost;
        qint64 pid = 0;
        if (!ParseTemporaryName(name, itsHost, pid))
            continue;
        struct stat st;
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (me != 0 && st.st_uid != me)
            continue;
        const bool gone = itsHost == host && pid != ::getpid() && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
        const bool stale = now - st.st_mtime > kLeftoverSeconds;
        if (gone || stale)
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

// Makes a new file of the editor's own naming in `folder`; -1 with errno set.
int CreateOwnFile(const QByteArray& folder, const QByteArray& fileName, const char* tag, bool hidden, int flags,
                  mode_t mode, QByteArray& path)
{
    for (int tries = 0; tries < 100; ++tries) {
        path = Join(folder, OwnName(fileName, tag, hidden));
        const int fd = ::open(path.constData(), flags | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// --- Writing ----------------------------------------------------------------

// Writes all of `bytes`; false with errno set. A short write is carried on,
// so the failure it stands for (a full device, the size limit) gives its
// errno on the next call.
bool WriteAll(int fd, QByteArrayView bytes)
{
    const char* p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(std::min<qsizetype>(left, qsizetype(1) << 30)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// Runs `source` into `fd`: Ok, Unencodable, or DeviceFailure with `err`.
WriteStatus Produce(const ByteSource& source, int fd, int& err)
{
    err = 0;
    const bool complete = source([&](QByteArrayView piece) {
        if (WriteAll(fd, piece))
            return true;
        err = errno;
        return false;
    });
    if (err != 0)
        return WriteStatus::DeviceFailure;
    return complete ? WriteStatus::Ok : WriteStatus::Unencodable;
}

bool CopyAll(int from, int to, int& err)
{
    QByteArray buffer(kCopyChunk, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(from, buffer.data(), size_t(buffer.size()));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            return false;
        }
        if (n == 0)
            return true;
        if (!WriteAll(to, QByteArrayView(buffer.constData(), n))) {
            err = errno;
            return false;
        }
    }
}

// The NUL-separated list of extended attribute names of `path` or `fd`.
QByteArray AttributeNames(const QByteArray& path, int fd)
{
    for (int tries = 0; tries < 5; ++tries) {
        const ssize_t size = fd >= 0 ? ::flistxattr(fd, nullptr, 0) : ::listxattr(path.constData(), nullptr, 0);
        if (size <= 0)
            return QByteArray();
        QByteArray names(size, Qt::Uninitialized);
        const ssize_t got = fd >= 0 ? ::flistxattr(fd, names.data(), size_t(size))
                                    : ::listxattr(path.constData(), names.data(), size_t(size));
        if (got >= 0) {
            names.truncate(got);
            return names;
        }
        if (errno != ERANGE)
            return QByteArray();
    }
    return QByteArray();
}

QList<QByteArray> SplitNames(const QByteArray& names)
{
    QList<QByteArray> list = names.split('\0');
    list.removeAll(QByteArray());
    return list;
}

// Attributes whose loss changes what the file is for its user: the user's
// own and the access lists. Those of the privileged namespaces (security.,
// trusted.) are copied where the process may, and otherwise left to the system.
bool MustKeep(const QByteArray& name)
{
    return name.startsWith("user.") || name.startsWith("system.posix_acl_");
}

// Gives the file `fd` the extended attributes of the file at `path`, and
// takes away those it has of its own (an access list inherited from the
// folder). False when one that must be kept could not be.
bool CopyAttributes(int fd, const QByteArray& path)
{
    const QList<QByteArray> names = SplitNames(AttributeNames(path, -1));
    for (const QByteArray& name : names) {
        QByteArray value;
        ssize_t size = -1;
        for (int tries = 0; tries < 5; ++tries) {
            size = ::getxattr(path.constData(), name.constData(), nullptr, 0);
            if (size < 0)
                break;
            value.resize(size);
            size = ::getxattr(path.constData(), name.constData(), value.data(), size_t(value.size()));
            if (size >= 0 || errno != ERANGE)
                break;
        }
        if (size < 0 || ::fsetxattr(fd, name.constData(), value.constData(), size_t(size), 0) != 0) {
            if (MustKeep(name))
                return false;
        }
    }
    for (const QByteArray& own : SplitNames(AttributeNames(QByteArray(), fd)))
        if (!names.contains(own) && ::fremovexattr(fd, own.constData()) != 0 && MustKeep(own))
            return false;
    return true;
}

// Gives the new file `fd` the owner, group, extended attributes and mode of
// `old`, the file at `path`. False when one of them cannot be had (the
// process may not give a file away), so that the caller writes in place.
// Called again after the bytes are written, since writing clears the
// set-user-ID and set-group-ID bits and file capabilities.
bool KeepMetadata(int fd, const QByteArray& path, const struct stat& old)
{
    struct stat now;
    if (::fstat(fd, &now) != 0)
        return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    if (!CopyAttributes(fd, path))
        return false;
    // After the owner: a change of owner clears the set-ID bits.
    if (::fchmod(fd, old.st_mode & 07777) != 0 || ::fstat(fd, &now) != 0)
        return false;
    return now.st_uid == old.st_uid && now.st_gid == old.st_gid && (now.st_mode & 07777) == (old.st_mode & 07777);
}

bool ProcFdAvailable()
{
    return ::access("/proc/self/fd", X_OK) == 0;
}

// A temporary file in `folder` for the file named `fileName`: unnamed where
// the file system allows (nothing is left behind if the program dies), else
// named. `path` is its name, empty while it has none; -1 with errno set.
int CreateTemporary(const QByteArray& folder, const QByteArray& fileName, mode_t mode, QByteArray& path)
{
    path.clear();
    if (g_unnamedAllowed && ProcFdAvailable()) {
        const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0)
            return fd;
    }
    return CreateOwnFile(folder, fileName, kSaveTag, true, O_WRONLY, mode, path);
}

// Links the unnamed temporary file `fd` into `folder` under a name of the
// editor's own; false with errno set.
bool NameTemporary(int fd, const QByteArray& folder, const QByteArray& fileName, QByteArray& path)
{
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    for (int tries = 0; tries < 100; ++tries) {
        path = Join(folder, OwnName(fileName, kSaveTag, true));
        if (::linkat(AT_FDCWD, proc.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    path.clear();
    return false;
}

// Syncs the folder, so that a rename in it reaches the disk too.
bool SyncFolder(const QByteArray& folder, int& err)
{
    Fd dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that may be written to but not read cannot be synced.
    if (!dir.valid())
        return true;
    if (SyncNow(dir.get()) == 0 || errno == EINVAL)
        return true;
    err = errno;
    return false;
}

bool SameFile(int fd, const struct stat& old)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == old.st_dev && st.st_ino == old.st_ino;
}

// A backup copy of the file `in` (named `fileName`, in `folder`): beside it,
// else in the per-user folder. -1 with errno set.
int CreateBackup(const QByteArray& folder, const QByteArray& fileName, QByteArray& path)
{
    const int fd = CreateOwnFile(folder, fileName, kBackupTag, true, O_RDWR, 0600, path);
    if (fd >= 0 || (errno != EACCES && errno != EPERM && errno != EROFS))
        return fd;
    const QString own = PerUserBackupFolder();
    if (!QDir().mkpath(own)) {
        errno = EACCES;
        return -1;
    }
    return CreateOwnFile(QFile::encodeName(own), fileName, kBackupTag, false, O_RDWR, 0600, path);
}

// Puts the bytes of `backup` back into `out` as they were.
bool Restore(int out, int backup, off_t size)
{
    int err = 0;
    return ::lseek(out, 0, SEEK_SET) == 0 && ::lseek(backup, 0, SEEK_SET) == 0 && CopyAll(backup, out, err)
           && ::ftruncate(out, size) == 0 && SyncNow(out) == 0;
}

WriteResult WriteInPlace(const QByteArray& file, const QByteArray& folder, const struct stat& old,
                         const ByteSource& source)
{
    // The new bytes are counted, and shown to exist, before anything is touched.
    qint64 size = 0;
    if (!source([&size](QByteArrayView piece) {
            size += piece.size();
            return true;
        }))
        return {WriteStatus::Unencodable, QString()};

    auto noBackup = [](int err) {
        return WriteResult{WriteStatus::DeviceFailure,
                           QStringLiteral("No backup copy of the file could be made, so it was not "
                                          "overwritten.\r\n%1")
                               .arg(SystemError(err))};
    };
    Fd in(::open(file.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!in.valid())
        return noBackup(errno);
    if (!SameFile(in.get(), old))
        return noBackup(EAGAIN);
    QByteArray backupPath;
    Fd backup(CreateBackup(folder, NameOf(file), backupPath));
    if (!backup.valid())
        return noBackup(errno);
    auto dropBackup = [&] {
        backup.close();
        ::unlink(backupPath.constData());
    };
    int err = 0;
    bool copied = CopyAll(in.get(), backup.get(), err);
    if (copied && SyncNow(backup.get()) != 0) {
        err = errno;
        copied = false;
    }
    if (!copied) {
        dropBackup();
        return noBackup(err);
    }

    Fd out(::open(file.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (!out.valid() || !SameFile(out.get(), old)) {
        err = out.valid() ? EAGAIN : errno;
        dropBackup();
        return Failure(StatusFor(err), err);
    }
    // Room for a longer file is asked for first: a full device then fails
    // before a byte is overwritten.
    if (size > old.st_size && ::fallocate(out.get(), FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP
        && errno != ENOSYS) {
        err = errno;
        dropBackup();
        return Failure(WriteStatus::DeviceFailure, err);
    }
    WriteStatus written = Produce(source, out.get(), err);
    if (written == WriteStatus::Ok && (::ftruncate(out.get(), size) != 0 || SyncNow(out.get()) != 0)) {
        err = errno;
        written = WriteStatus::DeviceFailure;
    } else if (written == WriteStatus::Unencodable) {
        err = EIO; // the source gave different bytes the second time
    }
    if (written == WriteStatus::Ok) {
        out.close(); // its data is on disk already
        dropBackup();
        return {};
    }
    if (Restore(out.get(), backup.get(), old.st_size)) {
        dropBackup();
        return Failure(WriteStatus::DeviceFailure, err);
    }
    return {WriteStatus::DeviceFailure,
            QStringLiteral("%1\r\nThe file could not be put back as it was; its old contents are in %2")
                .arg(SystemError(err), QFile::decodeName(backupPath))};
}

// Writes a temporary file and renames it over `file`; `old` is the file
// there now (null when there is none). Where the temporary file cannot stand
// for the old one, writes in place instead.
WriteResult Replace(const QByteArray& file, const QByteArray& folder, const struct stat* old, const ByteSource& source)
{
    const QByteArray fileName = NameOf(file);
    QByteArray tempPath;
    Fd temp(CreateTemporary(folder, fileName, old ? 0600 : 0666, tempPath));
    if (!temp.valid()) {
        const int err = errno;
        if (old && (err == EACCES || err == EPERM))
            return WriteInPlace(file, folder, *old, source);
        return Failure(StatusFor(err), err);
    }
    auto discard = [&] {
        temp.close();
        if (!tempPath.isEmpty())
            ::unlink(tempPath.constData());
    };
    if (old && !KeepMetadata(temp.get(), file, *old)) {
        discard();
        return WriteInPlace(file, folder, *old, source);
    }
    int err = 0;
    const WriteStatus written = Produce(source, temp.get(), err);
    if (written != WriteStatus::Ok) {
        discard();
        return {written, written == WriteStatus::DeviceFailure ? SystemError(err) : QString()};
    }
    if (old && !KeepMetadata(temp.get(), file, *old)) {
        discard();
        return WriteInPlace(file, folder, *old, source);
    }
    if (SyncNow(temp.get()) != 0 || (tempPath.isEmpty() && !NameTemporary(temp.get(), folder, fileName, tempPath))
        || !temp.close()) {
        err = errno;
        discard();
        return Failure(WriteStatus::DeviceFailure, err);
    }
    if (::rename(tempPath.constData(), file.constData()) != 0) {
        err = errno;
        ::unlink(tempPath.constData());
        return Failure(StatusFor(err), err);
    }
    if (!SyncFolder(folder, err))
        return Failure(WriteStatus::DeviceFailure, err);
    return {};
}

} // namespace

SaveTarget InspectSaveTarget(const QString& path)
{
    // Names go to the system by their bytes, also those that are not UTF-8.
    QByteArray current = NativePath(path);
    if (!current.startsWith('/'))
        current = Join(NativePath(QDir::currentPath()), current);
    SaveTarget target;
    for (int hops = 0; hops <= kMaxLinkHops; ++hops) {
        target.path = PathFromNative(current);
        struct stat st;
        if (::lstat(current.constData(), &st) != 0) {
            const int err = errno;
            target.kind = err == ENOENT  ? SaveTargetKind::Missing
                          : err == ELOOP ? SaveTargetKind::LinkLoop
                                         : SaveTargetKind::Unknown;
            if (target.kind == SaveTargetKind::LinkLoop)
                target.refusal = LoopText();
            return target;
        }
        if (S_ISREG(st.st_mode)) {
            target.kind = SaveTargetKind::Regular;
            return target;
        }
        if (!S_ISLNK(st.st_mode)) {
            target.kind = SaveTargetKind::NotAFile;
            target.refusal = KindText(st.st_mode);
            return target;
        }
        QByteArray link(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlink(current.constData(), link.data(), size_t(link.size()));
        if (n < 0) {
            target.kind = SaveTargetKind::Unknown;
            return target;
        }
        link.truncate(n);
        current = link.startsWith('/') ? link : Join(FolderOf(current), link);
    }
    target.kind = SaveTargetKind::LinkLoop;
    target.refusal = LoopText();
    return target;
}

WriteResult WriteFileSafely(const QString& path, const ByteSource& source)
{
    const SaveTarget target = InspectSaveTarget(path);
    if (target.kind == SaveTargetKind::NotAFile || target.kind == SaveTargetKind::LinkLoop)
        return {WriteStatus::NotAFile, target.refusal};
    const QByteArray file = NativePath(target.path);
    const QByteArray folder = FolderOf(file);
    RemoveLeftoverTemporaries(folder);

    struct stat old;
    if (::stat(file.constData(), &old) != 0) {
        const int err = errno;
        if (err == ENOENT)
            return Replace(file, folder, nullptr, source);
        return Failure(StatusFor(err), err);
    }
    if (!S_ISREG(old.st_mode))
        return {WriteStatus::NotAFile, KindText(old.st_mode)};
    if (::faccessat(AT_FDCWD, file.constData(), W_OK, AT_EACCESS) != 0) {
        const int err = errno;
        return Failure(StatusFor(err), err);
    }
    // A rename would part this name from the file's other names.
    if (old.st_nlink > 1)
        return WriteInPlace(file, folder, old, source);
    return Replace(file, folder, &old, source);
}

QString PerUserBackupFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Corvel/backups");
}

SyncFunction SetSyncFunction(SyncFunction sync)
{
    SyncFunction previous = std::move(CurrentSync());
    CurrentSync() = std::move(sync);
    return previous;
}

void AllowUnnamedTemporaryFiles(bool allow)
{
    g_unnamedAllowed = allow;
}

} // namespace corvel
