/*
 * Carries out the File-menu commands: new, open (from the dialog, a path or the recent list),
 * recovered documents, save and save as, closing, exiting and the editor font. The constructor
 * binds each command to a handler and puts a close guard on each new window and on the host.
 * Opening runs through receivingWindow, then openChosen or startDocumentAt, then load, which reads
 * into an empty window and records format and file name. Saving runs through saveDocument or
 * saveDocumentAs, which check the disk stamp or the target's kind, then write, which retries in
 * UTF-8 when the user agrees. Remembered folders and the recent list change after an open or save
 * that succeeds, and when a path names a file that is not there yet.
 */
#include "document/ui/document_commands.h"

#include "app/program_values.h"
#include "app/remembered_folders.h"
#include "app/settings.h"
#include "app/ui/command_set.h"
#include "app/ui/feature_host.h"
#include "document/disk_change.h"
#include "document/file_paths.h"
#include "document/large_file.h"
#include "document/page_skeleton.h"
#include "document/recent_files.h"
#include "document/safe_write.h"
#include "document/ui/document_io.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "document/ui/title_dialog.h"
#include "platform/native_path.h"
#include "platform/services.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvel {

namespace {

const QString kOpenFilter = QStringLiteral("All(*.*)|*.*|HTML(*.htm)|*.htm|HTML (*.html)|*.html|Text(*.txt|*.txt");
const QString kSaveFilter = QStringLiteral("All(*.*)|*.*|HTML(*.htm)|*.htm|HTML (*.html)|*.html");
// Placed in the Open dialog's name box; the filters above are "caption|pattern" pairs.
const QString kOpenPattern = QStringLiteral("*.htm;*.html");

// Bytes of a name that are not UTF-8 show as U+FFFD.
QString CaptionFor(const QString& path)
{
    return DisplayPath(path) + QStringLiteral("   ");
}

QString FirstNonEmpty(const QString& a, const QString& b, const QString& c)
{
    // Example: a empty and b "/home/u" gives "/home/u"; when all three are empty the result is
    // empty.
    return !a.isEmpty() ? a : !b.isEmpty() ? b : c;
}

qint64 PhysicalMemory()
{
    // Example: 2,000,000 pages of 4096 bytes give 8,192,000,000; a failed sysconf (-1) makes the
    // result 0.
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    return pages > 0 && pageSize > 0 ? qint64(pages) * pageSize : 0;
}

// The size of the file at `path` (named by its bytes); -1 when it cannot be told.
qint64 FileSize(const QString& path)
{
    struct stat st;
    // stat follows symbolic links, so a link to a regular file gives the target's size; anything
    // else, or a failed stat, gives -1.
    return ::stat(NativePath(path).constData(), &st) == 0 && S_ISREG(st.st_mode) ? qint64(st.st_size) : -1;
}

} // namespace

// The outcome of one save: status and the system's text; Unencodable with empty text means the
// user declined UTF-8.
struct DocumentCommands::WriteOutcome {
    WriteStatus status;
    QString error;
};

// The large-file limit is worked out once, from physical memory, when the commands are set up.
DocumentCommands::DocumentCommands(FeatureHost& host)
    : QObject(&host.window()),
      host_(host),
      registry_(host.registry()),
      services_(host.services()),
      largeFileLimit_(LargeFileLimit(PhysicalMemory()))
{
    // Every window the registry makes asks confirmClose before it closes.
    registry_.onWindowCreated = [this](DocumentWindow& w) {
        w.closeGuard = [this](DocumentWindow& doc) { return confirmClose(doc); };
    };
    CommandSet& commands = host_.commands();
    commands.setHandler(Cmd::New, [this] { newDocument(); });
    commands.setHandler(Cmd::Open, [this] { open(); });
    commands.setHandler(Cmd::Save, [this] { saveDocument(registry_.active()); });
    commands.setHandler(Cmd::SaveAs, [this] { saveDocumentAs(registry_.active()); });
    commands.setHandler(Cmd::Close, [this] { closeActive(); });
    commands.setHandler(Cmd::Exit, [this] { exit(); });
    commands.setHandler(Cmd::Fonts, [this] { fonts(); });
    // One handler per recent-file slot, each keeping its own k.
    for (int k = 0; k < kRecentFileCount; ++k)
        commands.setHandler(NthCommand(Cmd::RecentFile0, k), [this, k] { openRecent(k); });
    showRecentFiles();
    // Closing the main window goes through closeAll, which can refuse.
    host_.setCloseGuard([this] { return closeAll(); });
}

