/*
 * Turns the list of recovery copies into a versioned JSON index and back. WriteRecoveryIndex
 * stores each copy by file name only, the document's path as percent-encoded native bytes, the
 * time in UTC with milliseconds and the size as a decimal string; ReadRecoveryIndex reverses each
 * field, checks it, and compares the copy on disk with the recorded size. An index that does not
 * parse, has another version or lacks the documents array gives one damaged record naming the
 * index file; otherwise each bad entry is reported alone and the others still load.
 */
#include "recovery/recovery_index.h"

#include "platform/native_path.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <optional>

namespace corvel {

namespace {

// An index with any other version, or with none (toInt gives 0), is refused as a whole.
constexpr int kIndexVersion = 1;

// The names written into the index; EncodingFromName finds a value by comparing against these, so
// each must stay distinct for the round trip to be exact.
QString EncodingName(TextEncoding e)
{
    switch (e) {
    case TextEncoding::Utf8:
        return QStringLiteral("utf-8");
    case TextEncoding::Utf8Bom:
        return QStringLiteral("utf-8-bom");
    case TextEncoding::Windows1252:
        return QStringLiteral("windows-1252");
    }
    return {};
}

// An unknown name gives nullopt, which ReadRecoveryIndex reports as a damaged entry.
std::optional<TextEncoding> EncodingFromName(const QString& name)
{
    for (TextEncoding e : {TextEncoding::Utf8, TextEncoding::Utf8Bom, TextEncoding::Windows1252})
        if (EncodingName(e) == name)
            return e;
    return std::nullopt;
}

QString BreakName(LineBreakStyle s)
{
    switch (s) {
    case LineBreakStyle::CrLf:
        return QStringLiteral("crlf");
    case LineBreakStyle::Lf:
        return QStringLiteral("lf");
    case LineBreakStyle::Cr:
        return QStringLiteral("cr");
    }
    return {};
}

// Same lookup as EncodingFromName, over the names BreakName writes.
std::optional<LineBreakStyle> BreakFromName(const QString& name)
{
    for (LineBreakStyle s : {LineBreakStyle::CrLf, LineBreakStyle::Lf, LineBreakStyle::Cr})
        if (BreakName(s) == name)
            return s;
    return std::nullopt;
}

// Paths keep every byte (native_path.h): stored as their bytes, percent-encoded.
QString PathText(const QString& path)
{
    return QString::fromLatin1(NativePath(path).toPercentEncoding("/"));
}

// toLatin1 loses nothing here: PathText writes only percent-encoded ASCII.
QString PathFromText(const QString& text)
{
    return PathFromNative(QByteArray::fromPercentEncoding(text.toLatin1()));
}

} // namespace

// The size goes in as a string so all digits of a 64-bit count survive, where a JSON number may be
// read back as a double.
QByteArray WriteRecoveryIndex(const QList<RecoveryEntry>& entries)
{
    QJsonArray list;
    for (const RecoveryEntry& e : entries) {
        QJsonObject o;
        // Only the name: the reader joins it to the folder it is given, so the index does not
        // depend on where the run folder sits.
        o.insert(QStringLiteral("copy"), QFileInfo(e.copyFile).fileName());
        o.insert(QStringLiteral("path"), PathText(e.info.path));
        o.insert(QStringLiteral("caption"), e.info.caption);
        o.insert(QStringLiteral("encoding"), EncodingName(e.info.format.encoding));
        o.insert(QStringLiteral("lineBreaks"), BreakName(e.info.format.lineBreaks));
        o.insert(QStringLiteral("mixedLineBreaks"), e.info.format.mixedLineBreaks);
        o.insert(QStringLiteral("time"), e.info.time.toUTC().toString(Qt::ISODateWithMs));
        o.insert(QStringLiteral("size"), QString::number(e.info.size));
        o.insert(QStringLiteral("preview"), e.info.preview);
        list.append(o);
    }
    QJsonObject root;
    root.insert(QStringLiteral("version"), kIndexVersion);
    root.insert(QStringLiteral("documents"), list);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

IndexReading ReadRecoveryIndex(QByteArrayView text, const QString& folder, const QString& indexFile)
{
    IndexReading r;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toByteArray(), &err);
    // object() of a non-object document is empty, so the lookups in the check below cannot fail
    // before doc.isObject() rejects it.
    const QJsonObject root = doc.object();
    if (err.error != QJsonParseError::NoError || !doc.isObject()
        || root.value(QStringLiteral("version")).toInt() != kIndexVersion
        || !root.value(QStringLiteral("documents")).isArray()) {
        r.damaged.append({indexFile, QStringLiteral("the list of recovery copies cannot be read")});
        return r;
    }
    const QDir dir(folder);
    for (const QJsonValue& v : root.value(QStringLiteral("documents")).toArray()) {
        const QJsonObject o = v.toObject();
        const QString copyName = o.value(QStringLiteral("copy")).toString();
        // A name that leaves the folder is no copy of ours.
        if (copyName.isEmpty() || copyName.contains(u'/') || copyName.startsWith(u'.')) {
            r.damaged.append({indexFile, QStringLiteral("an entry of the list names no copy")});
            continue;
        }
        const QString copyFile = dir.filePath(copyName);
        bool sizeOk = false;
        RecoveryEntry e;
        e.copyFile = copyFile;
        e.info.path = PathFromText(o.value(QStringLiteral("path")).toString());
        e.info.caption = o.value(QStringLiteral("caption")).toString();
        e.info.preview = o.value(QStringLiteral("preview")).toString();
        // A size that is not a whole number, such as "12x", leaves sizeOk false.
        e.info.size = o.value(QStringLiteral("size")).toString().toLongLong(&sizeOk);
        e.info.time = QDateTime::fromString(o.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
        const auto encoding = EncodingFromName(o.value(QStringLiteral("encoding")).toString());
        const auto breaks = BreakFromName(o.value(QStringLiteral("lineBreaks")).toString());
        // mixedLineBreaks is not checked: a missing value reads as false.
        if (!sizeOk || e.info.size < 0 || !e.info.time.isValid() || !encoding || !breaks) {
            r.damaged.append({copyFile, QStringLiteral("its entry in the list of recovery copies is damaged")});
            continue;
        }
        e.info.format = {*encoding, *breaks, o.value(QStringLiteral("mixedLineBreaks")).toBool()};
        const QFileInfo file(copyFile);
        if (!file.exists()) {
            r.damaged.append({copyFile, QStringLiteral("the copy is missing")});
            continue;
        }
        // A copy of 1200 bytes listed as 1500 is reported as holding 1200 bytes instead of 1500
        // and left out.
        if (file.size() != e.info.size) {
            r.damaged.append(
                {copyFile, QStringLiteral("the copy holds %1 bytes instead of %2").arg(file.size()).arg(e.info.size)});
            continue;
        }
        r.entries.append(e);
    }
    return r;
}

// Reads at most maxChars * 4 bytes (240 for the default 60), since a UTF-8 character takes at most
// four; simplified() turns line breaks and runs of spaces into single spaces and trims the ends
// before the cut to maxChars.
QString TextPreview(QByteArrayView documentBytes, int maxChars)
{
    // Enough bytes for maxChars characters of up to four bytes each.
    QString s =
        QString::fromUtf8(documentBytes.first(std::min<qsizetype>(documentBytes.size(), qsizetype(maxChars) * 4)));
    s = s.simplified();
    if (s.size() > maxChars)
        s = s.left(maxChars);
    return s;
}

} // namespace corvel
