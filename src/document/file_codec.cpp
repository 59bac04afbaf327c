/*
 * Finds a file's encoding and line-break style, and converts between file bytes and the document's
 * own bytes, which are UTF-8 with CR LF breaks. FormatDetector is fed the file in chunks and keeps
 * counts, UTF-8 progress and a trailing CR between chunks; result and documentSize are asked
 * afterwards. DocumentDecoder and DocumentEncoder are likewise fed chunk by chunk and must end
 * with finish, which writes out a CR or break still held back. When the breaks are mixed they are
 * kept as they are in both directions. DetectFormat, DecodeDocument and EncodeDocument run each of
 * these once over a whole buffer.
 */
#include "document/file_codec.h"

#include <algorithm>
#include <cstring>

namespace corvel {

namespace {

// The UTF-8 byte-order mark; it is compared byte by byte against the head of the file and written
// before encoded output.
const char kBom[] = "\xEF\xBB\xBF";

// Number of bytes at the start of [p, p+n) that are plain ASCII, 8 at a time.
qsizetype AsciiPrefix(const unsigned char* p, qsizetype n)
{
    qsizetype i = 0;
    // A word with any top bit set ends the 8-byte steps; the byte loop then finds the exact place.
    // For instance, with the first high byte at position 9, the word loop passes 8 bytes and the
    // byte loop stops at 9.
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        // memcpy reads the eight bytes without needing aligned memory.
        std::memcpy(&w, p + i, 8);
        if (w & 0x8080808080808080ULL)
            break;
    }
    while (i < n && p[i] < 0x80)
        ++i;
    return i;
}

} // namespace

// ---------------------------------------------------------------------------

void FormatDetector::feed(QByteArrayView chunk)
{
    const auto* p = reinterpret_cast<const unsigned char*>(chunk.data());
    const qsizetype n = chunk.size();
    // The byte-order mark is valid UTF-8 and holds no line break, so it only
    // needs noting; it may arrive split over chunks.
    for (qsizetype i = 0; i < n && head_ < 3; ++i, ++head_)
        if (p[i] != static_cast<unsigned char>(kBom[head_]))
            bomPossible_ = false;
    // Breaks are counted in every chunk, but UTF-8 checking stops for good once the file has
    // proved not to be UTF-8.
    countBreaks(p, n);
    if (validUtf8_)
        validateUtf8(p, n);
}

void FormatDetector::countBreaks(const unsigned char* p, qsizetype n)
{
    const char* text = reinterpret_cast<const char*>(p);
    qsizetype i = 0;
    // A CR that ended the previous chunk is settled by this chunk's first byte: chunks "a\r" and
    // "\nb" count one CR LF, and "a\r" and "b" count one lone CR.
    if (pendingCr_ && n > 0) {
        pendingCr_ = false;
        if (text[0] == '\n') {
            ++crlf_;
            i = 1;
        } else {
            ++cr_;
        }
    }
    while (i < n) {
        // FindLineBreak, as used here, gives the offset of the next CR or LF, or the rest of the
        // length when there is none.
        i += FindLineBreak(text + i, n - i);
        if (i == n)
            break;
        if (text[i] == '\n') {
            ++lf_;
            ++i;
        } else if (i + 1 == n) {
            pendingCr_ = true; // the next piece decides
            ++i;
        } else if (text[i + 1] == '\n') {
            ++crlf_;
            i += 2;
        } else {
            ++cr_;
            ++i;
        }
    }
}

