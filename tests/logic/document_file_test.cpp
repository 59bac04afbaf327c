#include "document/document_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvel {
namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

ReadResult ReadInto(const QString& path, QByteArray& doc)
{
    int pieces = 0;
    ReadResult r = ReadDocumentFile(path, [&](QByteArrayView piece) {
        // Every piece but the last ends at a line break, unless the line is
        // longer than a piece: then at a character, never inside a CR LF.
        if (pieces++ > 0 && !doc.endsWith('\n')) {
            EXPECT_GE(doc.size() - doc.lastIndexOf('\n') - 1, (1 << 20) - 4); // a piece but a character
            EXPECT_FALSE(doc.endsWith('\r'));
            EXPECT_NE(uchar(piece.front()) & 0xC0, 0x80);
        }
        doc.append(piece.data(), piece.size());
    });
    return r;
}

// Runs `body` in a child process as an unprivileged user (tests run as root in
// CI, where permission checks would otherwise pass for the wrong reason) and
// returns its exit code.
int AsNobody(const std::function<int()>& body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(99);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

// A file larger than one read chunk, with multi-byte characters and LF line
// breaks straddling the chunk boundaries, comes back byte for byte.
TEST(DocumentFile, LargeFileRoundTripsThroughDisk)
{
    QTemporaryDir dir;
    QByteArray original;
    const QByteArray line = "<p>caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 text</p>\n";
    while (original.size() < (3 << 20) + 17)
        original += line;
    const QString path = dir.filePath("big.htm");
    WriteAll(path, original);

    QByteArray doc;
    const ReadResult r = ReadInto(path, doc);
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    EXPECT_EQ(r.format, (FileFormat{TextEncoding::Utf8, LineBreakStyle::Lf}));
    EXPECT_EQ(doc.count('\n'), original.count('\n'));
    EXPECT_EQ(doc.count("\r\n"), original.count('\n'));

    ASSERT_TRUE(WriteDocumentFile(path, doc, r.format).ok());
    EXPECT_TRUE(ReadAll(path) == original + "\n");
}

// A file on one line longer than a read piece (minified pages, a file of
// NUL bytes) comes in pieces too, cut between characters.
TEST(DocumentFile, LineLongerThanAPiece_comesInPiecesWhole)
{
    QTemporaryDir dir;
    const QByteArray unit = "<b>\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80</b>";
    for (const QByteArray& original :
         {unit.repeated((5 << 20) / unit.size()) + "\r\n<p>end</p>", QByteArray(3 << 20, '\0')}) {
        const QString path = dir.filePath("one-line.htm");
        WriteAll(path, original);
        QByteArray doc;
        const ReadResult r = ReadInto(path, doc);
        ASSERT_TRUE(r.ok) << qPrintable(r.error);
        EXPECT_TRUE(doc == original);
    }
}

// The progress hears how far the reading is, out of twice the file's size
// (it is read twice); when it says stop, the reading ends there, not failed
// but stopped.
// Where a piece of text handed over in parts ends: after a line break when
// there is one, never inside a character or between CR and LF.
TEST(DocumentFile, LoadPieceEnd)
{
    const struct {
        QByteArray bytes;
        qsizetype most;
        qsizetype end;
    } cases[] = {
        {"abc", 5, 3},        // all of it fits
        {"ab\ncd\nef", 6, 6}, // after the last LF within
        {"ab\ncdefgh", 6, 3},
        {"abcd\xC3\xA9"
         "fg",
         5, 4}, // not inside é
        {"abcd\xE2\x82\xAC"
         "fg",
         6, 4},                 // nor inside €
        {"abc\r\nde", 4, 3},    // not between CR and LF
        {"abcdefgh", 4, 4},     // a long line: anywhere else
        {"\r\r\r\r\r\r", 3, 0}, // no such place
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadPieceEnd(c.bytes, c.most), c.end) << c.bytes.toStdString();
}

TEST(DocumentFile, ProgressFollowsTheReadingAndCanStopIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.htm");
    const QByteArray original = QByteArray("<p>text</p>\r\n").repeated(400000);
    WriteAll(path, original);

    QList<qint64> seen;
    qint64 total = 0;
    const auto record = [&](qint64 done, qint64 all) {
        seen.append(done);
        total = all;
        return true;
    };
    const ReadResult whole = ReadDocumentFile(
        path, [](QByteArrayView) {}, {}, record);
    ASSERT_TRUE(whole.ok);
    EXPECT_FALSE(whole.stopped);
    EXPECT_EQ(total, 2 * original.size());
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.back(), total);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));

    for (int stopAfter : {1, 5}) {
        SCOPED_TRACE(stopAfter);
        int calls = 0;
        qint64 received = 0;
        const ReadResult r = ReadDocumentFile(
            path, [&](QByteArrayView piece) { received += piece.size(); }, {},
            [&](qint64, qint64) { return ++calls < stopAfter; });
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.stopped);
        EXPECT_TRUE(r.error.isEmpty());
        EXPECT_EQ(calls, stopAfter);
        EXPECT_LT(received, original.size());
    }

    // Stopped while room is made for the text: no piece is handed over.
    qint64 received = 0;
    const ReadResult r = ReadDocumentFile(
        path, [&](QByteArrayView piece) { received += piece.size(); }, [](qint64, const FileFormat&) { return false; },
        record);
    EXPECT_TRUE(r.stopped);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(received, 0);
}

