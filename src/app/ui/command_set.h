// The commands one window holds: an action per id of its layouts, made from
// the command table, with the menus built from those layouts. Features give
// ids their handlers; an id the window does not hold is a programming error
// that ends the program at once, in every kind of build.
#pragma once

#include "app/command_table.h"

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace corvel {

class CommandSet : public QObject {
    Q_OBJECT
public:
    // Actions live in `window`, so their shortcuts work while it is active.
    explicit CommandSet(QWidget& window);

    // Builds the menus of `layout` into `bar`. `windowList` is called with
    // the menu that holds a window-list row, to fill it as it opens.
    void addMenuBar(QMenuBar& bar, const std::vector<LayoutRow>& layout,
                    const std::function<void(QMenu*)>& windowList = {});
    // Builds the pop-up menu of `layout` (one menu row and its items), owned
    // by the window.
    QMenu* addPopup(const std::vector<LayoutRow>& layout);
    // Holds `ids` without a menu (their shortcuts work in the whole program
    // when `programWide`), or only for buttons.
    void addHidden(const std::vector<Cmd>& ids, bool programWide);

    bool holds(Cmd id) const;
    // The action of `id`; for a menu, its menu's action.
    QAction* action(Cmd id) const;
    // The menu of a menu id.
    QMenu* menu(Cmd id) const;

    // Gives `id` its command; its action then takes its start-up state. An
    // item with no command stays disabled.
    void setHandler(Cmd id, std::function<void()> handler);
    // Runs the command of `id` whatever the state of its action (toolbar
    // buttons run commands whose menu items may still be disabled).
    void run(Cmd id);

    // Enables an item that has a command, or a menu; nothing disables it again.
    void enable(Cmd id);
    // Sets the state of an item that has a command (the Edit menu as it opens).
    void setEnabled(Cmd id, bool enabled);

    // The ids held that have no command yet, in id order.
    std::vector<Cmd> withoutHandler() const;

signals:
    void menuAboutToShow(Cmd menu);
    void menuAboutToHide(Cmd menu);

private:
    QAction* makeAction(Cmd id, QWidget* owner);
    // Ends the program: the code asked for an id its window does not hold.
    [[noreturn]] void notHeld(Cmd id, const char* where) const;

    QWidget& window_;
    std::vector<QAction*> actions_;
    std::vector<QMenu*> menus_;
    std::vector<std::function<void()>> handlers_;
};

// Once a document exists: the Edit, Insert and Format menus become available
// for the rest of the run.
void EnableDocumentMenus(CommandSet& commands);

// The main window's commands: its menu bar, F1 and the toolbar's own.
void AddMainWindowCommands(CommandSet& commands, QMenuBar& bar, const std::function<void(QMenu*)>& windowList);

// Problems of the command table and its layouts, the shortcuts that do not
// parse as one key included. Empty when all is well.
QStringList CommandProblems();
// Ends the program with the list of problems when there are any.
void RequireSoundCommandTable();

} // namespace corvel