void FormatDetector::validateUtf8(const unsigned char* p, qsizetype n)
{
    qsizetype i = 0;
    while (i < n) {
        // pendingUtf8_ counts the continuation bytes still owed, and lead_ and seen_ keep the lead
        // byte and the progress through its sequence, so a character split between chunks is
        // checked as one.
        if (pendingUtf8_ == 0) {
            i += AsciiPrefix(p + i, n - i);
            if (i == n)
                break;
            const unsigned char c = p[i++];
            lead_ = c;
            seen_ = 0;
            // These are the valid lead bytes for sequences of two, three and four bytes; any other
            // byte that is not ASCII, including a stray continuation byte, makes the file not
            // UTF-8.
            if (c >= 0xC2 && c <= 0xDF)
                pendingUtf8_ = 1;
            else if (c >= 0xE0 && c <= 0xEF)
                pendingUtf8_ = 2;
            else if (c >= 0xF0 && c <= 0xF4)
                pendingUtf8_ = 3;
            else {
                validUtf8_ = false;
                return;
            }
            continue;
        }
        const unsigned char c = p[i++];
        bool ok = (c & 0xC0) == 0x80;
        // Only the byte straight after the lead needs these range checks; the later bytes only
        // need to be continuation bytes.
        if (ok && seen_ == 0) {
            // Second byte: no overlong forms, no surrogates, nothing past U+10FFFF.
            if ((lead_ == 0xE0 && c < 0xA0) || (lead_ == 0xED && c > 0x9F) || (lead_ == 0xF0 && c < 0x90)
                || (lead_ == 0xF4 && c > 0x8F))
                ok = false;
        }
        if (!ok) {
            validUtf8_ = false;
            return;
        }
        ++seen_;
        --pendingUtf8_;
    }
}

FileFormat FormatDetector::result() const
{
    FileFormat f;
    // A file that ends partway through a character is not UTF-8.
    const bool utf8 = validUtf8_ && pendingUtf8_ == 0;
    // The mark counts only when all three head bytes matched, so a file shorter than three bytes
    // never has one.
    const bool bom = bomPossible_ && head_ == 3;
    f.encoding = !utf8 ? TextEncoding::Windows1252 : bom ? TextEncoding::Utf8Bom : TextEncoding::Utf8;
    // A CR still waiting at the end of the file counts as a lone CR.
    const qint64 cr = cr_ + (pendingCr_ ? 1 : 0);
    f.mixedLineBreaks = (crlf_ > 0) + (lf_ > 0) + (cr > 0) > 1;
    // LF wins only when it outnumbers CR LF and is at least as common as CR, and CR needs to
    // outnumber both; every tie involving CR LF goes to CR LF. For example, 3 CR LF and 3 LF give
    // CrLf, and 4 LF and 4 CR give Lf.
    if (lf_ > crlf_ && lf_ >= cr)
        f.lineBreaks = LineBreakStyle::Lf;
    else if (cr > crlf_ && cr > lf_)
        f.lineBreaks = LineBreakStyle::Cr;
    else
        f.lineBreaks = LineBreakStyle::CrLf;
    return f;
}

qint64 FormatDetector::documentSize(qint64 fileSize) const
{
    // Each lone LF or CR gains a byte as CR LF, unless the breaks are kept.
    const FileFormat f = result();
    // Mixed breaks are kept as they are and add nothing; otherwise each lone LF or CR grows by one
    // byte when it becomes CR LF.
    const qint64 breaks = f.mixedLineBreaks ? 0 : lf_ + cr_ + (pendingCr_ ? 1 : 0);
    if (f.encoding == TextEncoding::Utf8Bom)
        return fileSize - 3 + breaks;
    if (f.encoding == TextEncoding::Utf8)
        return fileSize + breaks;
    // Windows-1252 text is given an extra eighth of room for characters that take more bytes in
    // UTF-8: an 800-byte file gives 900 plus the breaks.
    return fileSize + fileSize / 8 + breaks;
}

// ---------------------------------------------------------------------------

DocumentDecoder::DocumentDecoder(TextEncoding encoding)
    : encoding_(encoding), decoder1252_("windows-1252"), bomToSkip_(encoding == TextEncoding::Utf8Bom ? 3 : 0)
{
}

DocumentDecoder::DocumentDecoder(FileFormat format) : DocumentDecoder(format.encoding)
{
    // Mixed breaks are handed over untouched, so saving can write them back the same.
    keepBreaks_ = format.mixedLineBreaks;
}

