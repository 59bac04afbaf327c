// The File menu's document commands and the Fonts command: New, Open, Save,
// Save As, Close, the recent-file items, Exit, and closing the main window.
#pragma once

#include "document/file_codec.h"

#include <QObject>

namespace corvel {

class DocumentRegistry;
class FeatureHost;
class DocumentWindow;
class Services;

class DocumentCommands : public QObject {
    Q_OBJECT
public:
    // Gives the File commands and Fonts their handlers on `host`.
    explicit DocumentCommands(FeatureHost& host);

    void newDocument();
    void open();
    // Opens `path` as Open does once its dialog has given the path (files
    // named on the command line). A file that is not there gives a new,
    // empty document that saves to that path.
    void openPath(const QString& path);
    void openRecent(int k);
    void closeActive();
    void exit();
    void fonts();

    enum class SaveResult {
        Saved,
        Failed,    // writing failed, or the user declined to change the encoding
        Cancelled, // the user cancelled the Save dialog or declined to overwrite
    };
    // Writes the document to its file, or runs Save As when it has none.
    SaveResult saveDocument(DocumentWindow& doc);
    SaveResult saveDocumentAs(DocumentWindow& doc);

    // A document brought back from a recovery copy: its own window holding
    // `bytes` (as the control held them), the file name `path` (empty for an
    // untitled document) and its format, counted as changed so the next Save
    // writes it to its file. The text goes in with its progress shown, as a
    // file's does; null when the user stopped it (no window is left).
    DocumentWindow* openRecovered(const QString& path, FileFormat format, const QByteArray& bytes);

    // Closing the main window: closes every document window, each asking to
    // save; false when one stays open. Then stores the recent-file list.
    bool closeAll();

private:
    bool hasUnsavedChanges(DocumentWindow& doc) const;
    // The save prompt of a changed document; true when the window may close.
    bool confirmClose(DocumentWindow& doc);
    // Reads `path` into `doc`, asking first when the file is very large and
    // showing the progress of a long read. On failure says why. Declined or
    // stopped: `doc` is left empty and Stopped comes back.
    enum class LoadOutcome { Loaded, Failed, Stopped };
    LoadOutcome load(DocumentWindow& doc, const QString& path);
    void putOnTopOfRecentFiles(const QString& path);
    // The recent-file list of the program values as the File menu's items.
    void showRecentFiles();
    // Save As, Print and Print Preview become available (New, Open, a recent file).
    void enableDocumentItems();
    // Writes `doc` to `path`; offers UTF-8 when the file's encoding cannot
    // hold a character. Shows nothing for other failures.
    struct WriteOutcome;
    WriteOutcome write(DocumentWindow& doc, const QString& path);
    // Saving over a file another program changed since it was read or last
    // saved here asks first; false when the user keeps the file.
    bool mayOverwrite(const DocumentWindow& doc);
    // "Cannot save PATH" and why.
    void sayNotSaved(const QString& path, const QString& why);
    // The window a file goes into (Save As and Print enabled, editor font applied).
    DocumentWindow& receivingWindow();
    // Makes the empty `doc` a new document that saves to `path` (no file there yet).
    void startDocumentAt(DocumentWindow& doc, const QString& path);
    // Reads the chosen `path` into `doc` and, when that worked, shows it as
    // the document's file and puts it at the top of the recent-file list.
    void openChosen(DocumentWindow& doc, const QString& path);
    // "Do you want to save changes to document" for `doc`: Yes, No or Cancel.
    int askToSave(const DocumentWindow& doc);

    FeatureHost& host_;
    DocumentRegistry& registry_;
    Services& services_;
    qint64 largeFileLimit_;
};

} // namespace corvel
