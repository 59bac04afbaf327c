/*
 * Keeps crash-recovery copies of open documents in a folder of their own per run, and lets a later
 * run claim the folders of runs that are over. A RecoveryStore makes "run-<pid>-<UTC time>" under
 * the root, guarded by a lock file beside it, and passes each keep or drop to one worker thread
 * through a queue under a mutex, where only the latest request per document key waits.
 * ClaimLeftRuns takes the lock of each other run folder it can; the caller reads and forgets
 * copies of each claimed run, then ReleaseLeftRun moves damaged files to "kept" and removes or
 * rewrites the folder.
 */
#include "recovery/recovery_store.h"

#include "document/safe_write.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace corvel {

namespace {

const QString kIndexName = QStringLiteral("index.json");
const QString kKeptFolder = QStringLiteral("kept");
// 1 MiB: 2.5 MiB of text goes out as pieces of 1, 1 and 0.5 MiB.
constexpr qsizetype kPiece = 1 << 20;

// The lock file sits beside the folder, not in it, so removing the folder recursively leaves the
// lock held until it is reset.
QString LockPathOf(const QString& runFolder)
{
    return runFolder + QStringLiteral(".lock");
}

// Writes `bytes` to `path` in pieces, so no second whole copy is made.
WriteResult WriteBytes(const QString& path, QByteArrayView bytes)
{
    return WriteFileSafely(path, [bytes](const PieceSink& sink) {
        // A sink that returns false stops the loop and the write is reported as failed.
        for (qsizetype at = 0; at < bytes.size(); at += kPiece)
            if (!sink(bytes.sliced(at, std::min(kPiece, bytes.size() - at))))
                return false;
        return true;
    });
}

std::unique_ptr<QLockFile> TakeLock(const QString& runFolder)
{
    auto lock = std::make_unique<QLockFile>(LockPathOf(runFolder));
    // A lock is stale only when its run is gone, however old it is.
    lock->setStaleLockTime(0);
    // Waits not at all: a lock held by a living run gives nullptr at once.
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

} // namespace

QString DefaultRecoveryFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is ignored, as the XDG rules require, and ~/.local/state is used.
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/Corvel/recovery");
}

// --- The writing thread -----------------------------------------------------------

struct RecoveryStore::Worker {
    // keep false means drop: info and bytes are then empty.
    struct Job {
        int key = 0;
        bool keep = false;
        RecoveryInfo info;
        QByteArray bytes;
    };

    QString folder;
    QString error;
    std::unique_ptr<QLockFile> lock;

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    // Holds at most one job per key: keep and drop erase earlier jobs of theirs.
    std::deque<Job> queue;
    // True while a job runs outside the mutex, so flush cannot return between taking a job and
    // finishing it.
    bool busy = false;
    bool stopping = false;
    std::thread thread;

    // Owned by the thread.
    QMap<int, RecoveryEntry> entries;
    // Makes each copy's name new, so a copy is never written over the one still listed.
    quint64 generation = 0;

    void run()
    {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> hold(mutex);
                wake.wait(hold, [this] { return stopping || !queue.empty(); });
                // Jobs still queued are dropped; stop clears the queue anyway.
                if (stopping)
                    return;
                job = std::move(queue.front());
                queue.pop_front();
                busy = true;
            }
            // Runs without the mutex, so keep and drop are not held up by disk writes.
            if (job.keep)
                write(job);
            else
                remove(job.key);
            std::lock_guard<std::mutex> hold(mutex);
            busy = false;
            if (queue.empty())
                idle.notify_all();
        }
    }

    bool writeIndex()
    {
        return WriteBytes(QDir(folder).filePath(kIndexName), WriteRecoveryIndex(entries.values())).ok();
    }

    void write(Job& job)
    {
        // Key 3 at generation 7 gives "copy-3-7.txt".
        const QString copy = QDir(folder).filePath(QStringLiteral("copy-%1-%2.txt").arg(job.key).arg(++generation));
        // The size is taken from the bytes written, so the reader can check the copy against it.
        job.info.size = job.bytes.size();
        if (!WriteBytes(copy, job.bytes).ok()) {
            QFile::remove(copy);
            return; // the older copy, if any, stays listed
        }
        job.bytes.clear();
        // New copy, then the index naming it, then the old copy's removal: a crash at any step
        // leaves an index whose copies are on disk.
        const QString old = entries.value(job.key).copyFile;
        entries.insert(job.key, {copy, job.info});
        writeIndex();
        if (!old.isEmpty())
            QFile::remove(old);
    }

    // A key never kept is a no-op; the index is rewritten before the copy goes so it never names a
    // missing file.
    void remove(int key)
    {
        const auto it = entries.find(key);
        if (it == entries.end())
            return;
        const QString copy = it->copyFile;
        entries.erase(it);
        writeIndex();
        QFile::remove(copy);
    }

    void stop()
    {
        {
            std::lock_guard<std::mutex> hold(mutex);
            stopping = true;
            queue.clear();
        }
        wake.notify_all();
        // Joining waits for a job already running to end.
        if (thread.joinable())
            thread.join();
    }
};