void DocumentCommands::enableDocumentItems()
{
    // Save itself is enabled only where a document gets a file name.
    host_.commands().enable(Cmd::SaveAs);
    host_.commands().enable(Cmd::Print);
    host_.commands().enable(Cmd::PrintPreview);
}

// --- New ------------------------------------------------------------------------

void DocumentCommands::newDocument()
{
    enableDocumentItems();
    DocumentWindow& doc = registry_.newDocumentWindow(QStringLiteral("Untitled"));
    registry_.applyEditorFont(doc);
    // Cancelling the title dialog leaves an empty Untitled window.
    if (const std::optional<QString> title = TitleDialog::askTitle(&host_.window())) {
        ScintillaTextControl* text = doc.textbox();
        text->setText(PageSkeleton(*title));
        const int caret = SkeletonCaret(text->text());
        // A negative caret means the skeleton has no place for it, and the caret stays at 0 where
        // setText put it.
        if (caret >= 0)
            text->setSelStart(caret);
        registry_.setChanged(doc.number(), SkeletonMarksChanged(text->text()));
    }
    host_.showDocumentControls();
    doc.textbox()->setFocus();
}

// --- Open -----------------------------------------------------------------------

DocumentWindow& DocumentCommands::receivingWindow()
{
    enableDocumentItems();
    DocumentWindow& doc = registry_.windowForLoading();
    registry_.applyEditorFont(doc);
    return doc;
}

void DocumentCommands::open()
{
    DocumentWindow& doc = receivingWindow();
    const RememberedFolders& folders = host_.folders();
    // Starting folder: the last document folder, then the last open folder, then the window's own.
    doc.dialogFolder = FirstNonEmpty(folders.lastDocFolder, folders.lastOpenFolder, doc.dialogFolder);

    // The dialog's name box starts with the pattern of HTML files; the
    // document's own file name is only replaced by a chosen path.
    const std::optional<QString> chosen =
        services_.openFileName({kOpenFilter, doc.dialogFolder, kOpenPattern, QStringLiteral("Open")});
    // Cancelling closes the window that was made to receive the file.
    if (!chosen) {
        doc.close();
        return;
    }
    openChosen(doc, *chosen);
}

void DocumentCommands::openPath(const QString& path)
{
    // Made absolute so the remembered folders and recent list hold a full path.
    const QString absolute = QFileInfo(AbsoluteNativePath(path)).absoluteFilePath();
    DocumentWindow& doc = receivingWindow();
    if (!NativePathMissing(absolute)) {
        openChosen(doc, absolute);
        return;
    }
    // A file that is not there yet: a new document that saves to that path.
    host_.folders().lastOpenFolder = FolderOfPath(absolute);
    startDocumentAt(doc, absolute);
    host_.folders().lastDocFolder = FolderOfPath(absolute);
    // A path with no file yet still goes to the top of the recent list.
    putOnTopOfRecentFiles(absolute);
}

void DocumentCommands::startDocumentAt(DocumentWindow& doc, const QString& path)
{
    doc.textbox()->loadUtf8(QByteArray()); // the window is empty; this ends any kept line breaks
    // No file exists to tell the format from, so the new-document format is used.
    doc.format = kNewDocumentFormat;
    doc.fileName = path;
    doc.noteFileOnDisk();
    host_.commands().enable(Cmd::Save);
    doc.setWindowTitle(CaptionFor(path));
    host_.showDocumentControls();
}

void DocumentCommands::openChosen(DocumentWindow& doc, const QString& path)
{
    host_.folders().lastOpenFolder = FolderOfPath(path);
    const LoadOutcome loaded = load(doc, path);
    // Stopped closes the window; Failed has already been reported and leaves the empty window
    // open.
    if (loaded == LoadOutcome::Stopped) {
        doc.close();
        return;
    }
    if (loaded != LoadOutcome::Loaded)
        return;
    host_.commands().enable(Cmd::Save);
    doc.setWindowTitle(CaptionFor(path));
    host_.showDocumentControls();
    host_.folders().lastDocFolder = FolderOfPath(path);
    putOnTopOfRecentFiles(path);
}

