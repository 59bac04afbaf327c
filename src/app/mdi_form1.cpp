#include "app/mdi_form1.h"

#include "app/features.h"
#include "app/help_window.h"
#include "app/menu_table.h"
#include "app/settings.h"
#include "app/strips.h"
#include "document/document_commands.h"
#include "document/document_registry.h"
#include "platform/services.h"
#include "platform/twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include <vector>

namespace corvel {

namespace {

// Toolbar buttons are 330 twips high; the strip adds 105 twips around them.
constexpr double kToolbarButtonHeightTwips = 330;
constexpr double kToolbarStripMarginTwips = 105;

const QString kSlogan = QStringLiteral("Corvel \u2014 every tag exactly where you put it");

} // namespace

MDIForm1::MDIForm1(Services& services, const QString& programFilePath, QWidget* parent)
    : QMainWindow(parent), services_(services)
{
    setObjectName(QStringLiteral("MDIForm1"));

    // 1. Version and build date.
    values_.versionText = kVersionText;
    values_.buildDate = kBuildDate;
    // 2. Maximized.
    setWindowState(windowState() | Qt::WindowMaximized);
    // 3, 4. Program folder and help file.
    values_.appDir = AppDirFrom(QFileInfo(programFilePath).absolutePath());
    values_.helpFilePath = HelpFilePathFrom(values_.appDir, programFilePath);
    // 5, 6. Stored settings; blank reload keys get the default.
    ReadSettings(services_, values_);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // 7. The toolbar strip's height follows its buttons.
    picture1_ = new Strip(QStringLiteral("Picture1"), kToolbarButtonHeightTwips + kToolbarStripMarginTwips, central);
    picture2_ = new TooltipStrip(central);
    workspace_ = new QMdiArea(central);
    workspace_->setObjectName(QStringLiteral("Workspace"));
    picture3_ = new StatusStrip(central);
    layout->addWidget(picture1_);
    layout->addWidget(picture2_);
    layout->addWidget(workspace_, 1);
    layout->addWidget(picture3_);
    setCentralWidget(central);

    // 8. Caption. While a child window is active its caption follows, as a
    // multi-document window shows its maximized child: the window list of the
    // desktop then names the document being edited.
    setWindowTitle(values_.versionText);
    connect(workspace_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        if (w)
            connect(w, &QWidget::windowTitleChanged, this, &MDIForm1::updateCaption, Qt::UniqueConnection);
        updateCaption();
    });
    // 9. Menus (the toolbar buttons live in the toolbar strip).
    buildMenus();
    wireShellCommands();
    // 10. The slogan in the tooltip strip.
    picture2_->setSlogan(kSlogan);
    // 11. The document registry: one empty slot, number 0, active.
    registry_ = new DocumentRegistry(*workspace_, values_, folders_);
    setRecentFiles(values_.recentFiles);

    endProgram = [this] {
        if (help_)
            help_->close();
        hide();
        QCoreApplication::quit();
    };
    documentCommands_ = new DocumentCommands(*this);
    InstallFeatures(*this);
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    if (closeGuard && !closeGuard()) {
        event->ignore();
        return;
    }
    event->accept();
    endProgram();
}

void MDIForm1::updateCaption()
{
    const QMdiSubWindow* active = workspace_->currentSubWindow();
    const QString child = active ? active->windowTitle().trimmed() : QString();
    setWindowTitle(child.isEmpty() ? values_.versionText
                                   : values_.versionText + QStringLiteral(" - [") + child + u']');
}

void MDIForm1::enableItem(const QString& name)
{
    if (QAction* a = actions_.value(name); a && wired_.contains(name))
        a->setEnabled(true);
}

void MDIForm1::showDocumentControls()
{
    for (const char* name : {"mnuEdit", "mnuInsert", "mnuFormat"})
        menus_.value(QString::fromLatin1(name))->menuAction()->setEnabled(true);
}

