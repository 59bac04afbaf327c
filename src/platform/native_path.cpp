/*
 * Converts between byte paths and QStrings without losing a byte, and between those and Qt's
 * U+FFFD view. PathFromNative decodes valid UTF-8 runs and maps each invalid byte to an escape
 * unit. NativePath reverses this, and both rely on IsEscapedByte. DisplayPath swaps escapes for
 * U+FFFD, while PathFromDisplay undoes that by scanning directory entries. The remaining helpers
 * reach the file system or the current folder through NativePath and PathFromNative.
 */
#include "platform/native_path.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include <cerrno>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvel {

namespace {

// Invalid bytes are always 0x80 or more, because lower bytes are valid ASCII, so escapes lie in
// U+DC80..U+DCFF: E9 becomes U+DCE9.
constexpr char16_t kEscapeBase = 0xDC00; // byte b (0x80..0xFF) is U+DC00 + b

bool IsEscapedByte(const QChar* p, qsizetype i)
{
    const char16_t c = p[i].unicode();
    // The low half of a surrogate pair is part of a character.
    return c >= 0xDC80 && c <= 0xDCFF && !(i > 0 && p[i - 1].isHighSurrogate());
}

// Length of the valid UTF-8 sequence at p[0..n), or 0: no overlong forms, no
// surrogates, nothing past U+10FFFF.
qsizetype Utf8SequenceLength(const unsigned char* p, qsizetype n)
{
    const unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    qsizetype len = 0;
    // C0 and C1 only begin overlong two-byte forms, and F5 to FF begin nothing valid.
    if (c >= 0xC2 && c <= 0xDF)
        len = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        len = 3;
    else if (c >= 0xF0 && c <= 0xF4)
        len = 4;
    else
        return 0;
    // A sequence cut short at the end is invalid. Only its first byte is escaped, and the rest are
    // checked again from the next byte.
    if (n < len)
        return 0;
    for (qsizetype k = 1; k < len; ++k)
        if ((p[k] & 0xC0) != 0x80)
            return 0;
    const unsigned char second = p[1];
    // After E0, a second byte below A0 is overlong; after ED, above 9F is a surrogate; after F0,
    // below 90 is overlong; after F4, above 8F is past U+10FFFF.
    if ((c == 0xE0 && second < 0xA0) || (c == 0xED && second > 0x9F) || (c == 0xF0 && second < 0x90)
        || (c == 0xF4 && second > 0x8F))
        return 0;
    return len;
}

QString FromValidUtf8(QByteArrayView bytes)
{
    // A leading EF BB BF in a name is the character U+FEFF, not a mark to drop.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(bytes);
}

} // namespace

QString PathFromNative(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    QString out;
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i < n) {
        // For the bytes "caf" E9, the first three pass. E9 expects three bytes but only one is
        // left, so it becomes U+DCE9 after "caf".
        const qsizetype len = Utf8SequenceLength(p + i, n - i);
        if (len > 0) {
            i += len;
            continue;
        }
        out += FromValidUtf8(bytes.sliced(runStart, i - runStart));
        out += QChar(char16_t(kEscapeBase + p[i]));
        runStart = ++i;
    }
    // runStart stays 0 only when no byte was escaped, so the whole input is decoded at once, as Qt
    // would.
    if (runStart == 0)
        return FromValidUtf8(bytes);
    out += FromValidUtf8(bytes.sliced(runStart));
    return out;
}

QByteArray NativePath(const QString& path)
{
    if (QtCanName(path))
        return path.toUtf8();
    const QChar* p = path.constData();
    const qsizetype n = path.size();
    QByteArray out;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < n; ++i) {
        // A unit in the escape range that follows a high surrogate is half of a real character and
        // is encoded as UTF-8.
        if (!IsEscapedByte(p, i))
            continue;
        out += QStringView(p + runStart, i - runStart).toUtf8();
        // U+DCE9 minus the base gives back the byte E9.
        out += char(p[i].unicode() - kEscapeBase);
        runStart = i + 1;
    }
    out += QStringView(p + runStart, n - runStart).toUtf8();
    return out;
}

