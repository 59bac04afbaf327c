// Recovery copies of documents with unsaved changes, kept in the per-user
// state folder so a run that is killed, crashes or loses power leaves the
// text behind.
//
// Layout: ROOT/run-PID-TIME/ holds one run's copies (copy-N-G.txt, the
// document's bytes as the editor holds them) and their index (index.json);
// ROOT/run-PID-TIME.lock is that run's lock, held for as long as it runs. A
// folder whose lock can be taken belongs to a run that is over: when that run
// ended normally it removed its folder, so what is left is for the user to
// restore or discard. Another editor that is still running holds its lock, so
// its copies are never taken. Copies that cannot be used are moved to
// ROOT/kept/ and left there for the user.
//
// Writing happens on a thread of its own: the caller hands over a snapshot of
// the bytes and goes on. Each copy is written in full under a new name
// (through WriteFileSafely, synced), then the index is replaced, then the
// old copy removed, so a crash at any moment leaves an index whose copies are
// whole.
#pragma once

#include "recovery/recovery_index.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class QLockFile;

namespace corvel {

// ROOT: $XDG_STATE_HOME/Corvel/recovery (else ~/.local/state/Corvel/recovery).
QString DefaultRecoveryFolder();

class RecoveryStore {
public:
    // Makes this run's folder under `root` and takes its lock; when that
    // fails (a read-only home), the store keeps nothing and says so in
    // error().
    explicit RecoveryStore(const QString& root);
    // Waits for the write in progress; leaves the copies (see finish()).
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    bool active() const;
    QString error() const;
    QString runFolder() const;

    // Replaces the copy of document `key` with `bytes`, on the writing thread.
    // A newer copy of the same document asked for before the older one was
    // written replaces it in the queue.
    void keep(int key, const RecoveryInfo& info, QByteArray bytes);
    // Removes the copy of document `key`.
    void drop(int key);
    // Waits until everything asked for so far is on disk.
    void flush();
    // The run ends normally: every copy, the folder and the lock go.
    void finish();
    // Stops writing and lets the lock go, leaving every copy as a run that
    // was killed leaves it (for tests).
    void abandon();

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

// Copies left by one run that is over, with its lock held until released.
struct LeftRun {
    QString folder;
    QList<RecoveryEntry> entries;
    QList<DamagedCopy> damaged;
    std::shared_ptr<QLockFile> lock;
};

// Every run under `root` that is over and left copies, damaged ones
// included, except `ownFolder`. Runs whose lock another editor holds are left
// alone.
QList<LeftRun> ClaimLeftRuns(const QString& root, const QString& ownFolder);

// The bytes of a copy; nullopt, with `why` said, when it cannot be read whole.
std::optional<QByteArray> ReadRecoveryCopy(const RecoveryEntry& entry, QString& why);

// The copy is done with (restored or discarded): it leaves the index and the disk.
bool ForgetRecoveryCopy(LeftRun& run, const RecoveryEntry& entry);

// Ends the dealing with a left run: damaged copies (or a damaged index) go to
// ROOT/kept/RUN/, and the folder goes once no copy is left in it; copies still
// listed stay for the next start. Gives the folder where damaged files were
// put, or an empty string. The lock is let go.
QString ReleaseLeftRun(LeftRun& run);

} // namespace corvel
