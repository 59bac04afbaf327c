// Turning a file's bytes into a document's text and back without losing a
// byte. A document holds UTF-8 with CR LF line breaks; a file may be UTF-8
// (with or without a byte-order mark) or Windows-1252, and may break its lines
// with CR LF, LF or CR. A file that mixes those styles keeps its own breaks in
// the document (a lone LF or CR there stands for a CR LF), so each comes back
// as it was. Both directions work chunk by chunk, so a large file never needs
// to be held whole in a second form.
#pragma once

#include "text/line_breaks.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace corvel {

enum class TextEncoding { Utf8, Utf8Bom, Windows1252 };

struct FileFormat {
    TextEncoding encoding = TextEncoding::Utf8;
    // The style of the file's line breaks. In a file of mixed styles, the
    // one most of its breaks use: the breaks the editor adds take it.
    LineBreakStyle lineBreaks = LineBreakStyle::CrLf;
    // The file's breaks are of more than one style. Its document holds them
    // as they were read and they are written back as they stand; only the
    // closing line break that saving adds takes `lineBreaks`.
    bool mixedLineBreaks = false;
    bool operator==(const FileFormat& o) const
    {
        return encoding == o.encoding && lineBreaks == o.lineBreaks && mixedLineBreaks == o.mixedLineBreaks;
    }
};

// The format of a new document.
inline constexpr FileFormat kNewDocumentFormat{TextEncoding::Utf8, LineBreakStyle::CrLf};

// Reads a file's bytes once to tell its encoding (valid UTF-8, else
// Windows-1252) and its line-break style (the one most of its breaks use;
// CR LF when it has none or on a tie), and whether it mixes styles.
class FormatDetector {
public:
    void feed(QByteArrayView chunk);
    FileFormat result() const;
    // How many document bytes a file of `fileSize` bytes gives, from what was
    // fed: exact for UTF-8, an estimate for Windows-1252.
    qint64 documentSize(qint64 fileSize) const;

private:
    void countBreaks(const unsigned char* p, qsizetype n);
    void validateUtf8(const unsigned char* p, qsizetype n);

    int head_ = 0;            // bytes of the file seen, up to 3
    bool bomPossible_ = true; // the bytes seen so far begin a byte-order mark
    bool validUtf8_ = true;
    int pendingUtf8_ = 0;    // continuation bytes still expected
    unsigned char lead_ = 0; // lead byte of the pending sequence
    int seen_ = 0;           // continuation bytes seen of it
    bool pendingCr_ = false;
    qint64 crlf_ = 0, lf_ = 0, cr_ = 0;
};

// File bytes to document bytes (UTF-8, CR LF), chunk by chunk. Given a format
// of mixed line breaks, the breaks stay as they are.
class DocumentDecoder {
public:
    explicit DocumentDecoder(TextEncoding encoding);
    explicit DocumentDecoder(FileFormat format);
    // Appends the document bytes of `chunk` to `out`.
    void feed(QByteArrayView chunk, QByteArray& out);
    // Appends what is held back at the end (a final CR).
    void finish(QByteArray& out);

private:
    void appendBreaksNormalised(const char* p, qsizetype n, QByteArray& out);
    TextEncoding encoding_;
    bool keepBreaks_ = false;
    QStringDecoder decoder1252_;
    int bomToSkip_;
    bool pendingCr_ = false;
};

// Document bytes (UTF-8, CR LF) to file bytes, chunk by chunk. A character
// the file's encoding cannot hold makes feed() fail; nothing is replaced; a
// U+FEFF at the start is a character like any other.
//
// The document of a file with mixed line breaks holds the file's own breaks:
// they are written as they stand, except a CR LF that ends the whole input,
// the closing line break that saving adds, which takes the file's main style.
class DocumentEncoder {
public:
    explicit DocumentEncoder(FileFormat format);
    // Appends the file bytes of `chunk` to `out`; false when a character of
    // it cannot be written in the file's encoding.
    bool feed(QByteArrayView chunk, QByteArray& out);
    bool finish(QByteArray& out);

private:
    bool append(QByteArrayView bytes, QByteArray& out);
    bool feedKeptBreaks(QByteArrayView chunk, QByteArray& out);

    FileFormat format_;
    QStringDecoder fromUtf8_;
    QStringEncoder to1252_;
    bool bomWritten_ = false;
    bool pendingCr_ = false;
    QByteArray heldBack_; // mixed breaks: a CR or CR LF that may end the input
};

// Whole-buffer forms for small texts and tests.
FileFormat DetectFormat(QByteArrayView bytes);
QByteArray DecodeDocument(QByteArrayView fileBytes, TextEncoding encoding);
QByteArray DecodeDocument(QByteArrayView fileBytes, FileFormat format);
std::optional<QByteArray> EncodeDocument(QByteArrayView documentBytes, FileFormat format);

} // namespace corvel
