#include "document/document_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace corvel {

namespace {

constexpr qsizetype kChunk = 1 << 20;

QString SystemError(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

// Reads the whole file in chunks, calling `each` for every chunk, until the
// end or until `each` answers false.
bool ForEachChunk(QFile& file, const std::function<bool(QByteArrayView)>& each, QString& error)
{
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(buffer.data(), buffer.size());
        if (n < 0) {
            error = file.errorString();
            return false;
        }
        if (n == 0)
            return true;
        if (!each(QByteArrayView(buffer.constData(), n)))
            return false;
    }
}

} // namespace

ReadResult ReadDocumentFile(const QString& path, const std::function<void(QByteArrayView)>& sink,
                            const std::function<bool(qint64, const FileFormat&)>& reserve, const ReadProgress& progress)
{
    ReadResult result;
    struct stat st;
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &st) != 0) {
        result.error = SystemError(errno);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.error = S_ISDIR(st.st_mode) ? QStringLiteral("It is a folder, not a file.")
                                           : QStringLiteral("It is not a regular file.");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result.error = file.errorString();
        return result;
    }

    const qint64 total = 2 * qint64(st.st_size);
    qint64 done = 0;
    auto goOn = [&](qint64 n) {
        done += n;
        if (!progress || progress(done, total))
            return true;
        result.stopped = true;
        return false;
    };

    // First pass: the encoding and line-break style.
    FormatDetector detector;
    if (!ForEachChunk(
            file,
            [&](QByteArrayView chunk) {
                detector.feed(chunk);
                return goOn(chunk.size());
            },
            result.error))
        return result;
    result.format = detector.result();
    if (reserve && !reserve(detector.documentSize(qint64(st.st_size)), result.format)) {
        result.stopped = true;
        return result;
    }

    // Second pass: hand over the document bytes in pieces ending at a line
    // break, so no piece splits a character or a CR LF pair.
    if (!file.seek(0)) {
        result.error = file.errorString();
        return result;
    }
    DocumentDecoder decoder(result.format);
    QByteArray pending;
    auto flushComplete = [&] {
        qsizetype cut = pending.lastIndexOf('\n') + 1;
        if (cut == 0) {
            // One line longer than a piece (its last byte is kept back, to
            // see what follows it).
            cut = LoadPieceEnd(pending, pending.size() - 1);
            if (cut == 0)
                return;
        }
        sink(QByteArrayView(pending.constData(), cut));
        pending.remove(0, cut);
    };
    if (!ForEachChunk(
            file,
            [&](QByteArrayView chunk) {
                decoder.feed(chunk, pending);
                if (pending.size() >= kChunk)
                    flushComplete();
                return goOn(chunk.size());
            },
            result.error))
        return result;
    decoder.finish(pending);
    if (!pending.isEmpty())
        sink(pending);
    result.ok = true;
    return result;
}

qsizetype LoadPieceEnd(QByteArrayView bytes, qsizetype most)
{
    if (bytes.size() <= most)
        return bytes.size();
    const qsizetype lf = bytes.first(most).lastIndexOf('\n');
    if (lf >= 0)
        return lf + 1;
    qsizetype cut = most;
    while (cut > 0 && ((uchar(bytes[cut]) & 0xC0) == 0x80 || bytes[cut - 1] == '\r'))
        --cut;
    return cut;
}

WriteResult WriteDocumentFile(const QString& path, QByteArrayView documentBytes, FileFormat format)
{
    return WriteFileSafely(path, [&](const PieceSink& put) {
        if (format == kNewDocumentFormat) {
            // The document's own form: written as it is, without a copy.
            return put(documentBytes) && put("\r\n");
        }
        // Encoded piece by piece; a character the encoding cannot hold stops
        // the write before the old file is touched.
        DocumentEncoder encoder(format);
        QByteArray out;
        for (qsizetype at = 0; at <= documentBytes.size(); at += kChunk) {
            const bool last = at + kChunk > documentBytes.size();
            out.clear();
            bool encoded = encoder.feed(documentBytes.sliced(at, std::min(kChunk, documentBytes.size() - at)), out);
            if (encoded && last)
                encoded = encoder.feed("\r\n", out) && encoder.finish(out);
            if (!encoded || !put(out))
                return false;
            if (last)
                break;
        }
        return true;
    });
}

} // namespace corvel
