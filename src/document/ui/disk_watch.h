// Files changed on disk by another program while their documents are open.
//
// The file of each open document, and its folder (a save by renaming replaces
// the file), are watched with QFileSystemWatcher; nothing polls. When a
// document's window is in front and the editor is the active program (at
// once, or when the user comes back to it), its file is compared with the
// stamp the editor last took (disk_change.h) and the user is told once:
// reload (a document without unsaved changes), reload or keep the editor's
// text (a document with unsaved changes), or the file is gone (the document
// then counts as changed, so closing asks to save it).
#pragma once

#include <QFileSystemWatcher>
#include <QObject>

namespace corvel {

class DocumentRegistry;
class DocumentWindow;
class FeatureHost;
class Services;

class DiskWatch : public QObject {
    Q_OBJECT
public:
    explicit DiskWatch(FeatureHost& host);

    // Compares the file of the document in front with what the editor last
    // knew of it and tells the user about a change. Runs by itself when a
    // watched file changes, a window comes to the front or the editor
    // becomes active.
    void checkDocumentInFront();

private:
    void watchWindow(DocumentWindow* doc);
    void updateWatches();
    void checkSoon();
    void reload(DocumentWindow& doc);

    DocumentRegistry& registry_;
    Services& services_;
    QFileSystemWatcher watcher_;
    bool checkQueued_ = false;
    bool checking_ = false;
};

} // namespace corvel
