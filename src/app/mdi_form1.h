// The main window: the menu bar, the three strips and the workspace that
// holds the document windows. It owns the program-wide values read at
// start-up; commands of the features are wired to its menu items by name.
#pragma once

#include "app/program_values.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSet>

#include <functional>

class QMdiArea;
class QMenu;

namespace corvel {

class HelpWindow;
class Services;
class Strip;
class StatusStrip;
class TooltipStrip;

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up steps: values, settings, strips, caption, menus.
    // `programFilePath` is the program file; its folder becomes `AppDir`.
    MDIForm1(Services& services, const QString& programFilePath, QWidget* parent = nullptr);
    ~MDIForm1() override;

    Services& services() { return services_; }
    ProgramValues& values() { return values_; }
    const ProgramValues& values() const { return values_; }

    QMdiArea* workspace() const { return workspace_; }
    Strip* toolbarStrip() const { return picture1_; }
    TooltipStrip* tooltipStrip() const { return picture2_; }
    StatusStrip* statusStrip() const { return picture3_; }

    // A menu item or menu by object name ("mnuSave", "mnuLastFile0"), or null.
    QAction* action(const QString& name) const { return actions_.value(name); }
    QMenu* menu(const QString& name) const { return menus_.value(name); }

    // Connects a menu item to its command. An item stays disabled until it is
    // wired; wiring gives it its start-up state.
    void wire(const QString& name, std::function<void()> command);
    bool isWired(const QString& name) const { return wired_.contains(name); }

    // Help: opens the help file in the editor's help window (F1 anywhere).
    void showHelp();
    HelpWindow* helpWindow() const;
    // Help > TechInfo.
    void techInfo();

    // Windows menu arrangements.
    void cascadeWindows();
    void tileWindows();
    void arrangeIcons();

private:
    void buildMenus();
    void wireShellCommands();
    void fillWindowList(QMenu* menu);

    Services& services_;
    ProgramValues values_;
    QMdiArea* workspace_ = nullptr;
    Strip* picture1_ = nullptr;
    TooltipStrip* picture2_ = nullptr;
    StatusStrip* picture3_ = nullptr;
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    QSet<QString> wired_;
    QHash<QString, bool> startEnabled_;
    QList<QAction*> windowListActions_;
    QPointer<HelpWindow> help_;
};

} // namespace corvel