void DocumentDecoder::appendBreaksNormalised(const char* p, qsizetype n, QByteArray& out)
{
    if (keepBreaks_) {
        out.append(p, n);
        return;
    }
    qsizetype runStart = 0;
    qsizetype i = 0;
    // A CR that ended the previous piece always becomes CR LF; if this piece starts with LF, that
    // LF is the rest of the pair and is used up. "a\r" then "\nb" give "a" and then "\r\nb".
    if (pendingCr_ && n > 0) {
        pendingCr_ = false;
        out.append("\r\n", 2);
        if (p[0] == '\n')
            i = runStart = 1;
    }
    while (i < n) {
        i += FindLineBreak(p + i, n - i);
        if (i == n)
            break;
        if (p[i] == '\r') {
            if (i + 1 == n) {
                // A CR at the end of the piece: the next piece decides.
                out.append(p + runStart, i - runStart);
                pendingCr_ = true;
                runStart = n;
                break;
            }
            // A CR LF pair is already in the document's form and stays inside the run being
            // copied.
            if (p[i + 1] == '\n') {
                i += 2;
                continue;
            }
        }
        // A lone CR or LF becomes CR LF.
        out.append(p + runStart, i - runStart);
        out.append("\r\n", 2);
        // The next run starts after the replaced break, so the original byte is not copied as
        // well.
        runStart = ++i;
    }
    out.append(p + runStart, n - runStart);
}

void DocumentDecoder::feed(QByteArrayView chunk, QByteArray& out)
{
    // The mark may be split between chunks: a first chunk of 2 bytes skips both, and the next
    // chunk skips 1 more.
    if (bomToSkip_ > 0) {
        const qsizetype skip = std::min<qsizetype>(bomToSkip_, chunk.size());
        chunk = chunk.sliced(skip);
        bomToSkip_ -= int(skip);
    }
    if (encoding_ == TextEncoding::Windows1252) {
        // The bytes are made UTF-8 first, so the break handling sees the same bytes whichever
        // encoding the file has.
        const QByteArray utf8 = QString(decoder1252_(chunk)).toUtf8();
        appendBreaksNormalised(utf8.constData(), utf8.size(), out);
    } else {
        appendBreaksNormalised(chunk.data(), chunk.size(), out);
    }
}

void DocumentDecoder::finish(QByteArray& out)
{
    // A CR that ends the whole input becomes a full CR LF.
    if (pendingCr_) {
        pendingCr_ = false;
        out.append("\r\n", 2);
    }
}

// ---------------------------------------------------------------------------

// The decoder must not take a U+FEFF at the start of the document for a
// byte-order mark and drop it: that character is text like any other.
DocumentEncoder::DocumentEncoder(FileFormat format)
    : format_(format),
      fromUtf8_(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom),
      to1252_("windows-1252")
{
}

bool DocumentEncoder::append(QByteArrayView bytes, QByteArray& out)
{
    // UTF-8 output is the document bytes as they are; only Windows-1252 needs converting.
    if (format_.encoding != TextEncoding::Windows1252) {
        out.append(bytes.data(), bytes.size());
        return true;
    }
    const QString text = fromUtf8_(bytes);
    const QByteArray encoded = to1252_(text);
    // When either conversion fails, nothing is added and false stops the write.
    if (to1252_.hasError() || fromUtf8_.hasError())
        return false;
    out.append(encoded);
    return true;
}

// Everything passes as it is but a CR or CR LF at the end of a chunk, which
// waits for the next one: only the CR LF that ends the whole input changes.
bool DocumentEncoder::feedKeptBreaks(QByteArrayView chunk, QByteArray& out)
{
    if (chunk.isEmpty())
        return true;
    if (!heldBack_.isEmpty()) {
        // A held CR followed by LF makes a CR LF; when nothing else comes in this chunk it stays
        // held, since it may still be the last break of the input.
        if (heldBack_ == "\r" && chunk.front() == '\n') {
            heldBack_.append('\n');
            chunk = chunk.sliced(1);
            if (chunk.isEmpty())
                return true;
        }
        // Held bytes that were not the last break go out as they are.
        if (!append(heldBack_, out))
            return false;
        heldBack_.clear();
    }
    qsizetype keep = 0;
    // For example, "x\r\n" writes "x" and holds "\r\n" back until the next chunk or finish.
    if (chunk.endsWith("\r\n"))
        keep = 2;
    else if (chunk.endsWith('\r'))
        keep = 1;
    heldBack_ = chunk.last(keep).toByteArray();
    return append(chunk.chopped(keep), out);
}

