// The index of a run's recovery copies: which document each copy holds (its
// file, or none for an untitled document), the window caption, the encoding
// and line-break style to write it back with, when it was taken and how many
// bytes it holds. The index is a small JSON file beside the copies; a copy
// whose entry is damaged, or whose file is missing or of another size, is
// reported and never taken for a document.
#pragma once

#include "document/file_codec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

namespace corvel {

struct RecoveryInfo {
    QString path;    // the document's file; empty for an untitled document
    QString caption; // the window's caption
    FileFormat format;
    QDateTime time;  // when the copy was taken
    qint64 size = 0; // bytes in the copy
    QString preview; // the start of the text, to tell untitled documents apart
};

struct RecoveryEntry {
    QString copyFile; // full path of the copy
    RecoveryInfo info;
};

// A copy that cannot be used: the file at fault and why, for the user.
struct DamagedCopy {
    QString file;
    QString why;
};

// The index naming each copy by its file name within the run's folder.
QByteArray WriteRecoveryIndex(const QList<RecoveryEntry>& entries);

struct IndexReading {
    QList<RecoveryEntry> entries; // usable: the copy is there with its size
    QList<DamagedCopy> damaged;
};

// Reads an index of the folder `folder`. An index that is not one is a single
// damaged entry naming `indexFile`.
IndexReading ReadRecoveryIndex(QByteArrayView text, const QString& folder, const QString& indexFile);

// Up to `maxChars` characters from the start of document bytes, on one line.
QString TextPreview(QByteArrayView documentBytes, int maxChars = 60);

} // namespace corvel
