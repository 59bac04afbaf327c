/*
 * Tests how a file's change on disk since the editor last read it is classified, and what the user
 * is then offered. Each row starts from a fresh file holding "old" and takes a FileStamp with
 * StampOfFile before changing the file. CompareStamps then sets that stamp against a new one. The
 * resulting DiskChange goes through DecideOnDiskChange twice, once without unsaved edits and once
 * with them. The stamp must come before the change, and it is retaken afterwards only for the
 * editor's own save.
 */
#include "document/disk_change.h"

#include "document/safe_write.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <cstdio>

#include <sys/stat.h>
#include <utime.h>

namespace corvel {
namespace {

// Truncate makes a shorter write replace every old byte. The ASSERT only leaves this helper, not
// the calling test.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Moves the modification time so a rewrite within the clock's tick still shows.
void Touch(const QString& path, int secondsAhead)
{
    struct stat st;
    // The current times are read first so the access time is kept and the modification time moves
    // from where it is.
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // utimbuf holds the access time and then the modification time; an mtime of 1000 with
    // secondsAhead 5 becomes 1005.
    struct utimbuf t {
        st.st_atime, st.st_mtime + secondsAhead
    };
    ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &t), 0);
}

// One row of the decision table, named for SCOPED_TRACE.
struct Row {
    const char* name;
    // What happens to the file after the editor read it; the stamp the
    // editor holds is retaken when `ownSave` (the editor wrote it).
    std::function<void(const QString&)> change;
    bool ownSave;
    DiskChange expected;
};

TEST(DiskChange, DecisionTable)
{
    const Row rows[] = {
        {"untouched", [](const QString&) {}, false, DiskChange::None},
        {"writtenInPlace_otherSize", [](const QString& p) { WriteAll(p, "new, longer text"); }, false,
         DiskChange::Modified},
        {"writtenInPlace_sameSize",
         [](const QString& p) {
             // "OLD" has the same three bytes' length as "old", so the size cannot show this
             // rewrite and only the moved time can.
             WriteAll(p, "OLD");
             Touch(p, 5);
         },
         false, DiskChange::Modified},
        {"replacedByRename",
         [](const QString& p) {
             // The new file holds the same bytes as the old one, so only the rename over the path
             // tells it apart from "untouched".
             WriteAll(p + ".tmp", "old");
             ASSERT_EQ(::rename(QFile::encodeName(p + ".tmp").constData(), QFile::encodeName(p).constData()), 0);
         },
         false, DiskChange::Replaced},
        {"deleted", [](const QString& p) { QFile::remove(p); }, false, DiskChange::Deleted},
        {"ownSafeSave",
         [](const QString& p) {
             // The file really changes on disk here, but ownSave retakes the known stamp
             // afterwards, so None is expected.
             WriteFileSafely(p, [](const PieceSink& sink) { return sink("saved by the editor"); });
         },
         true, DiskChange::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own folder, removed when dir leaves scope at the end of the iteration.
        QTemporaryDir dir;
        const QString path = dir.filePath("page.htm");
        WriteAll(path, "old");
        FileStamp known = StampOfFile(path);
        ASSERT_TRUE(known.exists);
        row.change(path);
        if (row.ownSave)
            known = StampOfFile(path);
        const DiskChange change = CompareStamps(known, StampOfFile(path));
        EXPECT_EQ(change, row.expected);

        // What the user is offered, with and without unsaved changes.
        const DiskAction clean = DecideOnDiskChange(change, false);
        const DiskAction edited = DecideOnDiskChange(change, true);
        // Modified and Replaced lead to the same offers; a deleted file is kept as changed whether
        // or not it had edits.
        switch (row.expected) {
        case DiskChange::None:
            EXPECT_EQ(clean, DiskAction::Nothing);
            EXPECT_EQ(edited, DiskAction::Nothing);
            break;
        case DiskChange::Modified:
        case DiskChange::Replaced:
            EXPECT_EQ(clean, DiskAction::OfferReload);
            EXPECT_EQ(edited, DiskAction::OfferReloadLosingEdits);
            break;
        case DiskChange::Deleted:
            EXPECT_EQ(clean, DiskAction::KeepAsChanged);
            EXPECT_EQ(edited, DiskAction::KeepAsChanged);
            break;
        }
    }
}

// A missing file still gives a stamp, with exists false. Two such stamps compare as None, and a
// file that appears later counts as Modified.
TEST(DiskChange, FileMadeWhereThereWasNoneCountsAsModified)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("new.htm");
    const FileStamp known = StampOfFile(path);
    EXPECT_FALSE(known.exists);
    EXPECT_EQ(CompareStamps(known, StampOfFile(path)), DiskChange::None);
    WriteAll(path, "made by another program");
    EXPECT_EQ(CompareStamps(known, StampOfFile(path)), DiskChange::Modified);
}

} // namespace
} // namespace corvel