DocumentCommands::LoadOutcome DocumentCommands::load(DocumentWindow& doc, const QString& path)
{
    const qint64 size = FileSize(path);
    // Only a file bigger than the limit asks; any answer but Yes stops the open.
    if (size > largeFileLimit_) {
        const int answer = services_.messageBox(LargeFileQuestion(DisplayPath(path), size), MbYesNo + MbIconQuestion);
        if (answer != IdYes)
            return LoadOutcome::Stopped;
    }
    // Only an empty document is ever read into, so a failed or stopped read
    // leaves it as it was.
    const std::unique_ptr<Progress> progress =
        services_.showProgress(QStringLiteral("Opening %1").arg(DisplayPath(path)), QStringLiteral("Opening"));
    const ReadResult r =
        LoadDocument(path, *doc.textbox(), [&](qint64 done, qint64 total) { return progress->advance(done, total); });
    if (r.stopped)
        return LoadOutcome::Stopped;
    if (!r.ok) {
        services_.messageBox(QStringLiteral("Cannot open %1\r\n%2").arg(DisplayPath(path), r.error), MbIconExclamation);
        return LoadOutcome::Failed;
    }
    // Format and name are set only on success, so a failed read leaves the window's file name as
    // it was.
    doc.format = r.format;
    doc.fileName = path;
    doc.noteFileOnDisk();
    return LoadOutcome::Loaded;
}

// --- Recovered documents --------------------------------------------------------

DocumentWindow* DocumentCommands::openRecovered(const QString& path, FileFormat format, const QByteArray& bytes)
{
    enableDocumentItems();
    DocumentWindow& doc = registry_.newDocumentWindow(path.isEmpty() ? QStringLiteral("Untitled") : CaptionFor(path));
    registry_.applyEditorFont(doc);
    ScintillaTextControl& text = *doc.textbox();
    const std::unique_ptr<Progress> progress = services_.showProgress(
        QStringLiteral("Restoring %1").arg(path.isEmpty() ? QStringLiteral("Untitled") : DisplayPath(path)),
        QStringLiteral("Restoring"));
    // A failed restore closes the window and gives the caller nullptr.
    if (!LoadDocumentBytes(text, bytes, format,
                           [&](qint64 done, qint64 total) { return progress->advance(done, total); })) {
        doc.close();
        return nullptr;
    }
    doc.format = format;
    doc.fileName = path;
    // The file as it is now is what a save replaces: the user chose the
    // recovered text over it.
    doc.noteFileOnDisk();
    // An Untitled recovery gets no Save; Save As was enabled above.
    if (!path.isEmpty()) {
        host_.commands().enable(Cmd::Save);
        host_.folders().lastDocFolder = FolderOfPath(path);
    }
    // Recovered text counts as changed, so closing asks to save it.
    registry_.setChanged(doc.number(), true);
    host_.showDocumentControls();
    return &doc;
}

// --- Recent files ---------------------------------------------------------------

void DocumentCommands::putOnTopOfRecentFiles(const QString& path)
{
    // The list lives in the program values; the menu is redrawn from it at once.
    UpdateRecentFiles(host_.values().recentFiles, path);
    showRecentFiles();
}

void DocumentCommands::showRecentFiles()
{
    const QStringList& files = host_.values().recentFiles;
    for (int k = 0; k < kRecentFileCount; ++k) {
        // value(k) is empty past the end of the list, which hides that item below.
        QString caption = DisplayPath(files.value(k));
        // A single '&' would become a menu mnemonic; doubled, it shows as itself.
        caption.replace(u'&', QStringLiteral("&&"));
        QAction* item = host_.commands().action(NthCommand(Cmd::RecentFile0, k));
        item->setText(caption);
        // An empty item would be a blank row in the File menu.
        item->setVisible(!caption.isEmpty());
    }
}

void DocumentCommands::openRecent(int k)
{
    DocumentWindow& doc = receivingWindow();
    // An empty path for a slot past the end of the list.
    QString path = host_.values().recentFiles.value(k);
    // The stored list holds a name that is not UTF-8 as it was shown (U+FFFD
    // for the bytes): the file it showed, if there is exactly one.
    if (NativePathMissing(path))
        path = PathFromDisplay(path);
    // A missing file gives an empty document that saves to that path; a file
    // that exists but cannot be read is not taken over, so a later Save
    // cannot overwrite it with nothing.
    if (NativePathMissing(path)) {
        startDocumentAt(doc, path);
        return;
    }
    const LoadOutcome loaded = load(doc, path);
    if (loaded == LoadOutcome::Stopped) {
        doc.close();
        return;
    }
    if (loaded != LoadOutcome::Loaded) {
        // load sets the name only on success; clearing it keeps this window from being tied to a
        // file it did not read.
        doc.fileName.clear();
        return;
    }
    host_.commands().enable(Cmd::Save);
    // Opening from the recent list leaves the list's order as it is.
    doc.setWindowTitle(CaptionFor(doc.fileName));
    host_.showDocumentControls();
}

