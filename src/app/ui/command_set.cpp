/*
 * Gives one window its commands. Three vectors indexed by Cmd hold each id's action, its menu
 * (only for menu ids) and its handler, and a slot is empty until that id is built into this
 * window. Layouts become QMenus and QActions; each item action starts disabled, and its triggered
 * signal looks up the handler at the moment it fires. setHandler then gives the item its command
 * and its start-up state. Asking for an id that was never built calls notHeld, which prints and
 * aborts.
 */
#include "app/ui/command_set.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace corvel {

// Parented to the window, so it is destroyed with it. Each vector has one empty slot per command
// id.
CommandSet::CommandSet(QWidget& window)
    : QObject(&window),
      window_(window),
      actions_(size_t(kCommandCount), nullptr),
      menus_(size_t(kCommandCount), nullptr),
      handlers_(size_t(kCommandCount))
{
}

QAction* CommandSet::makeAction(Cmd id, QWidget* owner)
{
    // Each id may be built once per window; a second build aborts.
    if (holds(id))
        notHeld(id, "twice in one window");
    const CommandRow& row = Command(id);
    auto* a = new QAction(row.captionText(), owner);
    a->setObjectName(row.objectName());
    a->setCheckable(row.checkable);
    if (row.shortcut[0] != '\0')
        a->setShortcut(QKeySequence(row.shortcutText(), QKeySequence::PortableText));
    a->setEnabled(false); // until it has a command
    // The handler is looked up when the action fires, not captured here, so a handler set later
    // still runs; an empty handler makes the trigger do nothing.
    connect(a, &QAction::triggered, this, [this, id] {
        if (const auto& handler = handlers_[size_t(id)])
            handler();
    });
    actions_[size_t(id)] = a;
    return a;
}

void CommandSet::addMenuBar(QMenuBar& bar, const std::vector<LayoutRow>& layout,
                            const std::function<void(QMenu*)>& windowList)
{
    // Stack of menus being filled: Menu pushes and EndMenu pops, and a Menu row with nothing open
    // goes straight onto the bar. Every other row kind needs an open menu.
    std::vector<QMenu*> open;
    for (const LayoutRow& row : layout) {
        switch (row.kind) {
        case LayoutKind::Menu: {
            const CommandRow& info = Command(row.id);
            if (holds(row.id))
                notHeld(row.id, "twice in one window");
            QMenu* m = open.empty() ? bar.addMenu(info.captionText()) : open.back()->addMenu(info.captionText());
            m->setObjectName(info.objectName());
            // Unlike items, a menu takes its table start state at once, without waiting for a
            // handler.
            m->menuAction()->setEnabled(info.startEnabled);
            actions_[size_t(row.id)] = m->menuAction();
            menus_[size_t(row.id)] = m;
            const Cmd id = row.id;
            connect(m, &QMenu::aboutToShow, this, [this, id] { emit menuAboutToShow(id); });
            connect(m, &QMenu::aboutToHide, this, [this, id] { emit menuAboutToHide(id); });
            open.push_back(m);
            break;
        }
        case LayoutKind::EndMenu:
            open.pop_back();
            break;
        case LayoutKind::Separator:
            open.back()->addSeparator();
            break;
        case LayoutKind::WindowList:
            if (windowList) {
                QMenu* m = open.back();
                // Runs each time that menu opens. A WindowList row makes no action, so no id is
                // marked as held.
                connect(m, &QMenu::aboutToShow, this, [windowList, m] { windowList(m); });
            }
            break;
        case LayoutKind::Item:
            open.back()->addAction(makeAction(row.id, &window_));
            break;
        }
    }
}

QMenu* CommandSet::addPopup(const std::vector<LayoutRow>& layout)
{
    // The layout must start with its Menu row. A later Menu row replaces the current one, and only
    // the last is returned.
    QMenu* menu = nullptr;
    for (const LayoutRow& row : layout) {
        switch (row.kind) {
        case LayoutKind::Menu:
            if (holds(row.id))
                notHeld(row.id, "twice in one window");
            menu = new QMenu(&window_);
            menu->setObjectName(Command(row.id).objectName());
            actions_[size_t(row.id)] = menu->menuAction();
            menus_[size_t(row.id)] = menu;
            break;
        case LayoutKind::Separator:
            menu->addSeparator();
            break;
        case LayoutKind::Item:
            // Owned by the menu, so their names do not meet the menu bar's.
            menu->addAction(makeAction(row.id, menu));
            break;
        case LayoutKind::EndMenu:
        case LayoutKind::WindowList:
            break;
        }
    }
    return menu;
}