bool DocumentEncoder::feed(QByteArrayView chunk, QByteArray& out)
{
    if (format_.encoding == TextEncoding::Utf8Bom && !bomWritten_) {
        out.append(kBom, 3);
        bomWritten_ = true;
    }
    // Kept breaks bypass the conversion below.
    if (format_.mixedLineBreaks)
        return feedKeptBreaks(chunk, out);
    // Line breaks first: the document has CR LF only.
    QByteArray converted;
    QByteArrayView bytes = chunk;
    // Only a CR LF pair becomes the single break character; a lone CR or lone LF passes unchanged.
    // With Lf, "a\r\nb" becomes "a\nb".
    if (format_.lineBreaks != LineBreakStyle::CrLf) {
        const char single = format_.lineBreaks == LineBreakStyle::Lf ? '\n' : '\r';
        // The extra byte is room for a CR held back from the previous chunk.
        converted.reserve(chunk.size() + 1);
        const char* p = chunk.data();
        const qsizetype n = chunk.size();
        qsizetype i = 0;
        // A CR held from the previous chunk joins this chunk's opening LF to make one break;
        // otherwise it is written back as a plain CR.
        if (pendingCr_ && n > 0) {
            pendingCr_ = false;
            if (p[0] == '\n') {
                converted.append(single);
                i = 1;
            } else {
                converted.append('\r');
            }
        }
        qsizetype runStart = i;
        for (; i < n; ++i) {
            if (p[i] != '\r')
                continue;
            if (i + 1 == n) {
                converted.append(p + runStart, i - runStart);
                pendingCr_ = true;
                runStart = n;
            } else if (p[i + 1] == '\n') {
                converted.append(p + runStart, i - runStart);
                converted.append(single);
                ++i;
                runStart = i + 1;
            }
        }
        converted.append(p + runStart, n - runStart);
        bytes = converted;
    }
    return append(bytes, out);
}

bool DocumentEncoder::finish(QByteArray& out)
{
    // The mark is written here too, so an output that was never fed still gets it.
    if (format_.encoding == TextEncoding::Utf8Bom && !bomWritten_) {
        out.append(kBom, 3);
        bomWritten_ = true;
    }
    if (pendingCr_) {
        pendingCr_ = false;
        // A CR held at the very end had no LF after it and stays a plain CR.
        out.append('\r');
    }
    if (!heldBack_.isEmpty()) {
        // Only the CR LF that ends the whole input takes the format's break style; a held lone CR
        // is written as it is.
        out.append(heldBack_ == "\r\n" ? LineBreakBytes(format_.lineBreaks) : QByteArrayView(heldBack_));
        heldBack_.clear();
    }
    return true;
}

// ---------------------------------------------------------------------------

FileFormat DetectFormat(QByteArrayView bytes)
{
    // One feed holds the whole buffer, so nothing waits between chunks.
    FormatDetector d;
    d.feed(bytes);
    return d.result();
}

QByteArray DecodeDocument(QByteArrayView fileBytes, TextEncoding encoding)
{
    DocumentDecoder d(encoding);
    QByteArray out;
    // An extra thirty-second of room is set aside for the bytes that converted breaks or
    // characters add.
    out.reserve(fileBytes.size() + fileBytes.size() / 32);
    d.feed(fileBytes, out);
    d.finish(out);
    return out;
}

QByteArray DecodeDocument(QByteArrayView fileBytes, FileFormat format)
{
    // Unlike the version above, which takes only an encoding, this constructor also takes the
    // mixed flag from the format, so mixed breaks stay as they are.
    DocumentDecoder d(format);
    QByteArray out;
    out.reserve(fileBytes.size() + fileBytes.size() / 32);
    d.feed(fileBytes, out);
    d.finish(out);
    return out;
}

std::optional<QByteArray> EncodeDocument(QByteArrayView documentBytes, FileFormat format)
{
    DocumentEncoder e(format);
    QByteArray out;
    out.reserve(documentBytes.size());
    // A character the encoding cannot hold gives no result at all, not a partial one.
    if (!e.feed(documentBytes, out) || !e.finish(out))
        return std::nullopt;
    return out;
}

} // namespace corvel
