// Crash recovery: keeps a recovery copy of every document with unsaved
// changes (recovery_store.h) and, at start-up, offers the copies a run that
// did not end normally left behind.
//
// A change to a document starts a short wait (kIdleDelayMs after the last
// change, but no more than longestWaitMs() after the first of a run of
// changes, so steady typing is kept too); then a snapshot of its bytes is taken in
// slices, one per turn of the event loop (snapshot_copy.h), and goes to the
// writing thread. A snapshot that keeps being set back by edits, or takes
// longer than kMaxSliceTimeMs, is finished at once, so a copy is never more
// than that late. A document that is saved, or closed (its changes kept or
// dropped by the user), loses its copy; a normal end of the program removes
// them all.
#pragma once

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>

class QTimer;

namespace corvel {

class DocumentCommands;
class DocumentRegistry;
class DocumentWindow;
class FeatureHost;
class RecoveryStore;
class Services;
class SnapshotCopy;

class RecoveryCommands : public QObject {
    Q_OBJECT
public:
    static constexpr int kIdleDelayMs = 1000;
    static constexpr int kMaxDelayMs = 2000;
    // A copy costs about its size (taking it, writing it): during steady
    // typing a document larger than kCheapCopyBytes is copied less often, one
    // more second of wait per kCheapCopyBytes, so keeping it never takes a
    // noticeable share of the machine. A pause in typing still gets its copy
    // kIdleDelayMs later, whatever the size.
    static constexpr qint64 kCheapCopyBytes = 8 * 1024 * 1024;
    static qint64 longestWaitMs(qint64 documentBytes);
    static constexpr int kMaxSliceTimeMs = 500;
    static constexpr int kMaxSetBacks = 8;

    // Keeps copies under `root` (DefaultRecoveryFolder() when empty).
    RecoveryCommands(FeatureHost& host, DocumentCommands& documents, const QString& root = QString());
    // A normal end: every copy of this run goes.
    ~RecoveryCommands() override;

    // Offers the copies left by runs that did not end normally, and reports
    // those that cannot be used.
    void offerLeftCopies();

    // Writes the copy of every document whose wait is running now, and waits
    // until it is on disk.
    void keepNow();
    // Ends the wait of every document whose wait is running now: their
    // snapshots begin, in slices, as when the wait ends by itself.
    void keepSoon();
    // Whether a snapshot is being taken in slices now.
    bool copying() const;

    RecoveryStore& store() { return *store_; }
    QString root() const { return root_; }

private:
    struct Watched {
        QPointer<DocumentWindow> window;
        QTimer* timer = nullptr;
        qint64 firstChangeMs = -1; // when the wait's first change came
        std::unique_ptr<SnapshotCopy> copy;
        qint64 copyStartMs = -1;
    };
    void watch(DocumentWindow* doc);
    void changed(int number);
    void flagSet(int number, bool changed);
    void keep(int number, bool atOnce = false);
    void copySlices();
    void handOver(int number);
    void stopKeeping(Watched& w);
    bool hasUnsavedChanges(DocumentWindow& doc) const;

    FeatureHost& host_;
    DocumentCommands& documents_;
    DocumentRegistry& registry_;
    Services& services_;
    QString root_;
    std::unique_ptr<RecoveryStore> store_;
    std::map<int, Watched> watched_;
    QTimer* sliceTimer_ = nullptr;
};

} // namespace corvel
