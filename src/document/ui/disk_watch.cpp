/*
 * Keeps a QFileSystemWatcher set to each open document's file and folder, and turns any watcher
 * signal, window activation or return to the program into one queued check of the document in
 * front. The check compares a fresh stamp with the window's toldStamp, lets DecideOnDiskChange
 * pick an action and shows at most one message; reload reads the file again into the same window.
 * checkQueued_ folds a burst of triggers into one check per event-loop turn, and checking_ keeps a
 * check from starting again while a message box runs its own event loop.
 */
#include "document/ui/disk_watch.h"

#include "app/ui/feature_host.h"
#include "document/disk_change.h"
#include "document/file_paths.h"
#include "document/ui/document_io.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/native_path.h"
#include "platform/services.h"

#include <QApplication>
#include <QMdiArea>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace corvel {

// Parented to the main window; registry_ and services_ are references to objects of the host.
DiskWatch::DiskWatch(FeatureHost& host)
    : QObject(&host.window()), registry_(host.registry()), services_(host.services())
{
    // Windows the registry makes from now on get their signals hooked up by watchWindow.
    connect(&registry_, &DocumentRegistry::windowMade, this, &DiskWatch::watchWindow);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] {
        // A file replaced or deleted loses its watch: take it up again.
        updateWatches();
        checkSoon();
    });
    // A save by rename or a file coming back shows up as a folder change, and updateWatches then
    // watches the file again once it exists.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        updateWatches();
        checkSoon();
    });
    // Bringing another window to the front checks that window's file.
    connect(&host.workspace(), &QMdiArea::subWindowActivated, this, [this] { checkSoon(); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            checkSoon();
    });
}

void DiskWatch::watchWindow(DocumentWindow* doc)
{
    connect(doc, &DocumentWindow::fileNoted, this, &DiskWatch::updateWatches);
    // Queued, so the watch list is rebuilt after the window's destruction has finished rather than
    // during it.
    connect(doc, &QObject::destroyed, this, &DiskWatch::updateWatches, Qt::QueuedConnection);
}

void DiskWatch::updateWatches()
{
    QSet<QString> wanted;
    for (DocumentWindow* doc : registry_.openWindows()) {
        // Qt's watcher cannot name a file whose name is not UTF-8: such a
        // file is still compared when its window comes to the front.
        if (doc->fileName.isEmpty() || !QtCanName(doc->fileName))
            continue;
        // A missing file cannot be watched, but its folder still is, so its return is noticed.
        if (!NativePathMissing(doc->fileName))
            wanted.insert(doc->fileName);
        const QString folder = FolderOfPath(doc->fileName);
        if (!folder.isEmpty())
            wanted.insert(folder);
    }
    // Only the difference is applied: paths no longer wanted are removed and new ones added, while
    // kept paths stay watched without a gap.
    QStringList watched = watcher_.files() + watcher_.directories();
    QStringList gone;
    for (const QString& path : watched)
        if (!wanted.contains(path))
            gone << path;
    if (!gone.isEmpty())
        watcher_.removePaths(gone);
    QStringList added;
    for (const QString& path : wanted)
        if (!watched.contains(path))
            added << path;
    if (!added.isEmpty())
        watcher_.addPaths(added);
}

void DiskWatch::checkSoon()
{
    // While a check is queued, further triggers join it: a save that fires both fileChanged and
    // directoryChanged gives one check.
    if (checkQueued_)
        return;
    checkQueued_ = true;
    // The flag is cleared before the check runs, so a trigger during the check queues a fresh one.
    QTimer::singleShot(0, this, [this] {
        checkQueued_ = false;
        // While the program is inactive nothing is compared; applicationStateChanged runs the
        // check when the user comes back.
        if (QGuiApplication::applicationState() == Qt::ApplicationActive)
            checkDocumentInFront();
    });
}

void DiskWatch::checkDocumentInFront()
{
    // A message box below runs a nested event loop; without this guard a queued check could show a
    // second box for the same change.
    if (checking_)
        return;
    DocumentWindow* doc = registry_.documentInFront();
    if (!doc || doc->fileName.isEmpty())
        return;
    const FileStamp now = StampOfFile(doc->fileName);
    const DiskChange change = CompareStamps(doc->toldStamp, now);
    if (change == DiskChange::None)
        return;
    // Told once: whatever the answer, this state of the file is known now.
    doc->toldStamp = now;
    // Either flag alone means unsaved text: the registry's changed flag or the control's modified
    // flag.
    const bool changed = registry_.changed(doc->number()) || doc->textbox()->isModified();
    const QString shown = DisplayPath(doc->fileName);
    checking_ = true;
    switch (DecideOnDiskChange(change, changed)) {
    case DiskAction::Nothing:
        break;
    case DiskAction::OfferReload:
        if (services_.messageBox(shown
                                     + QStringLiteral("\r\nwas changed by another program.\r\n"
                                                      "This window has no unsaved changes. Reload the file "
                                                      "to show its new version?"),
                                 MbYesNo + MbIconQuestion)
            == IdYes)
            reload(*doc);
        break;
    case DiskAction::OfferReloadLosingEdits:
        if (services_.messageBox(
                shown
                    + QStringLiteral("\r\nwas changed by another program, and this window has changes "
                                     "that are not saved.\r\n"
                                     "Yes reloads the file and throws away your changes in this window.\r\n"
                                     "No keeps your text here; saving it will ask before it replaces "
                                     "the other program's version."),
                MbYesNo + MbIconExclamation)
            == IdYes)
            reload(*doc);
        break;
    case DiskAction::KeepAsChanged:
        // Marked changed so closing asks to save and the text is not lost.
        registry_.setChanged(doc->number(), true);
        services_.messageBox(shown
                                 + QStringLiteral("\r\nwas deleted or moved away by another program.\r\n"
                                                  "Your text is still in this window and now counts as "
                                                  "changed: closing asks to save it, and Save writes the "
                                                  "file again."),
                             MbOk + MbIconExclamation);
        break;
    }
    // No path in the switch returns early, so the guard is always cleared.
    checking_ = false;
}

void DiskWatch::reload(DocumentWindow& doc)
{
    ScintillaTextControl& text = *doc.textbox();
    // The caret is put back afterwards, cut to the new length: caret 500 in a file now 120 long
    // ends at 120.
    const int caret = text.selStart();
    const ReadResult r = ReloadDocument(doc.fileName, text);
    // A failed reload leaves format, stamps and flags as they were.
    if (!r.ok) {
        services_.messageBox(QStringLiteral("Cannot reload %1\r\n%2\r\nThe text in this window is unchanged.")
                                 .arg(DisplayPath(doc.fileName), r.error),
                             MbIconExclamation);
        return;
    }
    // After a successful read, the format comes from the file and both changed flags are cleared,
    // so the reloaded text counts as saved.
    doc.format = r.format;
    doc.noteFileOnDisk();
    text.setSelStart(std::min(caret, text.length()));
    registry_.setChanged(doc.number(), false);
    text.setModified(false);
}

} // namespace corvel
