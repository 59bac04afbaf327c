/*
 * Watches every document window the registry makes and keeps a recovery copy of each one with
 * unsaved changes in the RecoveryStore. watched_ holds, per document number, the window, its wait
 * timer, when the wait's first change came, and its snapshot copier. changed() arms the wait, and
 * keep() starts a snapshot when the wait ends. copySlices() advances every running snapshot once
 * per turn of the event loop, and handOver() passes the finished bytes with the document's details
 * to the store. offerLeftCopies() asks the user about the copies other runs left, then restores,
 * discards or releases each one.
 */
#include "recovery/ui/recovery_commands.h"

#include "app/ui/feature_host.h"
#include "document/ui/document_commands.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/native_path.h"
#include "platform/services.h"
#include "recovery/recovery_store.h"
#include "recovery/ui/recovery_dialog.h"
#include "recovery/ui/snapshot_copy.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace corvel {

// store_ is built from root_ in this list, so root_ has to stay declared before store_ in the
// class for it to be set by then.
RecoveryCommands::RecoveryCommands(FeatureHost& host, DocumentCommands& documents, const QString& root)
    : QObject(&host.window()),
      host_(host),
      documents_(documents),
      registry_(host.registry()),
      services_(host.services()),
      root_(root.isEmpty() ? DefaultRecoveryFolder() : root),
      store_(std::make_unique<RecoveryStore>(root_))
{
    // One slice of each snapshot in progress per turn of the event loop.
    sliceTimer_ = new QTimer(this);
    sliceTimer_->setInterval(0);
    connect(sliceTimer_, &QTimer::timeout, this, &RecoveryCommands::copySlices);
    // The bool that changedFlagSet carries is ignored by flagSet(), which asks hasUnsavedChanges()
    // anew.
    connect(&registry_, &DocumentRegistry::windowMade, this, &RecoveryCommands::watch);
    connect(&registry_, &DocumentRegistry::changedFlagSet, this, &RecoveryCommands::flagSet);
}

RecoveryCommands::~RecoveryCommands()
{
    // This removes this run's copies, folder and lock; a run killed before its destructor runs
    // leaves them for the next start.
    store_->finish();
}

bool RecoveryCommands::hasUnsavedChanges(DocumentWindow& doc) const
{
    // Either flag counts, so a copy is dropped only when the registry no longer marks the document
    // changed and the control no longer reports it modified.
    return registry_.changed(doc.number()) || doc.textbox()->isModified();
}

void RecoveryCommands::watch(DocumentWindow* doc)
{
    const int number = doc->number();
    Watched& w = watched_[number];
    w.window = doc;
    if (!w.timer) {
        w.timer = new QTimer(this);
        w.timer->setSingleShot(true);
        connect(w.timer, &QTimer::timeout, this, [this, number] { keep(number); });
    }
    // A number seen before keeps its entry and timer, but its old wait stops and its copier goes,
    // since a SnapshotCopy holds a reference to the text control it was made for.
    stopKeeping(w);
    w.copy.reset();
    ScintillaTextControl* text = doc->textbox();
    // Every edit, by key or by command, is announced before it happens.
    connect(text, &QsciScintillaBase::SCN_MODIFIED, this, [this, number] { changed(number); });
    connect(text, &QsciScintilla::modificationChanged, this, [this, number] { flagSet(number, true); });
    connect(doc, &DocumentWindow::closed, this, [this, number, doc] {
        const auto it = watched_.find(number);
        // A close from a window no longer watched under this number must not drop the copy of the
        // window that is.
        if (it == watched_.end() || it->second.window != doc)
            return;
        stopKeeping(it->second);
        it->second.copy.reset();
        store_->drop(number);
    });
}