bool QtCanName(const QString& path)
{
    const QChar* p = path.constData();
    const qsizetype n = path.size();
    for (qsizetype i = 0; i < n; ++i)
        if (IsEscapedByte(p, i))
            return false;
    return true;
}

QString DisplayPath(const QString& path)
{
    if (QtCanName(path))
        return path;
    QString out = path;
    const qsizetype n = out.size();
    // Each escape is replaced one for one, so the length and indices stay the same.
    for (qsizetype i = 0; i < n; ++i)
        if (IsEscapedByte(path.constData(), i))
            out[i] = QChar::ReplacementCharacter;
    return out;
}

QString PathFromDisplay(const QString& shown)
{
    if (!shown.contains(QChar::ReplacementCharacter))
        return shown;
    const QStringList parts = shown.split(u'/');
    QString path;
    for (qsizetype k = 0; k < parts.size(); ++k) {
        const QString& part = parts[k];
        QString name = part;
        if (part.contains(QChar::ReplacementCharacter)) {
            const QByteArray folder = NativePath(k == 0           ? QStringLiteral(".")
                                                 : path.isEmpty() ? QStringLiteral("/")
                                                                  : path);
            // If the folder cannot be opened, the pointer is null and the loop is skipped, so the
            // part is kept as shown.
            std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.constData()), ::closedir);
            int matches = 0;
            QString match;
            while (dir) {
                const dirent* entry = ::readdir(dir.get());
                if (!entry)
                    break;
                const QByteArray entryName(entry->d_name);
                // Each entry is compared as Qt decodes it. A hit keeps the entry's exact bytes as
                // escapes.
                if (QFile::decodeName(entryName) == part) {
                    ++matches;
                    match = PathFromNative(entryName);
                }
            }
            // Names that differ only in their invalid bytes all look alike, and then the shown
            // part is kept.
            if (matches == 1)
                name = match;
        }
        if (k > 0)
            path += u'/';
        path += name;
    }
    return path;
}

QString ExistingCodePageName(const QString& typed)
{
    // With no slash, lastIndexOf gives -1, so the whole text is the name and the folder prefix is
    // empty. "docs/café" gives "café", which encodes to 63 61 66 E9.
    const qsizetype slash = typed.lastIndexOf(u'/');
    const QString name = typed.mid(slash + 1);
    QStringEncoder toCodePage("windows-1252");
    const QByteArray bytes = toCodePage(name);
    // A character outside Windows-1252 sets the error flag. An ASCII name decodes back unchanged,
    // so there is no separate byte name to find.
    if (name.isEmpty() || toCodePage.hasError() || PathFromNative(bytes) == name)
        return QString(); // no such name, or one Qt can name itself
    const QString path = typed.left(slash + 1) + PathFromNative(bytes);
    struct stat st;
    // stat follows symbolic links. Missing paths and folders both give an empty result.
    if (::stat(NativePath(path).constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return QString();
    return path;
}

bool NativePathMissing(const QString& path)
{
    struct stat st;
    // Only ENOENT counts as missing, so a stat failing for another reason, such as EACCES, returns
    // false.
    return ::stat(NativePath(path).constData(), &st) != 0 && errno == ENOENT;
}

QString AbsoluteNativePath(const QString& path)
{
    if (path.startsWith(u'/'))
        return path;
    QByteArray cwd(4096, '\0');
    // getcwd reports ERANGE when the buffer is too small, so the buffer doubles from 4096. Any
    // other error returns the path still relative.
    while (!::getcwd(cwd.data(), size_t(cwd.size()))) {
        if (errno != ERANGE)
            return path;
        cwd.resize(cwd.size() * 2);
    }
    // The buffer is larger than the path, so it is cut at the terminating null.
    cwd.truncate(qsizetype(qstrlen(cwd.constData())));
    QString folder = PathFromNative(cwd);
    // The root "/" already ends in a slash, which avoids "//".
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + path;
}

} // namespace corvel