// --- Save -----------------------------------------------------------------------

DocumentCommands::WriteOutcome DocumentCommands::write(DocumentWindow& doc, const QString& path)
{
    // Each pass tries the document's current format; after OK the encoding is UTF-8 and the write
    // runs again.
    for (;;) {
        const WriteResult r = SaveDocumentText(path, *doc.textbox(), doc.format);
        if (r.status != WriteStatus::Unencodable)
            return {r.status, r.error};
        const int answer = services_.messageBox(
            QStringLiteral("This document holds characters that its file's encoding (Windows-1252) "
                           "cannot store.\r\nSave it in UTF-8 instead?"),
            MbOkCancel + MbIconQuestion);
        if (answer != IdOk)
            return {WriteStatus::Unencodable, QString()};
        // The switch to UTF-8 stays on the document even if the retried write fails.
        doc.format.encoding = TextEncoding::Utf8;
    }
}

bool DocumentCommands::mayOverwrite(const DocumentWindow& doc)
{
    const DiskChange change = CompareStamps(doc.diskStamp, StampOfFile(doc.fileName));
    // Only a file changed or replaced since the last read or save asks; any other result, such as
    // a file now gone, lets the save go ahead.
    if (change != DiskChange::Modified && change != DiskChange::Replaced)
        return true;
    const int answer = services_.messageBox(
        DisplayPath(doc.fileName)
            + QStringLiteral("\r\nwas changed by another program after it was opened or last saved here.\r\n"
                             "Save anyway? Yes replaces that version with the text of this window. "
                             "No saves nothing; your text stays here, unsaved."),
        MbYesNo + MbIconExclamation);
    return answer == IdYes;
}

void DocumentCommands::sayNotSaved(const QString& path, const QString& why)
{
    services_.messageBox(QStringLiteral("Cannot save %1\r\n%2").arg(path, why), MbIconExclamation);
}

DocumentCommands::SaveResult DocumentCommands::saveDocument(DocumentWindow& doc)
{
    // A document without a file name goes through Save As.
    if (doc.fileName.isEmpty())
        return saveDocumentAs(doc);
    // Answering No leaves the text unsaved and reports Cancelled, not Failed.
    if (!mayOverwrite(doc))
        return SaveResult::Cancelled;
    const WriteOutcome w = write(doc, doc.fileName);
    if (w.status == WriteStatus::Ok) {
        doc.noteFileOnDisk();
        registry_.setChanged(doc.number(), false);
        doc.textbox()->setModified(false);
        return SaveResult::Saved;
    }
    // Unencodable is silent: the user has just declined UTF-8.
    if (w.status != WriteStatus::Unencodable)
        sayNotSaved(doc.fileName, w.error);
    return SaveResult::Failed;
}