RecoveryStore::RecoveryStore(const QString& root) : worker_(std::make_unique<Worker>())
{
    const QString name = QStringLiteral("run-%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz")));
    const QString folder = QDir(root).filePath(name);
    // On any failure error is set and no thread starts, so active() stays false and keep and drop
    // do nothing.
    if (!QDir().mkpath(root)) {
        worker_->error = QStringLiteral("Cannot make the folder %1").arg(root);
        return;
    }
    // The lock first: a folder without a held lock would look left behind.
    worker_->lock = TakeLock(folder);
    if (!worker_->lock || !QDir().mkpath(folder)) {
        worker_->error = QStringLiteral("Cannot make the folder %1").arg(folder);
        worker_->lock.reset();
        return;
    }
    worker_->folder = folder;
    worker_->thread = std::thread([w = worker_.get()] { w->run(); });
}

RecoveryStore::~RecoveryStore()
{
    worker_->stop();
}

bool RecoveryStore::active() const
{
    // False once stop has joined the thread, after finish or abandon too.
    return worker_->thread.joinable();
}

QString RecoveryStore::error() const
{
    return worker_->error;
}

QString RecoveryStore::runFolder() const
{
    return worker_->folder;
}

void RecoveryStore::keep(int key, const RecoveryInfo& info, QByteArray bytes)
{
    if (!active())
        return;
    {
        std::lock_guard<std::mutex> hold(worker_->mutex);
        auto& q = worker_->queue;
        // Three keeps for key 5 queued before the thread wakes leave only the last; a keep also
        // cancels a waiting drop. A job already taken is not affected.
        q.erase(std::remove_if(q.begin(), q.end(), [key](const Worker::Job& j) { return j.key == key; }), q.end());
        q.push_back({key, true, info, std::move(bytes)});
    }
    worker_->wake.notify_all();
}

void RecoveryStore::drop(int key)
{
    if (!active())
        return;
    {
        std::lock_guard<std::mutex> hold(worker_->mutex);
        auto& q = worker_->queue;
        q.erase(std::remove_if(q.begin(), q.end(), [key](const Worker::Job& j) { return j.key == key; }), q.end());
        q.push_back({key, false, {}, {}});
    }
    worker_->wake.notify_all();
}

void RecoveryStore::flush()
{
    std::unique_lock<std::mutex> hold(worker_->mutex);
    // Returns at once when no thread ever ran, as the queue is then empty.
    worker_->idle.wait(hold, [this] { return worker_->queue.empty() && !worker_->busy; });
}

void RecoveryStore::finish()
{
    if (!active())
        return;
    // Stopped first so no job writes into the folder while it is removed; the lock goes last so no
    // other run can claim the folder meanwhile.
    worker_->stop();
    QDir(worker_->folder).removeRecursively();
    worker_->lock.reset(); // unlocks and removes the lock file
}

void RecoveryStore::abandon()
{
    // Leaves the folder and its copies, releasing only the lock, so a later run can claim them.
    worker_->stop();
    worker_->lock.reset();
}

// --- Runs that are over -------------------------------------------------------------

