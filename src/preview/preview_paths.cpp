#include "preview/preview_paths.h"

#include <QFileInfo>

namespace corvel {

namespace {

PreviewTarget Refuse(const QString& reason)
{
    return {PreviewTarget::Refused, QString(), reason};
}

bool HasControlCharacter(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    return false;
}

} // namespace

PreviewTarget ResolvePreviewPath(const QString& folder, const QString& documentName, const QString& encodedPath)
{
    if (!encodedPath.startsWith(u'/'))
        return Refuse(QStringLiteral("not a path from the root"));
    // A slash or backslash hidden in an escape would join segments after the
    // checks below; a NUL would cut the file name short.
    const QString lower = encodedPath.toLower();
    for (const char* hidden : {"%2f", "%5c", "%00"})
        if (lower.contains(QLatin1String(hidden)))
            return Refuse(QStringLiteral("an encoded separator or NUL"));
    const QByteArray decodedBytes = QByteArray::fromPercentEncoding(encodedPath.toUtf8());
    const QString decoded = QString::fromUtf8(decodedBytes);
    if (decoded.contains(u'\\'))
        return Refuse(QStringLiteral("a backslash"));
    if (HasControlCharacter(decoded))
        return Refuse(QStringLiteral("a control character"));
    const QStringList segments = decoded.mid(1).split(u'/');
    for (const QString& segment : segments) {
        if (segment.isEmpty())
            return Refuse(QStringLiteral("an empty segment"));
        if (segment == QLatin1String(".") || segment == QLatin1String(".."))
            return Refuse(QStringLiteral("a dot segment"));
    }
    const QString relative = segments.join(u'/');
    if (!documentName.isEmpty() && relative == documentName)
        return {PreviewTarget::Document, QString(), QString()};
    if (folder.isEmpty() || !QFileInfo(folder).isAbsolute())
        return Refuse(QStringLiteral("the document has no folder"));
    const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
    return {PreviewTarget::File, base + relative, QString()};
}

bool FileInsidePreviewFolder(const QString& folder, const QString& filePath)
{
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    const QFileInfo file(filePath);
    const QString realFile = file.canonicalFilePath();
    if (realFolder.isEmpty() || realFile.isEmpty() || !QFileInfo(realFile).isFile())
        return false;
    const QString inside = realFolder == QLatin1String("/") ? realFolder : realFolder + u'/';
    return realFile.startsWith(inside);
}

} // namespace corvel
