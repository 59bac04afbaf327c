// The main window's menu bar as data: one row per menu, item or separator, in
// the order they appear. The window builds its menus from these rows, and the
// document control derives from them which of its own key bindings to drop.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace corvel {

enum class MenuRowKind {
    Menu,       // opens a menu (top-level or submenu); rows up to its EndMenu belong to it
    EndMenu,
    Item,
    Separator,
    WindowList, // the toolkit's list of open child windows
};

struct MenuRow {
    MenuRowKind kind;
    const char* name = "";     // object name; an element of an item array adds its index
    const char* caption = "";
    const char* shortcut = ""; // QKeySequence portable text, empty for none
    bool startEnabled = true;  // state at start-up, before any document exists
    int index = -1;            // element number of an item array, -1 for none

    QString objectName() const;
};

// The menu bar, top-level menus in order.
const std::vector<MenuRow>& MainMenuRows();

// Every shortcut the main menus use, in QKeySequence portable text.
QStringList MainMenuShortcuts();

} // namespace corvel
