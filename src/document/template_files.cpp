/*
 * Decides where templates are kept, tells a template file's encoding from its bytes, picks the
 * encoding for a new template from the templates beside it, and fills a user's template folder
 * from the shipped one. TemplateKindsIn reads each "*.txt" file listed by FilesIn and classifies
 * it with KindOfTemplate, and NewTemplateEncoding weighs those kinds against the new text.
 * MakeUserTemplateFolder copies the shipped files one by one through WriteFileSafely.
 */
#include "document/template_files.h"

#include "document/safe_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <algorithm>

namespace corvel {

namespace {

// Regular files of `folder` matching `patterns` (links to such files
// included; FIFOs, devices and sockets left out).
QFileInfoList FilesIn(const QString& folder, const QStringList& patterns)
{
    // Hidden names are listed too, and the list is sorted by name, so copies and kinds always come
    // in the same order.
    return QDir(folder).entryInfoList(patterns, QDir::Files | QDir::Hidden, QDir::Name);
}

bool FitsWindows1252(const QString& text)
{
    // Both tests are needed: hasError catches a character the code page lacks, and the size test
    // asks for exactly one byte per UTF-16 unit, so "café" (4 units, 4 bytes) fits.
    QStringEncoder encoder("windows-1252");
    const QByteArray bytes = encoder.encode(text);
    return bytes.size() == text.size() && !encoder.hasError();
}

} // namespace

QString TemplateFolder(const QString& appDir, bool appDirWritable, const QString& userDataDir)
{
    // `appDir` already ends in "/", so no separator is added here.
    if (appDirWritable)
        return appDir + QStringLiteral("Template");
    QString base = userDataDir;
    // Trailing slashes go but a lone "/" stays, so "/data//" gives "/data/Template" and "/" gives
    // "/Template" rather than "//Template".
    while (base.size() > 1 && base.endsWith(u'/'))
        base.chop(1);
    return base == QStringLiteral("/") ? QStringLiteral("/Template") : base + QStringLiteral("/Template");
}

TemplateKind KindOfTemplate(QByteArrayView bytes)
{
    // Only bytes that DetectFormat does not call Windows-1252 reach the bit test: "abc" has no
    // byte with bit 7 set and is Ascii, any such byte makes it Utf8, and empty bytes count as
    // Ascii.
    if (DetectFormat(bytes).encoding == TextEncoding::Windows1252)
        return TemplateKind::Windows1252;
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
    return ascii ? TemplateKind::Ascii : TemplateKind::Utf8;
}

TextEncoding NewTemplateEncoding(const QString& text, const std::vector<TemplateKind>& others)
{
    const auto count = [&others](TemplateKind k) { return std::count(others.begin(), others.end(), k); };
    // Example: others {Ascii, Windows1252} with "café" gives Windows-1252; adding one Utf8 kind,
    // or an empty list, gives UTF-8.
    if (count(TemplateKind::Windows1252) > 0 && count(TemplateKind::Utf8) == 0 && FitsWindows1252(text))
        return TextEncoding::Windows1252;
    return TextEncoding::Utf8;
}

std::vector<TemplateKind> TemplateKindsIn(const QString& folder, const QString& except)
{
    // Both sides are made absolute, so a relative `except` still matches its listed file.
    const QString skipped = QFileInfo(except).absoluteFilePath();
    std::vector<TemplateKind> kinds;
    for (const QFileInfo& info : FilesIn(folder, {QStringLiteral("*.txt")})) {
        if (info.absoluteFilePath() == skipped)
            continue;
        QFile file(info.filePath());
        // A file that cannot be opened is left out and does not sway the encoding choice.
        if (file.open(QIODevice::ReadOnly))
            kinds.push_back(KindOfTemplate(file.readAll()));
    }
    return kinds;
}

QString MakeUserTemplateFolder(const QString& userFolder, const QString& shippedFolder)
{
    // An existing folder is left alone even if shipped files are missing from it.
    if (QFileInfo(userFolder).isDir())
        return QString();
    if (!QDir().mkpath(userFolder))
        return QStringLiteral("Cannot make the folder %1").arg(userFolder);
    for (const QFileInfo& info : FilesIn(shippedFolder, {})) {
        const QString target = userFolder + u'/' + info.fileName();
        // A dangling link is not "existing" to QFileInfo::exists, so isSymLink is checked too;
        // nothing already at the name is replaced.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue;
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            return file.errorString();
        const QByteArray bytes = file.readAll();
        // The source hands over the same whole buffer on every call, since writing in place may
        // call it more than once.
        const WriteResult written = WriteFileSafely(target, [&bytes](const PieceSink& sink) { return sink(bytes); });
        // The first failure stops the copying; files already copied stay.
        if (!written.ok())
            return written.error;
    }
    return QString();
}

} // namespace corvel
