/*
 * Tests the safe file writer on POSIX systems: WriteFileSafely for raw bytes and WriteDocumentFile
 * for document text in a given format. The cases check that a failed write reports the system's
 * own error text and leaves the old file, its folder listing, owner, mode, extended attributes and
 * links as they were. They also check that hard-linked files and files in folders that take no new
 * file are written in place behind a backup copy, and that anything but a regular file is refused
 * unopened. Other cases kill saves part way and check for old-or-new bytes and that leftovers get
 * removed. InChild forks a child so a write can run as another user or under a file-size limit,
 * and it passes back the result through a pipe.
 */
#include "document/document_file.h"
#include "document/safe_write.h"
#include "support/failing_sync.h"
#include "support/fifo_watch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <random>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace corvel {
namespace {

// The user and group id the child processes switch to when the tests run as root.
constexpr uid_t kNobody = 65534;

// encodeName gives the path bytes that the system calls expect.
QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

// Returns a marker instead of empty bytes when the file cannot be opened, so a missing file never
// passes for an empty one.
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

// lstat does not follow a symbolic link, so tests see the link itself. On failure the test is
// marked and a zeroed stat is returned.
struct stat Lstat(const QString& path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(Native(path).constData(), &st), 0) << qPrintable(path);
    return st;
}