QList<LeftRun> ClaimLeftRuns(const QString& root, const QString& ownFolder)
{
    // Folders come in name order, symbolic links skipped; each claimed run keeps its lock in
    // LeftRun until ReleaseLeftRun.
    QList<LeftRun> runs;
    const QDir dir(root);
    const QFileInfoList folders =
        dir.entryInfoList({QStringLiteral("run-*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& f : folders) {
        const QString folder = f.absoluteFilePath();
        if (folder == QFileInfo(ownFolder).absoluteFilePath())
            continue;
        std::unique_ptr<QLockFile> lock = TakeLock(folder);
        if (!lock)
            continue; // its editor is still running
        LeftRun run;
        run.folder = folder;
        run.lock = std::move(lock);
        const QString indexFile = QDir(folder).filePath(kIndexName);
        QFile index(indexFile);
        // An index that exists but cannot be opened is one damaged record; a missing one makes
        // every copy file damaged.
        if (index.open(QIODevice::ReadOnly)) {
            const IndexReading r = ReadRecoveryIndex(index.readAll(), folder, indexFile);
            run.entries = r.entries;
            run.damaged = r.damaged;
        } else if (index.exists()) {
            run.damaged.append({indexFile, index.errorString()});
        } else {
            // Killed before its first copy was listed: copies without an index are of no use.
            const QStringList copies = QDir(folder).entryList({QStringLiteral("copy-*")}, QDir::Files);
            for (const QString& c : copies)
                run.damaged.append({QDir(folder).filePath(c), QStringLiteral("no list of recovery copies names it")});
        }
        runs.append(std::move(run));
    }
    return runs;
}

std::optional<QByteArray> ReadRecoveryCopy(const RecoveryEntry& entry, QString& why)
{
    QFile f(entry.copyFile);
    if (!f.open(QIODevice::ReadOnly)) {
        why = f.errorString();
        return std::nullopt;
    }
    QByteArray bytes = f.readAll();
    // Checked again here: the file may have changed since the index was read.
    if (bytes.size() != entry.info.size) {
        why = QStringLiteral("the copy holds %1 bytes instead of %2").arg(bytes.size()).arg(entry.info.size);
        return std::nullopt;
    }
    return bytes;
}

bool ForgetRecoveryCopy(LeftRun& run, const RecoveryEntry& entry)
{
    run.entries.removeIf([&entry](const RecoveryEntry& e) { return e.copyFile == entry.copyFile; });
    // Index first, then the copy; true only if both succeed.
    const bool listed = WriteBytes(QDir(run.folder).filePath(kIndexName), WriteRecoveryIndex(run.entries)).ok();
    return QFile::remove(entry.copyFile) && listed;
}

QString ReleaseLeftRun(LeftRun& run)
{
    QString keptFolder;
    const QDir root = QFileInfo(run.folder).dir();
    const QString runName = QFileInfo(run.folder).fileName();
    const QString indexFile = QDir(run.folder).filePath(kIndexName);
    // A damaged record naming the index itself means ReadRecoveryIndex could not read it.
    const bool indexDamaged =
        std::any_of(run.damaged.begin(), run.damaged.end(), [&](const DamagedCopy& d) { return d.file == indexFile; });
    if (!run.damaged.isEmpty()) {
        // Under "kept", which the "run-*" filter of ClaimLeftRuns never matches, so kept files are
        // not claimed again.
        const QString target = root.filePath(kKeptFolder + u'/' + runName);
        QStringList files;
        if (indexDamaged) {
            // Nothing in the folder can be told apart: all of it is kept.
            for (const QString& name : QDir(run.folder).entryList(QDir::Files | QDir::Hidden))
                files << QDir(run.folder).filePath(name);
        } else {
            for (const DamagedCopy& d : run.damaged)
                if (QFileInfo::exists(d.file))
                    files << d.file;
        }
        if (!files.isEmpty() && QDir().mkpath(target)) {
            keptFolder = target;
            for (const QString& f : files)
                QFile::rename(f, QDir(target).filePath(QFileInfo(f).fileName()));
        }
    }
    // With no usable copy left the whole folder goes; otherwise the index is rewritten only when
    // damaged records were dropped, so it lists just the usable entries.
    if (run.entries.isEmpty())
        QDir(run.folder).removeRecursively();
    else if (!run.damaged.isEmpty())
        WriteBytes(indexFile, WriteRecoveryIndex(run.entries));
    run.lock.reset();
    return keptFolder;
}

} // namespace corvel