void MDIForm1::setRecentFiles(const QStringList& files)
{
    values_.recentFiles = files;
    for (int k = 0; k < kRecentFileCount; ++k) {
        QString caption = files.value(k);
        caption.replace(u'&', QStringLiteral("&&"));
        actions_.value(QStringLiteral("mnuLastFile%1").arg(k))->setText(caption);
    }
}

MDIForm1::~MDIForm1()
{
    // The workspace and the document windows are deleted later, by QWidget,
    // after this class's part of the object is gone; hiding them there still
    // signals activation, which must no longer reach the caption.
    workspace_->disconnect(this);
    for (QMdiSubWindow* w : workspace_->subWindowList())
        w->disconnect(this);
    delete help_;
}

void MDIForm1::buildMenus()
{
    std::vector<QMenu*> open;
    for (const MenuRow& row : MainMenuRows()) {
        const QString name = row.objectName();
        const QString caption = QString::fromLatin1(row.caption);
        switch (row.kind) {
        case MenuRowKind::Menu: {
            QMenu* m = open.empty() ? menuBar()->addMenu(caption) : open.back()->addMenu(caption);
            m->setObjectName(name);
            m->menuAction()->setEnabled(row.startEnabled);
            menus_.insert(name, m);
            open.push_back(m);
            break;
        }
        case MenuRowKind::EndMenu:
            open.pop_back();
            break;
        case MenuRowKind::Separator:
            open.back()->addSeparator();
            break;
        case MenuRowKind::WindowList: {
            QMenu* m = open.back();
            connect(m, &QMenu::aboutToShow, this, [this, m] { fillWindowList(m); });
            break;
        }
        case MenuRowKind::Item: {
            QAction* a = open.back()->addAction(caption);
            a->setObjectName(name);
            if (row.shortcut[0] != '\0')
                a->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
            a->setEnabled(false); // until its command is wired
            actions_.insert(name, a);
            startEnabled_.insert(name, row.startEnabled);
            break;
        }
        }
    }

    // F1 opens the help file from every window of the program.
    auto* helpKey = new QAction(this);
    helpKey->setObjectName(QStringLiteral("helpKey"));
    helpKey->setShortcut(QKeySequence(Qt::Key_F1));
    helpKey->setShortcutContext(Qt::ApplicationShortcut);
    connect(helpKey, &QAction::triggered, this, &MDIForm1::showHelp);
    addAction(helpKey);
}

void MDIForm1::wire(const QString& name, std::function<void()> command)
{
    QAction* a = actions_.value(name);
    Q_ASSERT_X(a, "MDIForm1::wire", qPrintable(name));
    if (!a)
        return;
    connect(a, &QAction::triggered, this, [command = std::move(command)] { command(); });
    wired_.insert(name);
    a->setEnabled(startEnabled_.value(name, true));
}

void MDIForm1::wireShellCommands()
{
    wire(QStringLiteral("mnuOnlineHelp"), [this] { showHelp(); });
    wire(QStringLiteral("mnuTechInfo"), [this] { techInfo(); });
    wire(QStringLiteral("mnuCascade"), [this] { cascadeWindows(); });
    wire(QStringLiteral("mnuTile"), [this] { tileWindows(); });
    wire(QStringLiteral("mnuArrange"), [this] { arrangeIcons(); });
}

HelpWindow* MDIForm1::helpWindow() const
{
    return help_;
}

void MDIForm1::showHelp()
{
    if (!help_)
        help_ = new HelpWindow;
    help_->showHelpFile(values_.helpFilePath);
}

void MDIForm1::techInfo()
{
    services_.messageBox(TechInfoText(values_), MbIconInformation, QStringLiteral("TechInfo"));
}

void MDIForm1::cascadeWindows()
{
    workspace_->cascadeSubWindows();
}

// Tiles the open child windows one above the other, each as wide as the workspace.
void MDIForm1::tileWindows()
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
void MDIForm1::arrangeIcons()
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

// The Windows menu lists the open child windows below its own items.
void MDIForm1::fillWindowList(QMenu* menu)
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
