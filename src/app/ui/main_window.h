// The main window: the menu bar, the three strips and the workspace that
// holds the document windows. It owns the program-wide values read at
// start-up; commands of the features are wired to its menu items by name.
#pragma once

#include "app/program_values.h"
#include "app/remembered_folders.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSet>

#include <functional>

class QMdiArea;
class QMenu;

namespace corvel {

class DocumentCommands;
class DocumentRegistry;
class HelpWindow;
class Services;
class Strip;
class StatusStrip;
class TooltipStrip;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up steps: values, settings, strips, caption, menus.
    // `programFilePath` is the program file; its folder becomes `AppDir`.
    MainWindow(Services& services, const QString& programFilePath, QWidget* parent = nullptr);
    ~MainWindow() override;

    Services& services() { return services_; }
    ProgramValues& values() { return values_; }
    const ProgramValues& values() const { return values_; }
    RememberedFolders& folders() { return folders_; }

    // The document windows, the active document and the changed flags.
    DocumentRegistry& registry() { return *registry_; }
    DocumentCommands& documentCommands() { return *documentCommands_; }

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
    // Enables a menu item whose command is wired; nothing disables it again.
    void enableItem(const QString& name);
    // Once a document exists: the Edit, Insert and Format menus become
    // available for the rest of the run.
    void showDocumentControls();

    // The recent-file list, newest first, shown as the four File menu items.
    QStringList recentFiles() const { return values_.recentFiles; }
    void setRecentFiles(const QStringList& files);

    // Asked when the main window is about to close; false keeps it open.
    std::function<bool()> closeGuard;
    // Ends the program (the default quits the application).
    std::function<void()> endProgram;

    // Help: opens the help file in the editor's help window (F1 anywhere).
    void showHelp();
    HelpWindow* helpWindow() const;
    // Help > TechInfo.
    void techInfo();

    // Windows menu arrangements.
    void cascadeWindows();
    void tileWindows();
    void arrangeIcons();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void wireShellCommands();
    void fillWindowList(QMenu* menu);
    void updateCaption();

    Services& services_;
    ProgramValues values_;
    RememberedFolders folders_;
    DocumentRegistry* registry_ = nullptr;
    DocumentCommands* documentCommands_ = nullptr;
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
