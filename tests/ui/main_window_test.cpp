#include "app/ui/help_window.h"
#include "app/ui/main_window.h"
#include "app/menu_table.h"
#include "app/ui/strips.h"
#include "platform/ui/qt_services.h"
#include "platform/ui/twips.h"
#include "support/fake_services.h"

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace corvel {
namespace {

// The items of the File, Tools, Windows and Help menus enabled at start (the
// Edit, Insert and Format menus are disabled as a whole until a document exists).
const QStringList kEnabledAtStart = {
    "mnuNew", "mnuOpen", "mnuCloseForm", "mnuLastFile0", "mnuLastFile1", "mnuLastFile2", "mnuLastFile3",
    "mnuExit", "mnuCascade", "mnuTile", "mnuArrange", "mnuFonts", "mnuOnlineHelp", "mnuTechInfo"};

TEST(MainWindow, StartUpState)
{
    FakeServices fake;
    MainWindow form(fake, "/opt/corvel/corvel");

    EXPECT_EQ(form.windowTitle(), "Corvel v4.2");
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form.values().appDir, "/opt/corvel/");
    EXPECT_EQ(form.values().helpFilePath, "/opt/corvel/corvel.hlp");

    // The three grey strips and their heights.
    EXPECT_EQ(form.toolbarStrip()->objectName(), "Picture1");
    EXPECT_EQ(form.toolbarStrip()->height(), TwipsToPixelsY(435));
    EXPECT_EQ(form.tooltipStrip()->height(), TwipsToPixelsY(300));
    EXPECT_EQ(form.statusStrip()->height(), TwipsToPixelsY(315));
    for (QWidget* strip : {static_cast<QWidget*>(form.toolbarStrip()), static_cast<QWidget*>(form.tooltipStrip()),
                           static_cast<QWidget*>(form.statusStrip())})
        EXPECT_EQ(strip->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_NE(form.findChild<QLabel*>("Statusbar"), nullptr);
    EXPECT_FALSE(form.findChild<QLabel*>("Yellowbox")->isVisibleTo(&form));

    // The slogan is centred on the screen's width, 30 twips from the strip's top.
    const TooltipStrip* tips = form.tooltipStrip();
    ASSERT_FALSE(tips->slogan().isEmpty());
    const int textWidth = tips->fontMetrics().horizontalAdvance(tips->slogan());
    EXPECT_EQ(tips->sloganOrigin(), QPoint((TwipsToPixelsX(ScreenWidthTwips()) - textWidth) / 2, TwipsToPixelsY(30)));

    // Seven menus with access keys; Edit, Insert and Format disabled.
    QStringList titles;
    for (QAction* a : form.menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Insert", "F&ormat", "&Tools", "&Windows", "&Help"}));
    for (const char* name : {"mnuEdit", "mnuInsert", "mnuFormat"})
        EXPECT_FALSE(form.menu(name)->menuAction()->isEnabled()) << name;
    for (const char* name : {"mnuFile", "mnuTools", "mnuWindows", "mnuHelp", "mnuFontProp", "mnuList"})
        EXPECT_TRUE(form.menu(name)->menuAction()->isEnabled()) << name;

    // Every item of the table exists with its caption and shortcut.
    int items = 0;
    int depth = 0;
    QString topMenu;
    for (const MenuRow& row : MainMenuRows()) {
        if (row.kind == MenuRowKind::Menu && depth++ == 0)
            topMenu = row.name;
        if (row.kind == MenuRowKind::EndMenu)
            --depth;
        if (row.kind != MenuRowKind::Item)
            continue;
        ++items;
        QAction* a = form.action(row.objectName());
        ASSERT_NE(a, nullptr) << row.name;
        EXPECT_EQ(a->text(), QString::fromLatin1(row.caption)) << row.name;
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(row.shortcut))) << row.name;
        if (topMenu != "mnuEdit" && topMenu != "mnuInsert" && topMenu != "mnuFormat") {
            EXPECT_EQ(a->isEnabled(), kEnabledAtStart.contains(row.objectName())) << row.name;
        }
    }
    EXPECT_GT(items, 80);
    EXPECT_EQ(form.action("mnuSaveas")->shortcut(), QKeySequence("Ctrl+A"));
    EXPECT_EQ(form.action("mnuRemove2")->shortcut(), QKeySequence("Shift+Del"));
    EXPECT_EQ(form.action("mnuOpenBrowser")->text(), "Open &Browser ");
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(form.action(QString("mnuLastFile%1").arg(k))->text(), "");
}

TEST(MainWindow, WiringGivesAnItemItsStartState)
{
    FakeServices fake;
    MainWindow form(fake, "/opt/corvel/corvel");
    int runs = 0;
    EXPECT_FALSE(form.action("mnuPrint")->isEnabled());
    form.enableItem("mnuPrint"); // not wired yet: stays disabled
    EXPECT_FALSE(form.action("mnuPrint")->isEnabled());
    form.wire("mnuPrint", [&] { ++runs; });
    EXPECT_FALSE(form.action("mnuPrint")->isEnabled()); // its start state
    form.enableItem("mnuPrint");
    form.action("mnuPrint")->trigger();
    EXPECT_EQ(runs, 1);
}

TEST(MainWindow, SettingsFromAnEmptyStoreInATemporaryFolder)
{
    QTemporaryDir dir;
    QtServices services(dir.filePath("Corvel.ini"));
    MainWindow form(services, dir.filePath("corvel"));
    const ProgramValues& v = form.values();
    EXPECT_EQ(v.editorFontName, "Arial");
    EXPECT_EQ(v.editorFontSize, 10.0);
    EXPECT_EQ(v.editorFontBold, 0);
    EXPECT_EQ(v.reloadKeys, "%(VR);%(FF);%(VR);^O");
    EXPECT_EQ(v.popupEnabled, 0);
    EXPECT_EQ(v.recentFiles, QStringList({"", "", "", ""}));
    // Start-up writes nothing to the store.
    EXPECT_FALSE(QFile::exists(dir.filePath("Corvel.ini")));
}

TEST(MainWindow, TechInfoMessage)
{
    FakeServices fake;
    MainWindow form(fake, "/opt/corvel/corvel");
    fake.answerMessage(IdOk);
    form.action("mnuTechInfo")->trigger();
    ASSERT_EQ(fake.messages().size(), 1);
    EXPECT_EQ(fake.messages()[0].text, "Application: Corvel v4.2 (7-Apr-97)");
    EXPECT_EQ(fake.messages()[0].style, 64);
    EXPECT_EQ(fake.messages()[0].title, "TechInfo");
}

TEST(MainWindow, HelpOpensTheHelpFileBesideTheProgram)
{
    QTemporaryDir dir;
    QFile hlp(dir.filePath("corvel.hlp"));
    ASSERT_TRUE(hlp.open(QIODevice::WriteOnly));
    hlp.write("<html><body><h1>Corvel help page</h1></body></html>");
    hlp.close();
    FakeServices fake;
    MainWindow form(fake, dir.filePath("corvel"));
    form.action("mnuOnlineHelp")->trigger();
    ASSERT_NE(form.helpWindow(), nullptr);
    EXPECT_TRUE(form.helpWindow()->isVisible());
    EXPECT_TRUE(form.helpWindow()->browser()->toPlainText().contains("Corvel help page"));

    // A missing help file says so in the help window.
    FakeServices fake2;
    MainWindow other(fake2, dir.filePath("sub/corvel"));
    other.showHelp();
    EXPECT_TRUE(other.helpWindow()->browser()->toPlainText().contains("cannot be found"));
}

TEST(MainWindow, F1OpensHelpFromAnyWindow)
{
    FakeServices fake;
    MainWindow form(fake, "/opt/corvel/corvel");
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F1);
    ASSERT_NE(form.helpWindow(), nullptr);
    EXPECT_TRUE(form.helpWindow()->isVisible());
}

