/*
 * Builds the test window: a vertical layout holds the toolbar strip on top and, below it, a
 * horizontal splitter that holds the MDI workspace. It then puts the main window's commands into
 * the menu bar and adds a document registry over the workspace. FeatureHost calls that need these
 * widgets are passed on to them, and a close request asks the close guard first.
 */
#include "support/test_host.h"

#include "app/ui/command_set.h"
#include "app/ui/strips.h"
#include "document/ui/document_registry.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QSplitter>
#include <QVBoxLayout>

namespace corvel {

namespace {
// As the main window's toolbar strip: 330-twip buttons and 105 twips around them.
constexpr double kToolbarStripTwips = 435;
} // namespace

TestHost::TestHost(Services& services) : services_(services)
{
    setObjectName(QStringLiteral("TestHost"));
    // Fixed paths, so tests can expect exact values.
    values_.appDir = QStringLiteral("/opt/corvel/");
    values_.helpFilePath = QStringLiteral("/opt/corvel/corvel.hlp");
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    toolbarStrip_ = new Strip(QStringLiteral("Picture1"), kToolbarStripTwips, central);
    workspaceSplitter_ = new QSplitter(Qt::Horizontal, central);
    // Keeping the workspace inside the splitter lets placeBesideWorkspace add panes next to it.
    workspace_ = new QMdiArea(workspaceSplitter_);
    workspaceSplitter_->addWidget(workspace_);
    layout->addWidget(toolbarStrip_);
    // A stretch of 1 gives the splitter all the extra height; the strip keeps its own height.
    layout->addWidget(workspaceSplitter_, 1);
    setCentralWidget(central);
    commands_ = new CommandSet(*this);
    AddMainWindowCommands(*commands_, *menuBar(), {});
    // Created last, because it needs the workspace, values_ and folders_ to exist already.
    registry_ = new DocumentRegistry(*workspace_, values_, folders_);
}

TestHost::~TestHost() = default;

QWidget& TestHost::toolbarStrip()
{
    return *toolbarStrip_;
}

void TestHost::placeBesideWorkspace(QWidget& pane)
{
    workspaceSplitter_->addWidget(&pane);
}

void TestHost::showDocumentControls()
{
    EnableDocumentMenus(*commands_);
}

QAction* TestHost::action(Cmd id) const
{
    return commands_->action(id);
}

QMenu* TestHost::menu(Cmd id) const
{
    return commands_->menu(id);
}

void TestHost::closeEvent(QCloseEvent* event)
{
    // A guard that returns false cancels the close, and endProgram is not called. Without a guard,
    // every close is accepted, and endProgram only counts it.
    if (closeGuard_ && !closeGuard_()) {
        event->ignore();
        return;
    }
    event->accept();
    endProgram();
}

} // namespace corvel
