// A document window: a child window of the main window holding the document's
// text control `Textbox`, its number (its slot in the registry), and the state
// of its own file dialog: the document's file name and the dialog's folder.
#pragma once

#include "document/disk_change.h"
#include "document/file_codec.h"

#include <QMdiSubWindow>

#include <functional>

namespace corvel {

class ScintillaTextControl;

class DocumentWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    DocumentWindow(int number, QWidget* parent = nullptr);

    int number() const { return number_; }
    ScintillaTextControl* textbox() const { return textbox_; }

    // The document's file name (a full path; empty until first opened or
    // saved) and the folder its file dialog starts in.
    QString fileName;
    QString dialogFolder;
    // The encoding and line breaks the file is written with.
    FileFormat format = kNewDocumentFormat;
    // The document's file as the editor last read or wrote it (saving over a
    // file that differs asks first), and as the user was last told of it
    // (a change is told once).
    FileStamp diskStamp;
    FileStamp toldStamp;
    // Takes both stamps from the file as it is now (after a read or a write,
    // or when the document gets another file name).
    void noteFileOnDisk();

    // Asked before the window closes (close box, File > Close, closing the
    // main window); false keeps it open.
    std::function<bool(DocumentWindow&)> closeGuard;

signals:
    // A key press that changes the text: characters, Enter, Backspace,
    // control characters and Delete; not caret movement or selection.
    void textKeyPressed(int number);
    // The window has agreed to close; it is deleted soon after.
    void closed(int number);
    // noteFileOnDisk() was called: the file name may have changed.
    void fileNoted();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int number_;
    ScintillaTextControl* textbox_;
};

} // namespace corvel
