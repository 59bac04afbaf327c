#include "app/ui/main_window.h"

#include "app/settings.h"
#include "app/ui/command_set.h"
#include "app/ui/help_window.h"
#include "app/ui/strip_tooltips.h"
#include "app/ui/strips.h"
#include "app/ui/toolbar.h"
#include "document/ui/document_registry.h"
#include "platform/services.h"
#include "platform/ui/twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QVBoxLayout>

namespace corvel {

namespace {

// The toolbar strip is 105 twips higher than its buttons.
constexpr double kToolbarStripMarginTwips = 105;

const QString kSlogan = QStringLiteral("Corvel \u2014 every tag exactly where you put it");

} // namespace

MainWindow::MainWindow(Services& services, const QString& programFilePath, QWidget* parent)
    : QMainWindow(parent), services_(services)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowState(windowState() | Qt::WindowMaximized);
    readProgramValues(programFilePath);
    buildStrips();
    followActiveCaption();
    buildCommands();
    buildToolbar();
    drawSlogan();
    openRegistry();
    onEndProgram = [this] {
        if (help_)
            help_->close();
        hide();
        QCoreApplication::quit();
    };
}

MainWindow::~MainWindow()
{
    // The workspace and the document windows are deleted later, by QWidget,
    // after this class's part of the object is gone; hiding them there still
    // signals activation, which must no longer reach the caption.
    workspace_->disconnect(this);
    for (QMdiSubWindow* w : workspace_->subWindowList())
        w->disconnect(this);
    qApp->removeEventFilter(this);
    delete help_;
}

// Version and build date, the program folder and help file, then the stored
// settings (blank reload keys get the default).
void MainWindow::readProgramValues(const QString& programFilePath)
{
    values_.versionText = kVersionText;
    values_.buildDate = kBuildDate;
    values_.appDir = AppDirFrom(QFileInfo(programFilePath).absolutePath());
    values_.helpFilePath = HelpFilePathFrom(values_.appDir, programFilePath);
    ReadSettings(services_, values_);
}

// The toolbar strip (its height follows its buttons), the tooltip strip, the
// workspace and the status strip, top to bottom. The workspace stands in a
// splitter, so a pane can be put at its right.
void MainWindow::buildStrips()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolbarStrip_ = new Strip(QStringLiteral("Picture1"), Toolbar::kHeightTwips + kToolbarStripMarginTwips, central);
    tooltipStrip_ = new TooltipStrip(central);
    workspaceSplitter_ = new QSplitter(Qt::Horizontal, central);
    workspaceSplitter_->setObjectName(QStringLiteral("workspaceSplitter"));
    workspaceSplitter_->setChildrenCollapsible(false);
    workspace_ = new QMdiArea(workspaceSplitter_);
    workspace_->setObjectName(QStringLiteral("Workspace"));
    workspaceSplitter_->addWidget(workspace_);
    statusStrip_ = new StatusStrip(central);
    layout->addWidget(toolbarStrip_);
    layout->addWidget(tooltipStrip_);
    layout->addWidget(workspaceSplitter_, 1);
    layout->addWidget(statusStrip_);
    setCentralWidget(central);
}

// The caption is the version text. While a child window is active its
// caption follows, as a multi-document window shows its maximized child: the
// window list of the desktop then names the document being edited.
void MainWindow::followActiveCaption()
{
    setWindowTitle(values_.versionText);
    connect(workspace_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        if (w)
            connect(w, &QWidget::windowTitleChanged, this, &MainWindow::updateCaption, Qt::UniqueConnection);
        updateCaption();
    });
}

// The menu bar and F1 from the command table, and the
// commands of the shell itself.
void MainWindow::buildCommands()
{
    RequireSoundCommandTable();
    commands_ = new CommandSet(*this);
    AddMainWindowCommands(*commands_, *menuBar(), [this](QMenu* m) { fillWindowList(m); });

    commands_->setHandler(Cmd::OnlineHelp, [this] { showHelp(); });
    qApp->installEventFilter(this);
    commands_->setHandler(Cmd::Help, [this] { showHelp(); });
    commands_->setHandler(Cmd::TechInfo, [this] { techInfo(); });
    commands_->setHandler(Cmd::Cascade, [this] { cascadeWindows(); });
    commands_->setHandler(Cmd::Tile, [this] { tileWindows(); });
    commands_->setHandler(Cmd::ArrangeIcons, [this] { arrangeIcons(); });
    commands_->setHandler(Cmd::RotateWindows, [this] { rotateWindows(); });
}

// The toolbar buttons and their tooltips in the tooltip strip, which go away
// after every click and when any menu of the menu bar opens.
void MainWindow::buildToolbar()
{
    tooltips_ = new StripTooltips(*toolbarStrip_, *tooltipStrip_, *workspace_);
    toolbar_ = new Toolbar(*toolbarStrip_, *commands_, [this] { tooltips_->hide(); });
    connect(commands_, &CommandSet::menuAboutToShow, this, [this](Cmd) { tooltips_->hide(); });
}

void MainWindow::drawSlogan()
{
    tooltipStrip_->setSlogan(kSlogan);
}

