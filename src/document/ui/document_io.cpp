#include "document/ui/document_io.h"

#include "document/ui/scintilla_text_control.h"
#include "platform/native_path.h"

#include <QAtomicInt>
#include <QCoreApplication>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvel {

namespace {

QString SystemError(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

// A file descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// A path Qt's file classes can open that reaches what `fd` has open: the
// process's own link to it.
QString DescriptorPath(int fd)
{
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

ReadResult ReadInto(const QString& path, ScintillaTextControl& text)
{
    if (QtCanName(path)) {
        return ReadDocumentFile(
            path, [&text](QByteArrayView piece) { text.appendLoad(piece); },
            [&text](qint64 bytes) { text.reserveLoad(bytes); });
    }
    // Opened by its bytes (without waiting, should it be a FIFO), then read
    // through the descriptor's link, which the reader checks like any path.
    const Descriptor fd(::open(NativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        ReadResult failed;
        failed.error = SystemError(errno);
        return failed;
    }
    return ReadDocumentFile(
        DescriptorPath(fd.get()), [&text](QByteArrayView piece) { text.appendLoad(piece); },
        [&text](qint64 bytes) { text.reserveLoad(bytes); });
}

// The file a write to the bytes `path` changes: symbolic links followed, as
// the writer follows them for the paths it can name.
QByteArray ResolveNativeLinks(QByteArray path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            break;
        QByteArray target(4096, '\0');
        const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (n <= 0 || n >= target.size())
            break;
        target.truncate(n);
        if (!target.startsWith('/'))
            target = path.left(path.lastIndexOf('/') + 1) + target;
        path = target;
    }
    return path;
}

// A name in the folder that no other save of this program uses.
QByteArray TemporaryName()
{
    static QAtomicInt counter;
    return QByteArray(".corvel-save-") + QByteArray::number(QCoreApplication::applicationPid()) + '-'
           + QByteArray::number(counter.fetchAndAddRelaxed(1)) + ".tmp";
}

// Qt's file classes cannot name the file, but they can name the folder
// through the link the process holds to it. The text is written atomically
// to a new file of a name they can name there, given the old file's mode and
// owner, and then takes the file's place in one rename by its bytes.
WriteResult WriteByBytes(const QString& path, const ScintillaTextControl& text, FileFormat format)
{
    WriteResult result;
    const QByteArray target = ResolveNativeLinks(NativePath(path));
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    const QByteArray name = target.mid(slash + 1);
    const Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) {
        result.status = WriteStatus::PathFailure;
        result.error = SystemError(errno);
        return result;
    }
    const QByteArray temporary = TemporaryName();
    const QString alias = DescriptorPath(dir.get()) + u'/' + QString::fromUtf8(temporary);
    result = WriteDocumentFile(alias, text.utf8View(), format);
    if (!result.ok()) {
        ::unlinkat(dir.get(), temporary.constData(), 0);
        return result;
    }
    struct stat old;
    if (::fstatat(dir.get(), name.constData(), &old, 0) == 0) {
        ::fchmodat(dir.get(), temporary.constData(), old.st_mode & 07777, 0);
        // Only an administrator may give a file away: otherwise the file
        // becomes the saver's, as any new file would.
        [[maybe_unused]] const int owned = ::fchownat(dir.get(), temporary.constData(), old.st_uid, old.st_gid, 0);
    }
    if (::renameat(dir.get(), temporary.constData(), dir.get(), name.constData()) != 0) {
        const int err = errno;
        ::unlinkat(dir.get(), temporary.constData(), 0);
        result.status = (err == ENOSPC || err == EIO || err == EROFS || err == EDQUOT) ? WriteStatus::DeviceFailure
                                                                                       : WriteStatus::PathFailure;
        result.error = SystemError(err);
    }
    return result;
}

} // namespace

ReadResult LoadDocument(const QString& path, ScintillaTextControl& text)
{
    text.beginLoad();
    const ReadResult r = ReadInto(path, text);
    if (!r.ok)
        text.beginLoad(); // a read that failed part way leaves nothing behind
    text.endLoad();
    if (r.ok && r.format.mixedLineBreaks)
        text.keepFileLineBreaks(r.format.lineBreaks);
    return r;
}

WriteResult SaveDocumentText(const QString& path, const ScintillaTextControl& text, FileFormat format)
{
    if (!QtCanName(path))
        return WriteByBytes(path, text, format);
    return WriteDocumentFile(path, text.utf8View(), format);
}

} // namespace corvel
