/*
 * Tests the crash-recovery store from a writer's side and a reader's side. One RecoveryStore keeps
 * copies of open documents under a key, and flush writes them with an index into its run folder.
 * abandon leaves that folder as a killed process would, while finish removes it. ClaimLeftRuns
 * then finds runs that no live store still holds and reads their entries, listing damaged ones
 * apart. ForgetRecoveryCopy and ReleaseLeftRun then clear what the user has dealt with, and a
 * damaged file is moved under "kept". TextPreview gives the one-line excerpt shown for a copy.
 */
#include "recovery/recovery_index.h"
#include "recovery/recovery_store.h"

#include "platform/native_path.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace corvel {
namespace {

// Gives the marker "<missing>" instead of empty bytes when the file cannot be opened, so a
// comparison with real contents fails in a readable way.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The fixed time carries 250 milliseconds in UTC, so the index round trip must keep both to
// compare equal.
RecoveryInfo Info(const QString& path, FileFormat format = kNewDocumentFormat)
{
    RecoveryInfo i;
    i.path = path;
    // An empty path stands for a document never saved, shown as "Untitled".
    i.caption = path.isEmpty() ? QStringLiteral("Untitled") : path;
    i.format = format;
    i.time = QDateTime(QDate(2026, 3, 1), QTime(12, 30, 5, 250), Qt::UTC);
    return i;
}

class RecoveryStoreTest : public ::testing::Test {
protected:
    // Every run folder of a test lives below this folder, inside a temporary directory that is
    // removed with the fixture.
    QString root() const { return dir.filePath(QStringLiteral("recovery")); }
    // A run that is killed after keeping these documents.
    void KilledRunKeeping(const QList<std::pair<RecoveryInfo, QByteArray>>& docs)
    {
        RecoveryStore run(root());
        ASSERT_TRUE(run.active()) << run.error().toStdString();
        // Keys count up from 1 in list order. flush writes the copies and the index, and abandon
        // then leaves them behind as a killed process would.
        int key = 1;
        for (const auto& [info, bytes] : docs)
            run.keep(key++, info, bytes);
        run.flush();
        run.abandon();
    }
    QTemporaryDir dir;
};

TEST_F(RecoveryStoreTest, IndexRoundTripKeepsEveryField)
{
    // A name that is not UTF-8 (Latin-1 é) and a document of mixed Windows-1252 breaks.
    const QString odd = PathFromNative(QByteArray("/tmp/caf\xe9 page.htm"));
    const QList<std::pair<RecoveryInfo, QByteArray>> docs = {
        {Info(QString()), QByteArray("<p>untitled</p>\r\n")},
        {Info(odd, {TextEncoding::Windows1252, LineBreakStyle::Lf, true}), QByteArray("a\nb\r\nc")},
        {Info(QStringLiteral("/srv/x.htm"), {TextEncoding::Utf8Bom, LineBreakStyle::Cr, false}), QByteArray()},
    };
    KilledRunKeeping(docs);

    // An empty own-run folder means no run is skipped as belonging to this process.
    QList<LeftRun> runs = ClaimLeftRuns(root(), QString());
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].damaged.isEmpty());
    ASSERT_EQ(runs[0].entries.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const RecoveryEntry& e = runs[0].entries[i];
        EXPECT_EQ(e.info.path, docs[i].first.path);
        EXPECT_EQ(e.info.caption, docs[i].first.caption);
        EXPECT_EQ(e.info.format, docs[i].first.format);
        EXPECT_EQ(e.info.time, docs[i].first.time);
        // The size kept equals the byte count of each document, 0 for the empty third one.
        EXPECT_EQ(e.info.size, docs[i].second.size());
        QString why;
        // why receives the reason when a copy cannot be read, and the marker makes such a failure
        // show in the comparison.
        EXPECT_EQ(ReadRecoveryCopy(e, why).value_or("<unreadable>"), docs[i].second);
    }
}