// For a small document, whose longest wait is 2000 ms: a change at 0 ms starts the timer for 1000
// ms. One at 500 ms has 1500 ms left, so the timer restarts to end at 1500. One at 1200 ms has
// only 800 ms left, so the timer is not restarted and still ends at 1500. Steady typing is
// therefore kept no more than 2000 ms behind.
void RecoveryCommands::changed(int number)
{
    const auto it = watched_.find(number);
    if (it == watched_.end() || !it->second.window)
        return;
    Watched& w = it->second;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // firstChangeMs is -1 after each keep() and stopKeeping(), so the first change after a copy
    // starts a fresh wait.
    if (!w.timer->isActive() || w.firstChangeMs < 0) {
        w.firstChangeMs = now;
        w.timer->start(kIdleDelayMs);
        return;
    }
    // Restarted while that still ends within the longest wait.
    const qint64 bytes = w.window->textbox()->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const qint64 left = w.firstChangeMs + longestWaitMs(bytes) - now;
    if (left >= kIdleDelayMs)
        w.timer->start(kIdleDelayMs);
}

// Up to kCheapCopyBytes the wait is kMaxDelayMs; each byte beyond adds its share of a second. A 20
// MiB document has 12 MiB beyond, giving 2000 + 12 * 1000 / 8 = 3500 ms.
qint64 RecoveryCommands::longestWaitMs(qint64 documentBytes)
{
    const qint64 beyond = std::max<qint64>(0, documentBytes - kCheapCopyBytes);
    return kMaxDelayMs + beyond * 1000 / kCheapCopyBytes;
}

void RecoveryCommands::flagSet(int number, bool)
{
    // Saved (or reloaded): the copy goes at once.
    const auto it = watched_.find(number);
    if (it != watched_.end() && it->second.window && !hasUnsavedChanges(*it->second.window)) {
        stopKeeping(it->second);
        store_->drop(number);
        return;
    }
    changed(number);
}

// No wait and no snapshot running, and the buffer let go (the document is
// saved or closed).
void RecoveryCommands::stopKeeping(Watched& w)
{
    w.timer->stop();
    w.firstChangeMs = -1;
    // The copier object stays in w.copy for a later keep() to reuse; only its buffer goes.
    if (w.copy)
        w.copy->release();
}

// Runs when a wait ends, or with atOnce from keepNow() and a restore. The wait is ended first in
// every case, so a change after this starts a new one.
void RecoveryCommands::keep(int number, bool atOnce)
{
    const auto it = watched_.find(number);
    if (it == watched_.end())
        return;
    Watched& w = it->second;
    w.timer->stop();
    w.firstChangeMs = -1;
    DocumentWindow* doc = w.window;
    if (!doc)
        return;
    if (!hasUnsavedChanges(*doc)) {
        stopKeeping(w);
        store_->drop(number);
        return;
    }
    // The text as saving would write it (without the rows a very long line
    // is shown in). A snapshot already running goes on: it follows edits.
    if (!w.copy)
        w.copy = std::make_unique<SnapshotCopy>(*doc->textbox());
    // A snapshot already running is not restarted, since its copier takes itself back to a slice
    // boundary on edits.
    if (!w.copy->running()) {
        w.copy->start();
        w.copyStartMs = QDateTime::currentMSecsSinceEpoch();
    }
    // finish() copies the rest on this thread, so the copy is handed over before this returns;
    // other running snapshots are left to the slice timer.
    if (atOnce) {
        w.copy->finish();
        handOver(number);
        return;
    }
    sliceTimer_->start();
}

void RecoveryCommands::copySlices()
{
    bool more = false;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (auto& [number, w] : watched_) {
        if (!w.copy || !w.copy->running())
            continue;
        if (!w.window) {
            w.copy.reset();
            continue;
        }
        // Set back again and again by typing in the part copied: the rest
        // goes at once, into a buffer whose pages are mapped by now.
        if (w.copy->setBacks() >= kMaxSetBacks || now - w.copyStartMs >= kMaxSliceTimeMs)
            w.copy->finish();
        if (w.copy->step())
            handOver(number);
        else
            more = true;
    }
    if (!more)
        sliceTimer_->stop();
}

void RecoveryCommands::handOver(int number)
{
    // Both callers make sure the entry exists and its window is alive, since neither is checked
    // here.
    Watched& w = watched_.at(number);
    DocumentWindow* doc = w.window;
    RecoveryInfo info;
    info.path = doc->fileName;
    info.caption = doc->windowTitle();
    info.format = doc->format;
    info.time = QDateTime::currentDateTimeUtc();
    // take() shares the copier's buffer; while the writing thread still holds it, the copier's
    // next start() gets a fresh buffer.
    const QByteArray bytes = w.copy->take();
    info.preview = TextPreview(bytes);
    store_->keep(number, info, bytes);
}

