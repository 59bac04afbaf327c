/*
 * Hosts one document's text control in an MDI sub-window and reports text-changing key presses,
 * agreed closes and file stamp updates by signal. The close guard runs before the base close
 * handling, and closed fires only when the event stays accepted; WA_DeleteOnClose then deletes the
 * window.
 */
#include "document/ui/document_window.h"

#include "document/ui/scintilla_text_control.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace corvel {

DocumentWindow::DocumentWindow(int number, QWidget* parent)
    : QMdiSubWindow(parent), number_(number), textbox_(new ScintillaTextControl)
{
    setObjectName(QStringLiteral("Masterform%1").arg(number));
    setAttribute(Qt::WA_DeleteOnClose);
    textbox_->setObjectName(QStringLiteral("Textbox"));
    // Before the editor font is applied the text shows in this font.
    textbox_->applyEditorFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    // Lets eventFilter see the text control's key presses before the control handles them.
    textbox_->installEventFilter(this);
    setWidget(textbox_);
    setWindowTitle(QStringLiteral("Untitled"));
}

void DocumentWindow::noteFileOnDisk()
{
    diskStamp = StampOfFile(fileName);
    toldStamp = diskStamp;
    emit fileNoted();
}

void DocumentWindow::closeEvent(QCloseEvent* event)
{
    if (closeGuard && !closeGuard(*this)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted())
        emit closed(number_);
}

bool DocumentWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == textbox_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys that produce text, or Delete, count as edits; arrows and other keys without text do
        // not.
        if (!key->text().isEmpty() || key->key() == Qt::Key_Delete)
            emit textKeyPressed(number_);
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

} // namespace corvel