TEST_F(RecoveryStoreTest, NewerCopyReplacesOlderAndDroppedOrFinishedLeavesNothing)
{
    RecoveryStore run(root());
    run.keep(1, Info(QString()), "first");
    run.keep(2, Info(QStringLiteral("/a.htm")), "other");
    run.flush();
    // Keeping key 1 again replaces its copy, and dropping key 2 removes its copy, so after this
    // flush exactly one copy file is left.
    run.keep(1, Info(QString()), "second");
    run.drop(2);
    run.flush();
    QDir folder(run.runFolder());
    EXPECT_EQ(folder.entryList({"copy-*"}, QDir::Files).size(), 1);
    // The index is read straight from disk to check that it names only the newer copy.
    const IndexReading r = ReadRecoveryIndex(ReadAll(folder.filePath("index.json")), folder.path(), "index.json");
    ASSERT_EQ(r.entries.size(), 1);
    EXPECT_EQ(ReadAll(r.entries[0].copyFile), "second");

    // finish removes the run folder and leaves the root with nothing in it, hidden files included.
    run.finish();
    EXPECT_FALSE(folder.exists());
    EXPECT_TRUE(QDir(root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST_F(RecoveryStoreTest, RunningEditorsCopiesAreNotClaimed)
{
    RecoveryStore other(root());
    other.keep(1, Info(QString()), "still being edited");
    other.flush();
    // other's store is still alive, so its run is held, and own's folder is passed as this
    // process's own, so nothing is claimable until other is abandoned.
    RecoveryStore own(root());
    EXPECT_TRUE(ClaimLeftRuns(root(), own.runFolder()).isEmpty());
    other.abandon(); // now it is as if killed
    EXPECT_EQ(ClaimLeftRuns(root(), own.runFolder()).size(), 1);
}

TEST_F(RecoveryStoreTest, ClaimedRunIsNotClaimedTwice)
{
    KilledRunKeeping({{Info(QString()), "x"}});
    QList<LeftRun> first = ClaimLeftRuns(root(), QString());
    ASSERT_EQ(first.size(), 1);
    // While the first claim holds the run, a second claim finds nothing.
    EXPECT_TRUE(ClaimLeftRuns(root(), QString()).isEmpty());
}

TEST_F(RecoveryStoreTest, ForgottenCopiesLeaveIndexAndDiskAndTheEmptiedRunGoes)
{
    KilledRunKeeping({{Info(QString()), "one"}, {Info(QString()), "two"}});
    QList<LeftRun> runs = ClaimLeftRuns(root(), QString());
    ASSERT_EQ(runs.size(), 1);
    LeftRun& run = runs[0];
    const RecoveryEntry first = run.entries[0];
    // Forgetting deletes the copy file from disk as well as dropping it from the run.
    EXPECT_TRUE(ForgetRecoveryCopy(run, first));
    EXPECT_FALSE(QFile::exists(first.copyFile));
    // ReleaseLeftRun gives back the folder where damaged files were kept, empty here since nothing
    // was damaged.
    EXPECT_TRUE(ReleaseLeftRun(run).isEmpty());

    // The other copy is offered again next time, alone.
    runs = ClaimLeftRuns(root(), QString());
    ASSERT_EQ(runs.size(), 1);
    ASSERT_EQ(runs[0].entries.size(), 1);
    EXPECT_EQ(ReadAll(runs[0].entries[0].copyFile), "two");
    ForgetRecoveryCopy(runs[0], runs[0].entries[0]);
    ReleaseLeftRun(runs[0]);
    // Once the last copy is forgotten and the run released, nothing is left under the root.
    EXPECT_TRUE(QDir(root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// Each row damages a killed run's files in one way.
struct Damage {
    const char* name;
    std::function<void(const QString& folder, const RecoveryEntry& first)> apply;
    // Counted out of the two documents each row keeps.
    int usable; // entries still offered
    const char* whyContains;
    bool leavesFile; // a damaged file is there to be kept
};

TEST_F(RecoveryStoreTest, DamagedEntriesAreReportedAndKeptForTheUser)
{
    const Damage rows[] = {
        {"truncatedCopy", [](const QString&, const RecoveryEntry& e) { WriteAll(e.copyFile, "trunc"); }, 1,
         "holds 5 bytes instead of 12", true},
        {"missingCopy", [](const QString&, const RecoveryEntry& e) { QFile::remove(e.copyFile); }, 1, "missing", false},
        {"garbageIndex", [](const QString& f, const RecoveryEntry&) { WriteAll(f + "/index.json", "{\"docu"); }, 0,
         "cannot be read", true},
        {"unknownEncoding",
         [](const QString& f, const RecoveryEntry&) {
             QByteArray index = ReadAll(f + "/index.json");
             // Replaces the first quoted "utf-8" (7 bytes counting its quotes) with a name the
             // reader does not know, spoiling one entry.
             index.replace(index.indexOf("\"utf-8\""), 7, "\"ebcdic\"");
             WriteAll(f + "/index.json", index);
         },
         1, "entry in the list", true},
        {"copyOutsideTheFolder",
         [](const QString& f, const RecoveryEntry& e) {
             QByteArray index = ReadAll(f + "/index.json");
             // Makes the first entry name a path leading out of the run folder, which the reader
             // must refuse rather than follow.
             index.replace(QFileInfo(e.copyFile).fileName().toUtf8(), "../../etc/passwd");
             WriteAll(f + "/index.json", index);
         },
         1, "names no copy", true},
    };
    for (const Damage& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from an empty root so that runs and kept files of earlier rows cannot
        // mix in.
        QDir(root()).removeRecursively();
        KilledRunKeeping({{Info(QString()), "first text\r\n"}, {Info("/b.htm"), "second"}});
        QList<LeftRun> runs = ClaimLeftRuns(root(), QString());
        ASSERT_EQ(runs.size(), 1);
        // The damage is done while the run is claimed; a fresh claim afterward shows how reading
        // reports it.
        row.apply(runs[0].folder, runs[0].entries[0]);
        const QString folder = runs[0].folder;
        runs.clear(); // lets the lock go

        runs = ClaimLeftRuns(root(), QString());
        ASSERT_EQ(runs.size(), 1);
        EXPECT_EQ(runs[0].entries.size(), row.usable);
        ASSERT_EQ(runs[0].damaged.size(), 1);
        EXPECT_TRUE(runs[0].damaged[0].why.contains(row.whyContains)) << runs[0].damaged[0].why.toStdString();

        // Walks a copy of the list, since each ForgetRecoveryCopy is given the very run whose
        // entries are being walked.
        for (const RecoveryEntry& e : QList<RecoveryEntry>(runs[0].entries))
            ForgetRecoveryCopy(runs[0], e);
        const QString kept = ReleaseLeftRun(runs[0]);
        // Only rows that leave a damaged file expect it moved under "kept" in the root; a missing
        // copy leaves nothing to move.
        if (row.leavesFile) {
            EXPECT_TRUE(kept.startsWith(root() + "/kept/"));
            EXPECT_FALSE(QDir(kept).entryList(QDir::Files).isEmpty()) << "the damaged file is left for the user";
        }
        EXPECT_FALSE(QDir(folder).exists());
        // A damaged entry is reported on one claim only; after release the run is gone.
        EXPECT_TRUE(ClaimLeftRuns(root(), QString()).isEmpty()) << "reported once";
    }
}

TEST(RecoveryPreview, OneLineFromTheStartOfTheText)
{
    // Line breaks and runs of spaces fold into single spaces, and the second argument cuts 200
    // characters down to 10.
    EXPECT_EQ(TextPreview("<p>Hello\r\n   world</p>\r\nmore"), "<p>Hello world</p> more");
    EXPECT_EQ(TextPreview(QByteArray(200, 'x'), 10), QString(10, 'x'));
    EXPECT_EQ(TextPreview(""), "");
}

} // namespace
} // namespace corvel
