// The main window: the menu bar, the three strips and the workspace that
// holds the document windows. It owns the program-wide values, the
// remembered folders, the document registry and the commands, and hosts the
// features, which reach the program only through the FeatureHost interface.
#pragma once

#include "app/program_values.h"
#include "app/remembered_folders.h"
#include "app/ui/feature_host.h"

#include <QMainWindow>
#include <QPointer>

class QMdiArea;
class QMenu;
class QSplitter;

namespace corvel {

class CommandSet;
class DocumentRegistry;
class HelpWindow;
class Strip;
class StatusStrip;
class StripTooltips;
class Toolbar;
class TooltipStrip;

class MainWindow : public QMainWindow, public FeatureHost {
    Q_OBJECT
public:
    // Runs the start-up steps: values, settings, strips, caption, menus,
    // registry. `programFilePath` is the program file; its folder becomes `AppDir`.
    MainWindow(Services& services, const QString& programFilePath, QWidget* parent = nullptr);
    ~MainWindow() override;

    // FeatureHost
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
    void showHelp() override;
    void setCloseGuard(std::function<bool()> guard) override { closeGuard_ = std::move(guard); }
    void endProgram() override;

    TooltipStrip* tooltipStrip() const { return tooltipStrip_; }
    Toolbar* toolbar() const { return toolbar_; }
    StripTooltips* tooltips() const { return tooltips_; }
    StatusStrip* statusStrip() const { return statusStrip_; }
    HelpWindow* helpWindow() const;

    // What ending the program does (the default quits the application).
    std::function<void()> onEndProgram;

    // Help > TechInfo.
    void techInfo();
    // Windows menu arrangements.
    void cascadeWindows();
    void tileWindows();
    void arrangeIcons();
    // Puts the window in front behind all others; the one behind it comes to the front.
    void rotateWindows();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Start-up steps, in order.
    void readProgramValues(const QString& programFilePath);
    void buildStrips();
    void followActiveCaption();
    void buildCommands();
    void buildToolbar();
    void drawSlogan();
    void openRegistry();

    void fillWindowList(QMenu* menu);
    void updateCaption();

    Services& services_;
    ProgramValues values_;
    RememberedFolders folders_;
    CommandSet* commands_ = nullptr;
    DocumentRegistry* registry_ = nullptr;
    QMdiArea* workspace_ = nullptr;
    QSplitter* workspaceSplitter_ = nullptr;
    Strip* toolbarStrip_ = nullptr;
    TooltipStrip* tooltipStrip_ = nullptr;
    StatusStrip* statusStrip_ = nullptr;
    Toolbar* toolbar_ = nullptr;
    StripTooltips* tooltips_ = nullptr;
    std::function<bool()> closeGuard_;
    QList<QAction*> windowListActions_;
    QPointer<HelpWindow> help_;
};

} // namespace corvel