// Every name in `dir`, hidden ones too.
QStringList Names(const QString& dir)
{
    // Sorted by name so that listings taken before and after a write compare as lists.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList NamesContaining(const QString& dir, const QString& part)
{
    return Names(dir).filter(part);
}

ByteSource Bytes(const QByteArray& bytes)
{
    // Hands the sink every byte in one piece and returns the sink's own result.
    return [bytes](const PieceSink& put) { return put(bytes); };
}

QByteArray Attribute(const QString& path, const char* name)
{
    char value[256];
    const ssize_t n = ::getxattr(Native(path).constData(), name, value, sizeof value);
    return n < 0 ? QByteArray("<none>") : QByteArray(value, int(n));
}

struct ChildOptions {
    bool asNobody = false; // as user nobody when the test runs as root
    rlim_t fileSizeLimit = RLIM_INFINITY;
};

// Runs `body` in a child process (as nobody, or under a file-size limit with
// SIGXFSZ ignored) and gives back its result; nullopt when the child died.
std::optional<WriteResult> InChild(const std::function<WriteResult()>& body, ChildOptions options = {})
{
    int fds[2];
    if (::pipe(fds) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // The group is changed before the user, because after setuid the process can no longer
        // change its group. Exit code 99 makes the parent return nullopt.
        if (options.asNobody && ::getuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(99);
        if (options.fileSizeLimit != RLIM_INFINITY) {
            // With SIGXFSZ ignored, writing past the limit fails with an error the writer must
            // report, instead of ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{options.fileSizeLimit, options.fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        const WriteResult r = body();
        // The result goes back as the status number, a newline, then the error text in UTF-8.
        const QByteArray out = QByteArray::number(int(r.status)) + '\n' + r.error.toUtf8();
        [[maybe_unused]] const ssize_t n = ::write(fds[1], out.constData(), size_t(out.size()));
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray in;
    char buffer[4096];
    // Reading stops at end of file, which comes once the child exits and its write end closes.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        in.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const qsizetype cut = in.indexOf('\n');
    // No result when the child died from a signal, exited with 99, or wrote no newline.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || cut < 0)
        return std::nullopt;
    return WriteResult{WriteStatus(in.left(cut).toInt()), QString::fromUtf8(in.mid(cut + 1))};
}

void LetEveryoneIn(const QString& dir)
{
    // Lets the nobody child create and remove files in the folder.
    ASSERT_EQ(::chmod(Native(dir).constData(), 0777), 0);
}

// --- Failures say what the system says --------------------------------------

struct SizeLimitCase {
    const char* fault;
    bool hardLinked; // written in place
};

TEST(SafeWrite, WritePastTheSizeLimitSaysFileTooLargeAndKeepsTheOldFile)
{
    const SizeLimitCase cases[] = {
        {"full_device_said_Unknown_error", false},
        {"full_device_while_writing_in_place_lost_the_old_bytes", true},
    };
    for (const SizeLimitCase& c : cases) {
        SCOPED_TRACE(c.fault);
        QTemporaryDir dir;
        const QString path = dir.filePath("page.htm");
        WriteAll(path, QByteArray(1000, 'o'));
        // A second name for the file makes the writer take its in-place path.
        if (c.hardLinked) {
            ASSERT_EQ(::link(Native(path).constData(), Native(dir.filePath("other.htm")).constData()), 0);
        }
        const QStringList before = Names(dir.path());

        const std::optional<WriteResult> r = InChild(
            [&] { return WriteDocumentFile(path, QByteArray(1 << 20, 'n'), kNewDocumentFormat); }, {false, 64 * 1024});
        ASSERT_TRUE(r.has_value()) << "the size limit ended the process";
        EXPECT_EQ(r->status, WriteStatus::DeviceFailure);
        // "File too large" is the system's text for a write past the file-size limit.
        EXPECT_EQ(r->error, "File too large");
        EXPECT_EQ(ReadAll(path), QByteArray(1000, 'o'));
        EXPECT_EQ(Names(dir.path()), before) << "nothing left behind";
    }
}

// --- A failed sync is a failed write -----------------------------------------

struct SyncCase {
    const char* fault;
    bool exists;
    bool hardLinked;
    // Sync calls are counted from 1; the case 2 to 1000 lets the first succeed and makes every
    // later one fail.
    int failFrom, failTo; // which sync calls fail
    // When even putting the old bytes back fails, the backup copy stays and the error must name
    // it.
    bool backupKept;
};

TEST(SafeWrite, FailedSyncIsAFailedWrite)
{
    const SyncCase cases[] = {
        {"failed_sync_of_the_new_file_reported_as_saved", true, false, 1, 1, false},
        {"failed_sync_of_a_first_save_left_a_file", false, false, 1, 1, false},
        {"failed_sync_of_the_backup_copy_still_overwrote", true, true, 1, 1, false},
        {"failed_sync_in_place_left_the_new_bytes", true, true, 2, 2, false},
        {"old_bytes_lost_when_they_could_not_be_put_back", true, true, 2, 1000, true},
    };
    for (const SyncCase& c : cases) {
        SCOPED_TRACE(c.fault);
        QTemporaryDir dir;
        const QString path = dir.filePath("page.htm");
        const QString other = dir.filePath("other.htm");
        if (c.exists)
            WriteAll(path, "old bytes");
        if (c.hardLinked) {
            ASSERT_EQ(::link(Native(path).constData(), Native(other).constData()), 0);
        }
        const QStringList before = Names(dir.path());

        WriteResult r;
        {
            // Scoped so that only this one write sees failing syncs.
            FailingSync sync(c.failFrom, c.failTo);
            r = WriteFileSafely(path, Bytes("new bytes, rather longer than the old ones"));
        }
        EXPECT_EQ(r.status, WriteStatus::DeviceFailure);
        EXPECT_TRUE(r.error.contains("Input/output error")) << qPrintable(r.error);
        if (!c.backupKept) {
            EXPECT_EQ(Names(dir.path()), before) << "nothing left behind";
            if (c.exists) {
                EXPECT_EQ(ReadAll(path), "old bytes");
            }
            if (c.hardLinked) {
                EXPECT_EQ(ReadAll(other), "old bytes");
            }
            continue;
        }
        // The error says where the old bytes are.
        const QStringList backups = NamesContaining(dir.path(), "corvel-backup");
        ASSERT_EQ(backups.size(), 1);
        EXPECT_TRUE(r.error.contains(dir.filePath(backups[0]))) << qPrintable(r.error);
        EXPECT_EQ(ReadAll(dir.filePath(backups[0])), "old bytes");
    }
}

// --- What the file is survives the write -------------------------------------

struct OwnerCase {
    const char* fault;
    uid_t uid;
    gid_t gid;
    mode_t mode;
};

TEST(SafeWrite, RootKeepsOwnerGroupAndModeExactly)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    const OwnerCase cases[] = {
        {"root_saving_another_users_file_made_it_roots", 1000, 1001, 0644},
        {"root_saving_a_read_only_file_made_it_writable", 0, 0, 0444},
        {"root_saving_a_group_read_only_file_made_it_writable", 1000, 1001, 0440},
        {"set_group_id_and_sticky_bits_dropped", 1000, 1001, 03775},
        {"set_user_id_bit_dropped_by_the_change_of_owner", 1000, 1001, 04755},
    };
    for (const OwnerCase& c : cases) {
        SCOPED_TRACE(c.fault);
        QTemporaryDir dir;
        const QString path = dir.filePath("page.htm");
        WriteAll(path, "old");
        ASSERT_EQ(::chown(Native(path).constData(), c.uid, c.gid), 0);
        ASSERT_EQ(::chmod(Native(path).constData(), c.mode), 0);
        ASSERT_EQ(::setxattr(Native(path).constData(), "user.origin", "camera", 6, 0), 0);

        ASSERT_TRUE(WriteFileSafely(path, Bytes("new")).ok());
        const struct stat st = Lstat(path);
        EXPECT_EQ(st.st_uid, c.uid);
        EXPECT_EQ(st.st_gid, c.gid);
        // Masking with 07777 keeps the set-user-id, set-group-id and sticky bits in the
        // comparison.
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        EXPECT_EQ(Attribute(path, "user.origin"), "camera");
        EXPECT_EQ(ReadAll(path), "new");
        // Only the file itself remains; no temporary or backup copy is left.
        EXPECT_EQ(Names(dir.path()), QStringList{"page.htm"});
    }
}

TEST(SafeWrite, KeepsExtendedAttributesModeAndSymbolicLinks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.htm");
    const QString link = dir.filePath("link.htm");
    WriteAll(path, "old");
    ASSERT_EQ(::chmod(Native(path).constData(), 0604), 0);
    ASSERT_EQ(::setxattr(Native(path).constData(), "user.origin", "camera", 6, 0), 0);
    ASSERT_EQ(::setxattr(Native(path).constData(), "user.empty", "", 0, 0), 0);
    ASSERT_TRUE(QFile::link(path, link));

    // Writing through the link must change the file it names and leave the link a link.
    ASSERT_TRUE(WriteFileSafely(link, Bytes("new")).ok());
    EXPECT_TRUE(S_ISLNK(Lstat(link).st_mode)) << "the link still names the file";
    EXPECT_EQ(ReadAll(path), "new");
    EXPECT_EQ(Lstat(path).st_mode & 07777, 0604u);
    EXPECT_EQ(Attribute(path, "user.origin"), "camera");
    // An attribute with an empty value has to be copied too, not dropped.
    EXPECT_EQ(Attribute(path, "user.empty"), "");
}

TEST(SafeWrite, HardLinkedFileIsWrittenInPlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.htm");
    const QString other = dir.filePath("other name.htm");
    WriteAll(path, "old and long enough to be cut");
    ASSERT_EQ(::link(Native(path).constData(), Native(other).constData()), 0);
    // The inode before the write; writing in place keeps it, while writing a new file would change
    // it.
    const ino_t inode = Lstat(path).st_ino;

    ASSERT_TRUE(WriteDocumentFile(path, "new", kNewDocumentFormat).ok());
    // WriteDocumentFile in the new-document format writes "new\r\n" here. The longer old text
    // shows that the file is cut to the new length.
    EXPECT_EQ(ReadAll(other), "new\r\n") << "the other name kept the old bytes";
    EXPECT_EQ(Lstat(path).st_ino, inode);
    EXPECT_EQ(Lstat(path).st_nlink, 2u);
    EXPECT_EQ(Names(dir.path()), QStringList({"other name.htm", "page.htm"})) << "backup copy removed";

    // A character the encoding cannot hold: found before a byte is touched.
    const FileFormat cp1252{TextEncoding::Windows1252, LineBreakStyle::CrLf};
    // U+2603 has no Windows-1252 byte, so the write is refused before either name's bytes change.
    EXPECT_EQ(WriteDocumentFile(path, "snow \xE2\x98\x83", cp1252).status, WriteStatus::Unencodable);
    EXPECT_EQ(ReadAll(other), "new\r\n");
    EXPECT_EQ(Names(dir.path()), QStringList({"other name.htm", "page.htm"}));
}

struct NoRoomCase {
    const char* fault;
    bool perUserFolderWritable;
    bool saved;
};

// A writable file in a folder that takes no new file (no write permission on
// the folder): the file is written in place, its backup copy kept in the
// per-user folder meanwhile. Without any place for a backup copy nothing is
// overwritten.
TEST(SafeWrite, FolderThatTakesNoNewFileGetsTheFileWrittenInPlace)
{
    const NoRoomCase cases[] = {
        {"writable_file_in_a_closed_folder_could_not_be_saved", true, true},
        {"overwritten_without_a_backup_copy", false, false},
    };
    for (const NoRoomCase& c : cases) {
        SCOPED_TRACE(c.fault);
        QTemporaryDir dir, data;
        const QString path = dir.filePath("page.htm");
        WriteAll(path, "old bytes");
        const bool root = ::getuid() == 0;
        // Under root the file goes to nobody so that the nobody child may write it, and the
        // root-owned folder at 0755 keeps nobody from adding files. Otherwise 0555 closes the
        // folder to the test user.
        if (root) {
            ASSERT_EQ(::chown(Native(path).constData(), kNobody, kNobody), 0);
        }
        ASSERT_EQ(::chmod(Native(path).constData(), 0644), 0);
        ASSERT_EQ(::chmod(Native(dir.path()).constData(), root ? 0755 : 0555), 0);
        ASSERT_EQ(::chmod(Native(data.path()).constData(), c.perUserFolderWritable ? 0777 : 0555), 0);
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        // The per-user backup folder is looked up under XDG_DATA_HOME, here the second temporary
        // folder.
        qputenv("XDG_DATA_HOME", Native(data.path()));
        const ino_t inode = Lstat(path).st_ino;

        const std::optional<WriteResult> r =
            InChild([&] { return WriteFileSafely(path, Bytes("new")); }, {true, RLIM_INFINITY});
        // Restored before any assertion can return, so the temporary folders can be removed
        // afterward.
        qputenv("XDG_DATA_HOME", oldData);
        ::chmod(Native(dir.path()).constData(), 0755);
        ::chmod(Native(data.path()).constData(), 0755);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->ok(), c.saved) << qPrintable(r->error);
        EXPECT_EQ(ReadAll(path), c.saved ? "new" : "old bytes");
        EXPECT_EQ(Lstat(path).st_ino, inode);
        // Whether or not it saved, the write added nothing to the closed folder and left the same
        // inode.
        EXPECT_EQ(Names(dir.path()), QStringList{"page.htm"});
        const QString backups = data.filePath("Corvel/backups");
        EXPECT_TRUE(Names(backups).isEmpty()) << "backup copy removed";
        if (!c.saved) {
            EXPECT_TRUE(r->error.startsWith("No backup copy")) << qPrintable(r->error);
        }
    }
}

// A user who may write another user's file in a shared folder cannot give a
// new file that owner: the file is written in place and keeps it.
TEST(SafeWrite, OwnerTheWriterCannotGiveIsKeptByWritingInPlace)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "setting up a file of another user needs root";
    QTemporaryDir dir;
    // The folder is open to all, so nobody could create a new file there; keeping the owner is
    // what forces writing in place.
    LetEveryoneIn(dir.path());
    const QString path = dir.filePath("page.htm");
    WriteAll(path, "old bytes");
    ASSERT_EQ(::chown(Native(path).constData(), 1000, 1001), 0);
    ASSERT_EQ(::chmod(Native(path).constData(), 0666), 0);
    ASSERT_EQ(::setxattr(Native(path).constData(), "user.origin", "camera", 6, 0), 0);

    const std::optional<WriteResult> r =
        InChild([&] { return WriteFileSafely(path, Bytes("new")); }, {true, RLIM_INFINITY});
    ASSERT_TRUE(r.has_value());
    ASSERT_TRUE(r->ok()) << qPrintable(r->error);
    const struct stat st = Lstat(path);
    EXPECT_EQ(st.st_uid, 1000u) << "nobody's save gave the file to nobody";
    EXPECT_EQ(st.st_gid, 1001u);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    EXPECT_EQ(Attribute(path, "user.origin"), "camera");
    EXPECT_EQ(ReadAll(path), "new");
    EXPECT_EQ(Names(dir.path()), QStringList{"page.htm"});
}

// --- Only regular files ------------------------------------------------------

enum class Node {
    Fifo,
    LinkToFifo,
    CharDevice,
    Socket,
    Folder,
    LinkLoop,
    LinkToItself,
    DanglingLink,
    Missing,
    LinkToFile
};

struct NodeCase {
    const char* fault;
    Node node;
    SaveTargetKind kind;
    // Empty means the write is expected to succeed.
    const char* refusalStart; // empty: written
};

void Make(Node node, const QString& dir, const QString& path)
{
    const QByteArray p = Native(path);
    switch (node) {
    case Node::Fifo:
        ASSERT_EQ(::mkfifo(p.constData(), 0600), 0);
        break;
    case Node::LinkToFifo:
        ASSERT_EQ(::mkfifo(Native(dir + "/fifo").constData(), 0600), 0);
        // A relative link target resolves inside the same folder.
        ASSERT_EQ(::symlink("fifo", p.constData()), 0);
        break;
    case Node::CharDevice:
        ASSERT_EQ(::mknod(p.constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
        break;
    case Node::Socket: {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path must fit in sun_path together with its ending zero byte, since the address
        // starts out zeroed.
        ASSERT_LT(size_t(p.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, p.constData(), size_t(p.size()));
        // bind creates the socket's node at the path; it remains after the socket is closed.
        ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(s);
        break;
    }
    case Node::Folder:
        ASSERT_TRUE(QDir(dir).mkdir(QFileInfo(path).fileName()));
        break;
    case Node::LinkLoop:
        // page.htm leads to b.htm and b.htm back to page.htm.
        ASSERT_EQ(::symlink("b.htm", p.constData()), 0);
        ASSERT_EQ(::symlink(QFileInfo(path).fileName().toUtf8().constData(), Native(dir + "/b.htm").constData()), 0);
        break;
    case Node::LinkToItself:
        ASSERT_EQ(::symlink(QFileInfo(path).fileName().toUtf8().constData(), p.constData()), 0);
        break;
    case Node::DanglingLink:
        // The link names target.htm, which does not exist, so saving must create target.htm
        // through it.
        ASSERT_EQ(::symlink("target.htm", p.constData()), 0);
        break;
    case Node::Missing:
        break;
    case Node::LinkToFile:
        WriteAll(dir + "/target.htm", "old");
        ASSERT_EQ(::symlink("target.htm", p.constData()), 0);
        break;
    }
}

TEST(SafeWrite, OnlyRegularFilesAreWrittenAndNothingElseIsOpened)
{
    const NodeCase cases[] = {
        {"fifo_opened_or_replaced_by_a_file", Node::Fifo, SaveTargetKind::NotAFile, "It is a named pipe (FIFO)"},
        {"link_to_a_fifo_followed_into_it", Node::LinkToFifo, SaveTargetKind::NotAFile, "It is a named pipe (FIFO)"},
        {"device_node_replaced_by_a_file", Node::CharDevice, SaveTargetKind::NotAFile, "It is a character device"},
        {"socket_replaced_by_a_file", Node::Socket, SaveTargetKind::NotAFile, "It is a socket"},
        {"folder_written_to", Node::Folder, SaveTargetKind::NotAFile, "It is a folder"},
        {"link_loop_replaced_by_a_file", Node::LinkLoop, SaveTargetKind::LinkLoop, "Its symbolic links"},
        {"link_to_itself_replaced_by_a_file", Node::LinkToItself, SaveTargetKind::LinkLoop, "Its symbolic links"},
        {"dangling_link_not_given_its_file", Node::DanglingLink, SaveTargetKind::Missing, ""},
        {"new_file_not_made", Node::Missing, SaveTargetKind::Missing, ""},
        {"link_to_a_file_replaced_by_a_file", Node::LinkToFile, SaveTargetKind::Regular, ""},
    };
    for (const NodeCase& c : cases) {
        SCOPED_TRACE(c.fault);
        if (c.node == Node::CharDevice && ::getuid() != 0)
            continue; // making a device node needs root
        QTemporaryDir dir;
        const QString path = dir.filePath("page.htm");
        Make(c.node, dir.path(), path);
        const QString fifo = c.node == Node::LinkToFifo ? dir.filePath("fifo") : path;
        // Used only for the FIFO cases, to count how often anything opens the pipe.
        std::optional<FifoWatch> watch;
        if (c.node == Node::Fifo || c.node == Node::LinkToFifo)
            watch.emplace(fifo);
        // The node's type before the write; Missing has none and uses 0.
        const mode_t type = c.node == Node::Missing ? 0 : Lstat(path).st_mode & S_IFMT;

        const SaveTarget target = InspectSaveTarget(path);
        EXPECT_EQ(target.kind, c.kind);
        const WriteResult r = WriteFileSafely(path, Bytes("new"));
        if (watch) {
            EXPECT_EQ(watch->opens(), 0) << "the FIFO was opened";
        }
        if (*c.refusalStart) {
            EXPECT_EQ(r.status, WriteStatus::NotAFile);
            EXPECT_TRUE(r.error.startsWith(c.refusalStart)) << qPrintable(r.error);
            EXPECT_EQ(target.refusal, r.error);
            // Same type after a refused write shows the node was not replaced by a regular file.
            EXPECT_EQ(Lstat(path).st_mode & S_IFMT, type) << "replaced";
            continue;
        }
        ASSERT_TRUE(r.ok()) << qPrintable(r.error);
        const bool throughLink = c.node == Node::DanglingLink || c.node == Node::LinkToFile;
        // For links the save target resolves to the file the link names.
        EXPECT_EQ(target.path, throughLink ? dir.filePath("target.htm") : path);
        EXPECT_EQ(ReadAll(target.path), "new");
        if (throughLink) {
            EXPECT_TRUE(S_ISLNK(Lstat(path).st_mode)) << "the link was replaced";
        }
    }
}

// --- Killed saves and their leftovers -----------------------------------------

TEST(SafeWrite, KilledSaveLeavesTheOldOrTheNewBytesAndItsLeftoverIsRemoved)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.htm");
    // Both about 2 MiB, and b is 6 bytes longer, so a partial or mixed result cannot equal either.
    const QByteArray a(2 << 20, 'a');
    const QByteArray b = QByteArray(2 << 20, 'b') + "longer";
    WriteAll(path, a);
    // Files of other programs, or of other names, that look alike.
    const QStringList others = {".page.htm.swp", "page.htm.corvel-save-0123abcd-1-ABCDEF",
                                ".page.htm.corvel-save-0123abcd-x-ABCDEF", ".page.htm.corvel-save-notours"};
    // Aged an hour so that cleanup would take them if it wrongly matched them as its own.
    const timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    for (const QString& name : others) {
        WriteAll(dir.filePath(name), "not the editor's");
        ASSERT_EQ(::utimensat(AT_FDCWD, Native(dir.filePath(name)).constData(), anHourAgo, 0), 0);
    }

    const unsigned seed = std::random_device{}();
    // The seed is printed with any failure so that a run can be repeated.
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        if (child == 0) {
            // Named temporary files make any leftover of a killed save visible in the folder.
            AllowUnnamedTemporaryFiles(false);
            // Alternates b and a until killed, so the kill can land at any step of a write.
            for (int k = 0;; ++k)
                WriteFileSafely(path, Bytes(k % 2 ? a : b));
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 80000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const QByteArray now = ReadAll(path);
        // After every kill the file holds exactly one whole version.
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    }
    // This save also removes the killed saves' leftovers, so only the look-alike names and the
    // file remain.
    ASSERT_TRUE(WriteFileSafely(path, Bytes("final")).ok());
    QStringList expected = others;
    expected << "page.htm";
    expected.sort();
    EXPECT_EQ(Names(dir.path()), expected);
}

enum class Writer { Killed, Running, RunningButStuck };

struct LeftoverCase {
    const char* fault;
    Writer writer;
    bool removed;
};

TEST(SafeWrite, LeftoverTemporaryFilesAreRemovedWhenTheirSaveIsDead)
{
    const LeftoverCase cases[] = {
        {"leftover_of_a_killed_save_stayed_for_ever", Writer::Killed, true},
        {"temporary_file_of_a_save_still_running_was_taken", Writer::Running, false},
        {"leftover_of_a_stuck_save_stayed_for_ever", Writer::RunningButStuck, true},
    };
    for (const LeftoverCase& c : cases) {
        SCOPED_TRACE(c.fault);
        QTemporaryDir dir;
        const QString path = dir.filePath("page.htm");
        WriteAll(path, "old");
        // A folder and a link named as the editor names its temporary files,
        // untouched for an hour: not the editor's.
        const QString lookAlike = dir.filePath(".x.corvel-save-0123abcd-1-ABCDEF");
        const QString linkAlike = dir.filePath(".y.corvel-save-0123abcd-1-ABCDEF");
        ASSERT_TRUE(QDir(dir.path()).mkdir(QFileInfo(lookAlike).fileName()));
        ASSERT_EQ(::symlink("page.htm", Native(linkAlike).constData()), 0);
        const timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, Native(lookAlike).constData(), anHourAgo, 0), 0);
        // AT_SYMLINK_NOFOLLOW ages the link itself rather than page.htm.
        ASSERT_EQ(::utimensat(AT_FDCWD, Native(linkAlike).constData(), anHourAgo, AT_SYMLINK_NOFOLLOW), 0);

        // A save that stops half way and waits.
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            AllowUnnamedTemporaryFiles(false);
            // Writes part of the bytes, tells the parent through the pipe, then waits until it is
            // killed, so the return is never reached.
            WriteFileSafely(path, [&](const PieceSink& put) {
                put("half of it");
                [[maybe_unused]] const ssize_t n = ::write(fds[1], "x", 1);
                for (;;)
                    ::pause();
                return false;
            });
            ::_exit(0);
        }
        // Whatever happens below, the child goes with the test.
        const std::unique_ptr<void, std::function<void(void*)>> reaper(this, [child](void*) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        });
        ::close(fds[1]);
        char ready;
        // Blocks until the child has written part of the file, so its temporary file exists.
        ASSERT_EQ(::read(fds[0], &ready, 1), 1);
        ::close(fds[0]);
        const QStringList temporaries = NamesContaining(dir.path(), "page.htm.corvel-save-");
        ASSERT_EQ(temporaries.size(), 1);
        const QString temporary = dir.filePath(temporaries[0]);
        // Killed: the save is gone. Running: alive, its temporary fresh. RunningButStuck: alive,
        // but its temporary untouched for an hour.
        if (c.writer == Writer::Killed) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        } else if (c.writer == Writer::RunningButStuck) {
            ASSERT_EQ(::utimensat(AT_FDCWD, Native(temporary).constData(), anHourAgo, 0), 0);
        }

        // The next save to that folder, of any file.
        ASSERT_TRUE(WriteFileSafely(dir.filePath("other.htm"), Bytes("x")).ok());
        EXPECT_EQ(!QFileInfo::exists(temporary), c.removed);
        EXPECT_TRUE(QFileInfo(lookAlike).isDir());
        EXPECT_TRUE(QFileInfo(linkAlike).isSymLink());
        // The half-finished save never replaced the file.
        EXPECT_EQ(ReadAll(path), "old");
    }
}

} // namespace
} // namespace corvel
