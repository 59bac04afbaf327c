// A light host for the features' window tests: a window with a toolbar strip
// and a workspace, the main window's commands, a registry, program values
// and folders, and the shell steps recorded instead of taken. No main window,
// no settings read, no help window.
#pragma once

#include "app/command_table.h"
#include "app/program_values.h"
#include "app/remembered_folders.h"
#include "app/ui/feature_host.h"

#include <QMainWindow>

class QAction;
class QMenu;
class QSplitter;

namespace corvel {

class Strip;

class TestHost : public QMainWindow, public FeatureHost {
    Q_OBJECT
public:
    explicit TestHost(Services& services);
    ~TestHost() override;

    Services& services() override { return services_; }
    ProgramValues& values() override { return values_; }
    RememberedFolders& folders() override { return folders_; }
    DocumentRegistry& registry() override { return *registry_; }
    CommandSet& commands() override { return *commands_; }
    QWidget& window() override { return *this; }
    QMdiArea& workspace() override { return *workspace_; }
    QWidget& toolbarStrip() override;
    void placeBesideWorkspace(QWidget& pane) override;
    void showDocumentControls() override;
    void showHelp() override { ++helpShown; }
    void setCloseGuard(std::function<bool()> guard) override { closeGuard_ = std::move(guard); }
    void endProgram() override { ++programEnded; }

    QAction* action(Cmd id) const;
    QMenu* menu(Cmd id) const;

    int helpShown = 0;
    int programEnded = 0;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Services& services_;
    ProgramValues values_;
    RememberedFolders folders_;
    CommandSet* commands_ = nullptr;
    DocumentRegistry* registry_ = nullptr;
    QMdiArea* workspace_ = nullptr;
    QSplitter* workspaceSplitter_ = nullptr;
    Strip* toolbarStrip_ = nullptr;
    std::function<bool()> closeGuard_;
};

} // namespace corvel
