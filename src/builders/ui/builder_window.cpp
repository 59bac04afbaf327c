/*
 * Implements the parts all builder windows share: a self-deleting main window with an empty
 * central widget that holds the builder's buttons, and a menu bar from its command set. Esc and
 * Enter are actions added to the window itself, so they fire wherever the focus is inside it,
 * without key handling in each control.
 */
#include "builders/ui/builder_window.h"

#include "app/ui/command_set.h"
#include "app/ui/feature_host.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QPushButton>

namespace corvel {

BuilderWindow::BuilderWindow(FeatureHost& host, const QString& objectName, const QString& caption,
                             const std::vector<LayoutRow>& menuLayout)
    : QMainWindow(nullptr), host_(host), commands_(new CommandSet(*this))
{
    setObjectName(objectName);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    // Buttons from addButton are parented to this widget, so it must exist before any of them is
    // made.
    setCentralWidget(new QWidget(this));
    if (!menuLayout.empty())
        commands_->addMenuBar(*menuBar(), menuLayout);
}

QPushButton* BuilderWindow::addButton(const QString& objectName, const QString& caption)
{
    auto* button = new QPushButton(caption, centralWidget());
    button->setObjectName(objectName);
    // With auto-default off, only the button given to setDefaultButton is drawn as, and acts as,
    // the default.
    button->setAutoDefault(false);
    return button;
}

void BuilderWindow::setCancelButton(QPushButton* button)
{
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, button, &QPushButton::click);
    addAction(escape);
}

void BuilderWindow::setDefaultButton(QPushButton* button)
{
    button->setDefault(true); // drawn as the default button
    auto* enter = new QAction(this);
    enter->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // The check keeps Enter from pressing a button that is hidden or disabled; click alone would
    // still press a hidden one.
    connect(enter, &QAction::triggered, button, [button] {
        if (button->isVisible() && button->isEnabled())
            button->click();
    });
    addAction(enter);
}

void BuilderWindow::insertIntoActiveDocument(const QString& text)
{
    // The target is whichever document is active when this runs, looked up through the host's
    // registry each time.
    host_.registry().active().textbox()->setSelText(text);
}

bool BuilderWindow::event(QEvent* event)
{
    // Focus moves on every activation, not only the first; the QPointer reads as null once the
    // control is deleted, so a deleted control is skipped.
    if (event->type() == QEvent::WindowActivate && focusOnActivate_)
        focusOnActivate_->setFocus();
    return QMainWindow::event(event);
}

} // namespace corvel
