// A document window: a child window of the main window holding the document's
// text control `Textbox`, its number (its slot in the registry), and the state
// of its own file dialog: the document's file name and the dialog's folder.
#pragma once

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

    // Asked before the window closes (close box, File > Close, closing the
    // main window); false keeps it open.
    std::function<bool(DocumentWindow&)> closeGuard;

signals:
    // A key press that changes the text: characters, Enter, Backspace,
    // control characters and Delete; not caret movement or selection.
    void textKeyPressed(int number);
    // The window has agreed to close; it is deleted soon after.
    void closed(int number);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int number_;
    ScintillaTextControl* textbox_;
};

} // namespace corvel