DocumentCommands::SaveResult DocumentCommands::saveDocumentAs(DocumentWindow& doc)
{
    const RememberedFolders& folders = host_.folders();
    // A named document opens the dialog in its own folder; an unnamed one uses the remembered
    // folders.
    if (!doc.fileName.isEmpty())
        doc.dialogFolder = FolderOfPath(doc.fileName);
    else
        doc.dialogFolder = FirstNonEmpty(folders.lastDocFolder, folders.lastOpenFolder, doc.dialogFolder);

    const std::optional<QString> chosen =
        services_.saveFileName({kSaveFilter, doc.dialogFolder, doc.fileName, QStringLiteral("Save As")});
    if (!chosen)
        return SaveResult::Cancelled;
    const QString path = *chosen;
    // Set before the checks; each refusal below except a device failure clears it, leaving the
    // document with no file name at all.
    doc.fileName = path;

    // Looked at, never opened: opening a FIFO would wait for a writer for ever.
    const SaveTarget target = InspectSaveTarget(path);
    // The refusal text comes from InspectSaveTarget and says what the path is.
    if (target.kind == SaveTargetKind::NotAFile || target.kind == SaveTargetKind::LinkLoop) {
        doc.fileName.clear();
        sayNotSaved(path, target.refusal);
        return SaveResult::Failed;
    }
    // Missing and Unknown targets go straight to the write, which reports any problem itself.
    if (target.kind == SaveTargetKind::Regular) {
        const int answer = services_.messageBox(QStringLiteral("File already exists.  OK to over-write existing file?"),
                                                MbOkCancel + MbIconExclamation, QStringLiteral("Please Note"));
        if (answer != IdOk) {
            doc.fileName.clear();
            return SaveResult::Cancelled;
        }
    }

    const WriteOutcome w = write(doc, path);
    switch (w.status) {
    case WriteStatus::Ok:
        break;
    case WriteStatus::Unencodable:
        return SaveResult::Failed;
    // A device failure keeps the new name, so Save can try the same path again.
    case WriteStatus::DeviceFailure:
        sayNotSaved(path, w.error);
        return SaveResult::Failed;
    case WriteStatus::NotAFile:
        doc.fileName.clear();
        sayNotSaved(path, w.error);
        return SaveResult::Failed;
    case WriteStatus::PathFailure:
        doc.fileName.clear();
        services_.messageBox(path + QStringLiteral(" is not a valid file name.  Please enter correct file name."),
                             MbOk);
        return SaveResult::Failed;
    }
    // Only after a written file: Save enabled, title, stamp, flags, folder and recent list all
    // move to the new path.
    host_.commands().enable(Cmd::Save);
    doc.setWindowTitle(CaptionFor(path));
    doc.noteFileOnDisk();
    registry_.setChanged(doc.number(), false);
    doc.textbox()->setModified(false);
    host_.folders().lastDocFolder = FolderOfPath(path);
    putOnTopOfRecentFiles(path);
    return SaveResult::Saved;
}

// --- Closing --------------------------------------------------------------------

// The changed flag follows typing and the commands that say they change the
// document; pasting, markup commands and builders leave it alone. So that no
// edit is lost without a question, closing also asks when the text differs
// from what was last read or saved.
int DocumentCommands::askToSave(const DocumentWindow& doc)
{
    // An unnamed document shows an empty name at the end of the question.
    return services_.messageBox(QStringLiteral("Do you want to save\r\nchanges to document\r\n") + doc.fileName,
                                MbYesNoCancel + MbIconQuestion);
}

bool DocumentCommands::hasUnsavedChanges(DocumentWindow& doc) const
{
    // Either flag counts: the registry's changed flag or the control's modified flag.
    return registry_.changed(doc.number()) || doc.textbox()->isModified();
}

bool DocumentCommands::confirmClose(DocumentWindow& doc)
{
    if (!hasUnsavedChanges(doc))
        return true;
    const int answer = askToSave(doc);
    // No closes without saving; Yes saves; Cancel or any other answer keeps the window open.
    if (answer == IdNo)
        return true;
    if (answer != IdYes)
        return false;
    const SaveResult saved = doc.fileName.isEmpty() ? saveDocumentAs(doc) : saveDocument(doc);
    // The window closes only when the save really wrote the file.
    return saved == SaveResult::Saved;
}

void DocumentCommands::closeActive()
{
    if (DocumentWindow* doc = registry_.window(registry_.activeDoc()))
        doc->close();
}

bool DocumentCommands::closeAll()
{
    // Stops at the first window that refuses to close; windows already closed stay closed, and the
    // recent list is written only when every window has closed.
    for (DocumentWindow* doc : registry_.openWindows())
        if (!doc->close())
            return false;
    WriteRecentFileSettings(services_, host_.values().recentFiles);
    return true;
}

void DocumentCommands::exit()
{
    // Only an open document can have changes to save.
    if (DocumentWindow* doc = registry_.window(registry_.activeDoc()); doc && hasUnsavedChanges(*doc)) {
        const int answer = askToSave(*doc);
        if (answer == IdCancel)
            return;
        // A save that fails or is cancelled keeps the program running, so
        // nothing is lost.
        if (answer == IdYes && saveDocument(*doc) != SaveResult::Saved)
            return;
    }
    host_.endProgram();
}

// --- Fonts ----------------------------------------------------------------------

void DocumentCommands::fonts()
{
    ProgramValues& v = host_.values();
    const std::optional<FontChoice> chosen =
        services_.chooseFont({v.editorFontName, v.editorFontSize, v.editorFontBold != 0});
    if (!chosen)
        return;
    v.editorFontName = chosen->name;
    v.editorFontSize = chosen->size;
    v.editorFontBold = chosen->bold ? -1 : 0;
    // The new font goes to the active window at once and into the settings.
    registry_.applyEditorFont(registry_.active());
    WriteFontSettings(services_, v);
}

} // namespace corvel