void CommandSet::addHidden(const std::vector<Cmd>& ids, bool programWide)
{
    for (Cmd id : ids) {
        QAction* a = makeAction(id, &window_);
        if (programWide)
            a->setShortcutContext(Qt::ApplicationShortcut);
        window_.addAction(a);
    }
}

bool CommandSet::holds(Cmd id) const
{
    // The range check lets an out-of-range id read as not held instead of indexing past the
    // vectors.
    return int(id) >= 0 && int(id) < kCommandCount && actions_[size_t(id)];
}

QAction* CommandSet::action(Cmd id) const
{
    if (!holds(id))
        notHeld(id, "not held by this window");
    return actions_[size_t(id)];
}

QMenu* CommandSet::menu(Cmd id) const
{
    if (!holds(id) || !menus_[size_t(id)])
        notHeld(id, "not a menu of this window");
    return menus_[size_t(id)];
}

void CommandSet::setHandler(Cmd id, std::function<void()> handler)
{
    // action() aborts on an id that is not held before handlers_ is indexed. The new state comes
    // from the table, so an item may stay disabled even once it has a command.
    QAction* a = action(id);
    handlers_[size_t(id)] = std::move(handler);
    a->setEnabled(Command(id).startEnabled);
}

void CommandSet::run(Cmd id)
{
    // Called only for its abort check; the handler then runs even if the action is disabled.
    action(id);
    if (const auto& handler = handlers_[size_t(id)])
        handler();
}

void CommandSet::enable(Cmd id)
{
    QAction* a = action(id);
    // Menus need no handler to be enabled; an item with no command stays disabled.
    if (menus_[size_t(id)] || handlers_[size_t(id)])
        a->setEnabled(true);
}

void CommandSet::setEnabled(Cmd id, bool enabled)
{
    QAction* a = action(id);
    // An id with no command is left untouched.
    if (handlers_[size_t(id)])
        a->setEnabled(enabled);
}

std::vector<Cmd> CommandSet::withoutHandler() const
{
    std::vector<Cmd> ids;
    // Menu ids and ids this window does not hold are skipped.
    for (int i = 0; i < kCommandCount; ++i)
        if (actions_[size_t(i)] && !menus_[size_t(i)] && !handlers_[size_t(i)])
            ids.push_back(Cmd(i));
    return ids;
}

void CommandSet::notHeld(Cmd id, const char* where) const
{
    const int i = int(id);
    // An id outside the table is shown by its number instead of a name. The window's object name
    // shows which window asked, and the abort happens in every kind of build.
    const QByteArray name = i >= 0 && i < kCommandCount ? QByteArray(Command(id).name) : QByteArray::number(i);
    std::fprintf(stderr, "Command %s (%d): %s (%s)\n", name.constData(), i, where, qPrintable(window_.objectName()));
    std::abort();
}

void EnableDocumentMenus(CommandSet& commands)
{
    // Only enables these menus, so opening a document never disables them.
    for (Cmd menu : {Cmd::EditMenu, Cmd::InsertMenu, Cmd::FormatMenu})
        commands.enable(menu);
}

void AddMainWindowCommands(CommandSet& commands, QMenuBar& bar, const std::function<void(QMenu*)>& windowList)
{
    commands.addMenuBar(bar, MainMenuLayout(), windowList);
    commands.addHidden(MainWindowHiddenCommands(), true);
}

QStringList CommandProblems()
{
    // Table problems come first. Each non-empty shortcut is then parsed in portable text, and any
    // that fails to give exactly one known key is reported, such as a sequence of two or more
    // chords.
    QStringList problems = CommandTableProblems();
    for (const CommandRow& row : CommandTable()) {
        if (row.shortcut[0] == '\0')
            continue;
        const QKeySequence keys(row.shortcutText(), QKeySequence::PortableText);
        if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown)
            problems << QStringLiteral("%1: shortcut %2 is not one key").arg(row.objectName(), row.shortcutText());
    }
    return problems;
}

void RequireSoundCommandTable()
{
    // Returns quietly when there are no problems; otherwise it prints every problem, one per line,
    // and aborts.
    const QStringList problems = CommandProblems();
    if (problems.isEmpty())
        return;
    std::fprintf(stderr, "The command table is broken:\n%s\n", qPrintable(problems.join(u'\n')));
    std::abort();
}

} // namespace corvel