void RecoveryCommands::keepNow()
{
    // Documents already handed over are in the store's queue, which flush() below also waits for.
    for (auto& [number, w] : watched_) {
        if (w.timer->isActive() || (w.copy && w.copy->running()))
            keep(number, true);
    }
    sliceTimer_->stop();
    store_->flush();
}

void RecoveryCommands::keepSoon()
{
    for (auto& [number, w] : watched_) {
        if (w.timer->isActive())
            keep(number);
    }
}

bool RecoveryCommands::copying() const
{
    return std::any_of(watched_.begin(), watched_.end(),
                       [](const auto& entry) { return entry.second.copy && entry.second.copy->running(); });
}

void RecoveryCommands::offerLeftCopies()
{
    // Each claimed run stays locked until ReleaseLeftRun() below, so no other editor takes the
    // same copies meanwhile.
    QList<LeftRun> runs = ClaimLeftRuns(root_, store_->runFolder());
    struct Offered {
        int run;
        RecoveryEntry entry;
    };
    QList<Offered> offered;
    for (int r = 0; r < runs.size(); ++r)
        for (const RecoveryEntry& e : runs[r].entries)
            offered.append({r, e});
    // Oldest first across all runs; stable_sort keeps run order and index order for copies kept at
    // the same time.
    std::stable_sort(offered.begin(), offered.end(),
                     [](const Offered& a, const Offered& b) { return a.entry.info.time < b.entry.info.time; });

    if (!offered.isEmpty()) {
        QList<RecoveryInfo> infos;
        for (const Offered& o : offered)
            infos.append(o.entry.info);
        const QList<RecoveryDialog::Decision> decisions = RecoveryDialog::ask(infos, &host_.window());
        for (int i = 0; i < offered.size(); ++i) {
            const Offered& o = offered[i];
            LeftRun& run = runs[o.run];
            // value() gives Later for any index the dialog returned no decision for.
            switch (decisions.value(i)) {
            case RecoveryDialog::Decision::Later:
                break;
            case RecoveryDialog::Decision::Discard:
                ForgetRecoveryCopy(run, o.entry);
                break;
            case RecoveryDialog::Decision::Restore: {
                QString why;
                const std::optional<QByteArray> bytes = ReadRecoveryCopy(o.entry, why);
                // An unreadable copy becomes a damaged one, so ReleaseLeftRun() moves it aside and
                // it is reported below instead of being offered again.
                if (!bytes) {
                    run.entries.removeIf([&o](const RecoveryEntry& e) { return e.copyFile == o.entry.copyFile; });
                    run.damaged.append({o.entry.copyFile, why});
                    break;
                }
                DocumentWindow* doc = documents_.openRecovered(o.entry.info.path, o.entry.info.format, *bytes);
                if (!doc)
                    break; // stopped: offered again, as if decided later
                // The text is safe in this run's copy before the old one goes.
                keep(doc->number(), true);
                store_->flush();
                ForgetRecoveryCopy(run, o.entry);
                break;
            }
            }
        }
    }

    // Every run is released whatever was decided: copies left for later stay listed for the next
    // start, and the lock goes.
    QStringList damaged;
    QStringList keptFolders;
    for (LeftRun& run : runs) {
        for (const DamagedCopy& d : run.damaged)
            damaged << QStringLiteral("%1 (%2)").arg(QFileInfo(d.file).fileName(), d.why);
        const QString kept = ReleaseLeftRun(run);
        if (!kept.isEmpty())
            keptFolders << DisplayPath(kept);
    }
    if (!damaged.isEmpty()) {
        const QString where =
            keptFolders.isEmpty()
                ? QString()
                : QStringLiteral("\r\nWhat is left of them was moved to %1 for you to look at or delete.")
                      .arg(keptFolders.join(QStringLiteral(", ")));
        services_.messageBox(QStringLiteral("These recovery copies from a run that did not end normally cannot be "
                                            "used, so no document was restored from them:\r\n%1%2")
                                 .arg(damaged.join(QStringLiteral("\r\n")), where),
                             MbOk + MbIconExclamation);
    }
}

} // namespace corvel