// The document registry: one empty slot, number 0, active.
void MainWindow::openRegistry()
{
    registry_ = new DocumentRegistry(*workspace_, values_, folders_);
}

QWidget& MainWindow::toolbarStrip()
{
    return *toolbarStrip_;
}

// The pane takes a third of the width at first; the splitter then keeps
// whatever the user drags it to.
void MainWindow::placeBesideWorkspace(QWidget& pane)
{
    workspaceSplitter_->addWidget(&pane);
    const int width = workspaceSplitter_->width();
    workspaceSplitter_->setSizes({width - width / 3, width / 3});
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (closeGuard_ && !closeGuard_()) {
        event->ignore();
        return;
    }
    event->accept();
    endProgram();
}

void MainWindow::endProgram()
{
    if (onEndProgram)
        onEndProgram();
}

void MainWindow::updateCaption()
{
    const QMdiSubWindow* active = workspace_->currentSubWindow();
    const QString child = active ? active->windowTitle().trimmed() : QString();
    setWindowTitle(child.isEmpty() ? values_.versionText : values_.versionText + QStringLiteral(" - [") + child + u']');
}

void MainWindow::showDocumentControls()
{
    toolbar_->showDocumentButtons();
    EnableDocumentMenus(*commands_);
}

HelpWindow* MainWindow::helpWindow() const
{
    return help_;
}

// While a modal dialog is open the help window belongs to it: a window of
// the dialog is not blocked by its modality, so the help can be read and
// scrolled before the dialog is closed.
void MainWindow::showHelp()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!help_)
        help_ = new HelpWindow(modal);
    else if (help_->parentWidget() != modal)
        help_->setParent(modal, help_->windowFlags());
    help_->showHelpFile(values_.helpFilePath);
}

// F1 in a modal dialog: the dialog blocks the program-wide F1 shortcut, so
// the key is taken here before the dialog sees it.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1
        && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && QApplication::activeModalWidget()) {
        showHelp();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::techInfo()
{
    services_.messageBox(TechInfoText(values_), MbIconInformation, QStringLiteral("TechInfo"));
}

void MainWindow::cascadeWindows()
{
    workspace_->cascadeSubWindows();
}

// Tiles the open child windows one above the other, each as wide as the workspace.
void MainWindow::tileWindows()
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* w : workspace_->subWindowList(QMdiArea::StackingOrder))
        if (w->isVisible() && !w->isMinimized())
            windows << w;
    if (windows.isEmpty())
        return;
    const QRect area = workspace_->viewport()->rect();
    const int n = int(windows.size());
    const int h = area.height() / n;
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* w = windows[i];
        if (w->isMaximized())
            w->showNormal();
        const int top = area.top() + i * h;
        const int height = (i == n - 1) ? area.bottom() + 1 - top : h;
        w->setGeometry(area.left(), top, area.width(), height);
    }
}

// Lines up the minimized child windows along the bottom of the workspace.
void MainWindow::arrangeIcons()
{
    const QRect area = workspace_->viewport()->rect();
    int x = area.left();
    int y = area.bottom() + 1;
    for (QMdiSubWindow* w : workspace_->subWindowList(QMdiArea::CreationOrder)) {
        if (!w->isVisible() || !w->isMinimized())
            continue;
        const QSize s = w->size();
        if (x > area.left() && x + s.width() > area.right() + 1) {
            x = area.left();
            y -= s.height();
        }
        w->move(x, y - s.height());
        x += s.width();
    }
}

void MainWindow::rotateWindows()
{
    QMdiSubWindow* front = workspace_->activeSubWindow();
    const QList<QMdiSubWindow*> stack = workspace_->subWindowList(QMdiArea::StackingOrder);
    if (!front || stack.size() < 2)
        return;
    // The stacking order runs from the back to the front.
    QMdiSubWindow* next = nullptr;
    for (qsizetype i = stack.size() - 1; i >= 0 && !next; --i)
        if (stack[i] != front && stack[i]->isVisible())
            next = stack[i];
    if (!next)
        return;
    workspace_->setActiveSubWindow(next);
    front->lower();
}

// The Windows menu lists the open child windows below its own items.
void MainWindow::fillWindowList(QMenu* menu)
{
    qDeleteAll(windowListActions_);
    windowListActions_.clear();
    const QList<QMdiSubWindow*> windows = workspace_->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    windowListActions_ << menu->addSeparator();
    int number = 1;
    for (QMdiSubWindow* w : windows) {
        QString caption = w->windowTitle();
        caption.replace(u'&', QStringLiteral("&&"));
        QAction* a = menu->addAction(number <= 9 ? QStringLiteral("&%1 %2").arg(number).arg(caption) : caption);
        a->setObjectName(QStringLiteral("windowListItem%1").arg(number));
        a->setCheckable(true);
        a->setChecked(w == workspace_->activeSubWindow());
        QPointer<QMdiSubWindow> target(w);
        connect(a, &QAction::triggered, this, [this, target] {
            if (target)
                workspace_->setActiveSubWindow(target);
        });
        windowListActions_ << a;
        ++number;
    }
}

} // namespace corvel