TEST(MainWindow, WindowsMenuArrangesAndListsChildWindows)
{
    FakeServices fake;
    MainWindow form(fake, "/opt/corvel/corvel");
    form.resize(1000, 800);
    form.show();
    QList<QMdiSubWindow*> windows;
    for (const char* title : {"one", "two", "three"}) {
        auto* w = form.workspace()->addSubWindow(new QWidget);
        w->setWindowTitle(title);
        w->show();
        windows << w;
    }
    form.action("mnuTile")->trigger();
    const QRect area = form.workspace()->viewport()->rect();
    int top = 0;
    for (QMdiSubWindow* w : form.workspace()->subWindowList(QMdiArea::StackingOrder)) {
        EXPECT_EQ(w->geometry().left(), area.left());
        EXPECT_EQ(w->geometry().width(), area.width());
        EXPECT_EQ(w->geometry().top(), top);
        top = w->geometry().bottom() + 1;
    }
    EXPECT_EQ(top, area.bottom() + 1);

    windows[0]->showMinimized();
    windows[1]->showMinimized();
    form.action("mnuArrange")->trigger();
    EXPECT_EQ(windows[0]->geometry().bottom(), area.bottom());
    EXPECT_EQ(windows[1]->geometry().bottom(), area.bottom());
    EXPECT_EQ(windows[1]->geometry().left(), windows[0]->geometry().right() + 1);

    // The window list follows the open windows; choosing one brings it forward.
    QMenu* menu = form.menu("mnuWindows");
    emit menu->aboutToShow();
    QAction* second = form.findChild<QAction*>("windowListItem2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text(), "&2 two");
    second->trigger();
    EXPECT_EQ(form.workspace()->activeSubWindow(), windows[1]);
    windows[2]->close();
    delete windows[2];
    emit menu->aboutToShow();
    EXPECT_EQ(form.findChild<QAction*>("windowListItem3"), nullptr);
}

} // namespace
} // namespace corvel
