/*
 * Keeps document windows in numbered slots inside the workspace, with a changed flag per number
 * and the number of the active document. Every window is made by createWindow, which fills a slot,
 * grows the flag table to match, and hooks closing so the slot empties. It then shows the window
 * and makes it active. Workspace activation updates the active number, so active() and
 * windowForLoading() follow whichever document window the user brings forward. New windows always
 * take a fresh slot at the end; only active() refills an emptied slot.
 */
#include "document/ui/document_registry.h"

#include "app/program_values.h"
#include "app/remembered_folders.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/ui/twips.h"

#include <QMdiArea>

namespace corvel {

namespace {
// A new window leaves room for the main window's strips and menu.
constexpr double kWindowHeightAllowanceTwips = 1965;
} // namespace

// Slot 0 and its flag start empty and unset, so an activeDoc_ of 0 is a valid index before any
// window exists.
DocumentRegistry::DocumentRegistry(QMdiArea& workspace, const ProgramValues& values, const RememberedFolders& folders)
    : QObject(&workspace), workspace_(workspace), values_(values), folders_(folders), slots_(1), changed_(1, 0)
{
    connect(&workspace_, &QMdiArea::subWindowActivated, this, &DocumentRegistry::windowActivated);
}

DocumentWindow* DocumentRegistry::window(int number) const
{
    return number >= 0 && number < slotCount() ? slots_[size_t(number)].data() : nullptr;
}

QList<DocumentWindow*> DocumentRegistry::openWindows() const
{
    QList<DocumentWindow*> list;
    for (const QPointer<DocumentWindow>& w : slots_)
        if (w)
            list << w.data();
    return list;
}

bool DocumentRegistry::changed(int number) const
{
    return number >= 0 && size_t(number) < changed_.size() && changed_[size_t(number)] != 0;
}

void DocumentRegistry::setChanged(int number, bool changed)
{
    if (number < 0)
        return;
    // A number beyond the table grows it, and the signal goes out even when the flag keeps its
    // value.
    if (size_t(number) >= changed_.size())
        changed_.resize(size_t(number) + 1, 0);
    changed_[size_t(number)] = changed ? 1 : 0;
    emit changedFlagSet(number, changed);
}

DocumentWindow& DocumentRegistry::newDocumentWindow(const QString& caption)
{
    // The number is read before the slot is added: with slots 0 to 2, the new window gets 3.
    const int number = slotCount();
    slots_.emplace_back();
    return createWindow(number, caption);
}

DocumentWindow& DocumentRegistry::windowForLoading()
{
    DocumentWindow& current = active();
    if (current.textbox()->length() == 0)
        return current;
    return newDocumentWindow(QStringLiteral("Untitled "));
}

DocumentWindow& DocumentRegistry::active()
{
    if (DocumentWindow* w = window(activeDoc_))
        return *w;
    return createWindow(activeDoc_, QStringLiteral("Untitled"));
}

DocumentWindow* DocumentRegistry::documentInFront() const
{
    return qobject_cast<DocumentWindow*>(workspace_.currentSubWindow());
}

void DocumentRegistry::applyEditorFont(DocumentWindow& window) const
{
    window.textbox()->applyEditorFont(values_.editorFontName, values_.editorFontSize, values_.editorFontBold != 0);
}

DocumentWindow& DocumentRegistry::createWindow(int number, const QString& caption)
{
    auto* form = new DocumentWindow(number);
    // The slot must already exist; callers either append one first or pass activeDoc_, which
    // always names an existing slot.
    slots_[size_t(number)] = form;
    if (size_t(number) >= changed_.size())
        changed_.resize(size_t(number) + 1, 0);
    if (!folders_.lastOpenFolder.isEmpty())
        form->dialogFolder = folders_.lastOpenFolder;
    form->setWindowTitle(caption);
    connect(form, &DocumentWindow::textKeyPressed, this, [this](int n) { setChanged(n, true); });
    connect(form, &DocumentWindow::closed, this, [this, form](int n) {
        // Without this check, closing this window would clear a later window that active() put in
        // the same slot.
        if (slots_[size_t(n)] == form)
            slots_[size_t(n)] = nullptr;
    });
    if (onWindowCreated)
        onWindowCreated(*form);
    emit windowMade(form);
    workspace_.addSubWindow(form);
    form->setGeometry(0, 0, TwipsToPixelsX(ScreenWidthTwips()),
                      TwipsToPixelsY(ScreenHeightTwips() - kWindowHeightAllowanceTwips));
    form->show();
    workspace_.setActiveSubWindow(form);
    activeDoc_ = number;
    return *form;
}

void DocumentRegistry::windowActivated(QMdiSubWindow* window)
{
    // A null window or one that is no document window leaves the active number as it was.
    if (auto* form = qobject_cast<DocumentWindow*>(window))
        activeDoc_ = form->number();
}

} // namespace corvel
