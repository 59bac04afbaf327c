#include "markup/ui/document_popup.h"

#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>

namespace corvel {

DocumentPopup::DocumentPopup(QMenu& menu, QMdiArea& workspace, std::function<bool()> enabled)
    : QObject(&menu), menu_(&menu), enabled_(std::move(enabled))
{
    // Every document window is activated when it is made, so each one's text
    // is watched before the user can click it.
    connect(&workspace, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) { watch(w); });
}

void DocumentPopup::watch(QObject* window)
{
    auto* doc = qobject_cast<DocumentWindow*>(window);
    if (!doc || !doc->textbox())
        return;
    // Installing again replaces the earlier installation.
    doc->textbox()->installEventFilter(this);
    doc->textbox()->viewport()->installEventFilter(this);
}

bool DocumentPopup::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ContextMenu:
        // The text control's own menu (cut, copy, paste, select all) never
        // shows: the program's pop-up menu, or nothing, takes its place.
        return true;
    case QEvent::MouseButtonRelease: {
        // Mouse events come through the text's viewport; one passed on to the
        // control itself is the same click.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton || qobject_cast<ScintillaTextControl*>(watched) || !enabled_
            || !enabled_())
            break;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->rect().contains(mouse->position().toPoint()))
            menu_->popup(mouse->globalPosition().toPoint());
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace corvel