TEST(DocumentFile, OnlyRegularFilesAreRead)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {dir.path(), fifo, QString("/dev/zero"), dir.filePath("missing.htm")}) {
        SCOPED_TRACE(qPrintable(path));
        QByteArray doc;
        const ReadResult r = ReadInto(path, doc);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_TRUE(doc.isEmpty());
    }
}

TEST(DocumentFile, UnreadableFileSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("secret.htm");
    WriteAll(path, "x");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_EQ(AsNobody([&] {
                  QByteArray doc;
                  const ReadResult r = ReadInto(path, doc);
                  return !r.ok && !r.error.isEmpty() && doc.isEmpty() ? 0 : 1;
              }),
              0);
}

TEST(DocumentFile, WriteKeepsPermissionsAndSymbolicLinks)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("real.htm");
    const QString link = dir.filePath("link.htm");
    WriteAll(target, "old");
    ASSERT_EQ(chmod(QFile::encodeName(target).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(target, link));

    ASSERT_TRUE(WriteDocumentFile(link, "new", kNewDocumentFormat).ok());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_EQ(ReadAll(target), "new\r\n");
    struct stat st;
    ASSERT_EQ(stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(DocumentFile, FailedWritesLeaveTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.htm");
    WriteAll(path, "old text");

    // No such folder, or a folder the user may not write to.
    const WriteResult missing = WriteDocumentFile(dir.filePath("nowhere/page.htm"), "x", kNewDocumentFormat);
    EXPECT_EQ(missing.status, WriteStatus::PathFailure);
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_EQ(AsNobody([&] {
                  return WriteDocumentFile(path, "new", kNewDocumentFormat).status == WriteStatus::PathFailure ? 0 : 1;
              }),
              0);
    EXPECT_EQ(ReadAll(path), "old text");

    // The device fills up part way (a file-size limit stands in for a full disk).
    chmod(QFile::encodeName(dir.path()).constData(), 0777);
    if (getuid() == 0) {
        ASSERT_EQ(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    }
    const QByteArray big(1 << 20, 'x');
    EXPECT_EQ(AsNobody([&] {
                  std::signal(SIGXFSZ, SIG_IGN);
                  const rlimit limit{4096, 4096};
                  setrlimit(RLIMIT_FSIZE, &limit);
                  const WriteResult r = WriteDocumentFile(path, big, kNewDocumentFormat);
                  return r.status == WriteStatus::DeviceFailure && !r.error.isEmpty() ? 0 : 1;
              }),
              0);
    EXPECT_EQ(ReadAll(path), "old text");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"page.htm"})); // no temporary left

    // A character the file's encoding cannot hold: nothing is written.
    const FileFormat cp1252{TextEncoding::Windows1252, LineBreakStyle::CrLf};
    EXPECT_EQ(WriteDocumentFile(path, "snow \xE2\x98\x83", cp1252).status, WriteStatus::Unencodable);
    EXPECT_EQ(ReadAll(path), "old text");
}

} // namespace
} // namespace corvel
