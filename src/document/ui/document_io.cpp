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

// Text already in memory goes into a control in pieces of this size, so a
// long one can show its progress.
constexpr qsizetype kLoadPieceBytes = 1 << 20;

using Sink = std::function<void(QByteArrayView)>;
using Reserve = std::function<bool(qint64, const FileFormat&)>;

ReadResult ReadInto(const QString& path, const Sink& sink, const Reserve& reserve, const ReadProgress& progress)
{
    if (QtCanName(path))
        return ReadDocumentFile(path, sink, reserve, progress);
    // Opened by its bytes (without waiting, should it be a FIFO), then read
    // through the descriptor's link, which the reader checks like any path.
    const Descriptor fd(::open(NativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        ReadResult failed;
        failed.error = SystemError(errno);
        return failed;
    }
    return ReadDocumentFile(DescriptorPath(fd.get()), sink, reserve, progress);
}

// A file of mixed line breaks keeps its lone LFs, so its long lines cannot
// be cut into rows ending in one.
bool Prepare(ScintillaTextControl& text, qint64 bytes, const FileFormat& format,
             const std::function<bool()>& whileWaiting = {})
{
    text.allowSoftBreaks(!format.mixedLineBreaks);
    return text.reserveLoad(bytes, whileWaiting);
}

} // namespace

ReadResult LoadDocument(const QString& path, ScintillaTextControl& text, const ReadProgress& progress)
{
    // While room is made for the text the progress stays where the first
    // reading left it, and goes on being reported (and Cancel looked at).
    qint64 lastDone = 0;
    qint64 lastTotal = 0;
    ReadProgress noted;
    std::function<bool()> whileWaiting;
    if (progress) {
        noted = [&](qint64 done, qint64 total) {
            lastDone = done;
            lastTotal = total;
            return progress(done, total);
        };
        whileWaiting = [&] { return progress(lastDone, lastTotal); };
    }
    text.beginLoad();
    const ReadResult r = ReadInto(
        path, [&text](QByteArrayView piece) { text.appendLoad(piece); },
        [&](qint64 bytes, const FileFormat& format) { return Prepare(text, bytes, format, whileWaiting); }, noted);
    if (!r.ok)
        text.beginLoad(); // a read that failed part way leaves nothing behind
    text.endLoad();
    if (r.ok && r.format.mixedLineBreaks)
        text.keepFileLineBreaks(r.format.lineBreaks);
    return r;
}

ReadResult ReloadDocument(const QString& path, ScintillaTextControl& text)
{
    QByteArray bytes;
    const ReadResult r = ReadInto(
        path, [&bytes](QByteArrayView piece) { bytes.append(piece); },
        [&bytes](qint64 size, const FileFormat&) {
            bytes.reserve(qsizetype(size));
            return true;
        },
        {});
    if (r.ok)
        LoadDocumentBytes(text, bytes, r.format);
    return r;
}

bool LoadDocumentBytes(ScintillaTextControl& text, QByteArrayView bytes, const FileFormat& format,
                       const ReadProgress& progress)
{
    const qint64 total = bytes.size();
    qint64 done = 0;
    std::function<bool()> whileWaiting;
    if (progress)
        whileWaiting = [&] { return progress(done, total); };
    text.beginLoad();
    bool goOn = Prepare(text, total, format, whileWaiting);
    for (QByteArrayView rest = bytes; goOn && !rest.isEmpty();) {
        const qsizetype end = LoadPieceEnd(rest, kLoadPieceBytes);
        const QByteArrayView piece = rest.first(end > 0 ? end : rest.size());
        text.appendLoad(piece);
        rest = rest.sliced(piece.size());
        done += piece.size();
        goOn = !progress || progress(done, total);
    }
    if (!goOn)
        text.beginLoad(); // nothing of a stopped load is left
    text.endLoad();
    if (goOn && format.mixedLineBreaks)
        text.keepFileLineBreaks(format.lineBreaks);
    return goOn;
}

WriteResult SaveDocumentText(const QString& path, const ScintillaTextControl& text, FileFormat format)
{
    // The writer names files by their bytes, so names that are not UTF-8 get
    // the same care as any other.
    return WriteDocumentFile(path, text.savedUtf8View(), format);
}

} // namespace corvel
