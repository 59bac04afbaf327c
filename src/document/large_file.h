// Opening a very large file: how large is too large to open without asking,
// and the question the user is asked.
#pragma once

#include <QString>

namespace corvel {

// A file larger than this many bytes is opened only once the user says so: a
// quarter of the machine's memory (`physicalMemory` bytes, 0 when unknown),
// at most 1 GiB.
qint64 LargeFileLimit(qint64 physicalMemory);

// "12.3 MB", "1.5 GB": a size as people read it (units of 1024).
QString SizeText(qint64 bytes);

// The question before opening `shownPath` of `bytes` bytes: its size, the
// memory the document will take (about two bytes for each byte of the file),
// and that it may take a while.
QString LargeFileQuestion(const QString& shownPath, qint64 bytes);

} // namespace corvel
