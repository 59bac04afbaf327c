/*
 * Tests the main window built on fake or real Qt services. It covers the start-up state, checked
 * against the shared menu layout and command table, and how commands gain handlers and enablement.
 * It also covers the fatal stop for ids the window lacks, settings defaults, the help window and
 * the Windows menu. Some tests install the features so menu items get their commands; the others
 * check what the window alone provides. Each test builds its own window, so no state carries
 * between tests.
 */
#include "app/command_table.h"
#include "app/ui/command_set.h"
#include "app/ui/features.h"
#include "app/ui/help_window.h"
#include "app/ui/main_window.h"
#include "app/ui/strips.h"
#include "document/ui/document_registry.h"
#include "platform/ui/qt_services.h"
#include "platform/ui/twips.h"
#include "support/fake_services.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

namespace corvel {
namespace {

// The items of the File, Tools, Windows and Help menus enabled at start (the
// Edit, Insert and Format menus are disabled as a whole until a document
// exists; the recent-file items are hidden, and so disabled, while empty).
const std::vector<Cmd> kEnabledAtStart = {Cmd::New,
                                          Cmd::Open,
                                          Cmd::InsertFile,
                                          Cmd::NewTemplate,
                                          Cmd::Close,
                                          Cmd::Exit,
                                          Cmd::WordSpeller,
                                          Cmd::OtherSpeller,
                                          Cmd::OpenBrowser,
                                          Cmd::PreviewInDefaultBrowser,
                                          Cmd::SelectSpeller,
                                          Cmd::SelectBrowser,
                                          Cmd::Cascade,
                                          Cmd::Tile,
                                          Cmd::ArrangeIcons,
                                          Cmd::Fonts,
                                          Cmd::LivePreview,
                                          Cmd::PreviewJavaScript,
                                          Cmd::PreviewRemoteContent,
                                          Cmd::CheckPage,
                                          Cmd::OnlineHelp,
                                          Cmd::TechInfo};

TEST(MainWindow, StartUpState)
{
    FakeServices fake;
    // The second argument is the program path: /opt/corvel/corvel gives appDir /opt/corvel/, with
    // its slash, and the help file /opt/corvel/corvel.hlp.
    MainWindow form(fake, "/opt/corvel/corvel");
    InstallFeatures(form);
    CommandSet& commands = form.commands();

    EXPECT_EQ(form.windowTitle(), "Corvel v4.2");
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form.values().appDir, "/opt/corvel/");
    EXPECT_EQ(form.values().helpFilePath, "/opt/corvel/corvel.hlp");

    // The three grey strips and their heights.
    EXPECT_EQ(form.toolbarStrip().objectName(), "Picture1");
    // Strip heights are given in twips and converted to pixels.
    EXPECT_EQ(form.toolbarStrip().height(), TwipsToPixelsY(435));
    EXPECT_EQ(form.tooltipStrip()->height(), TwipsToPixelsY(300));
    EXPECT_EQ(form.statusStrip()->height(), TwipsToPixelsY(315));
    for (QWidget* strip :
         {&form.toolbarStrip(), static_cast<QWidget*>(form.tooltipStrip()), static_cast<QWidget*>(form.statusStrip())})
        EXPECT_EQ(strip->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_NE(form.findChild<QLabel*>("Statusbar"), nullptr);
    // isVisibleTo reports the label's own hidden state even though the form itself is never shown.
    EXPECT_FALSE(form.findChild<QLabel*>("Yellowbox")->isVisibleTo(&form));

    // The slogan is centred on the screen's width, 30 twips from the strip's top.
    const TooltipStrip* tips = form.tooltipStrip();
    ASSERT_FALSE(tips->slogan().isEmpty());
    const int textWidth = tips->fontMetrics().horizontalAdvance(tips->slogan());
    // The x origin is the converted screen width minus the text width, halved, so it is centred on
    // the screen rather than the strip.
    EXPECT_EQ(tips->sloganOrigin(), QPoint((TwipsToPixelsX(ScreenWidthTwips()) - textWidth) / 2, TwipsToPixelsY(30)));

    // Eight menus with access keys; Edit, Insert and Format disabled.
    QStringList titles;
    for (QAction* a : form.menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Insert", "F&ormat", "&Tools", "&Windows", "&View", "&Help"}));
    for (Cmd menu : {Cmd::EditMenu, Cmd::InsertMenu, Cmd::FormatMenu})
        EXPECT_FALSE(commands.action(menu)->isEnabled()) << Command(menu).name;
    for (Cmd menu :
         {Cmd::FileMenu, Cmd::ToolsMenu, Cmd::WindowsMenu, Cmd::HelpMenu, Cmd::FontPropertiesMenu, Cmd::ListMenu})
        EXPECT_TRUE(commands.action(menu)->isEnabled()) << Command(menu).name;

    // Every item of the layout exists in its menu with its name, caption and shortcut.
    int items = 0;
    int depth = 0;
    Cmd topMenu = Cmd::Count;
    // Walks the flat layout and tracks nesting depth so each item knows its top-level menu; only
    // Item rows are counted and checked.
    for (const LayoutRow& row : MainMenuLayout()) {
        // depth++ == 0 holds only for a menu opening at the top level, so items in submenus keep
        // their parent's topMenu.
        if (row.kind == LayoutKind::Menu && depth++ == 0)
            topMenu = row.id;
        if (row.kind == LayoutKind::EndMenu)
            --depth;
        if (row.kind != LayoutKind::Item)
            continue;
        ++items;
        const CommandRow& info = Command(row.id);
        QAction* a = commands.action(row.id);
        EXPECT_EQ(a->objectName(), info.objectName());
        EXPECT_EQ(a->parent(), &form) << info.name;
        EXPECT_EQ(a->text(), info.captionText()) << info.name;
        EXPECT_EQ(a->shortcut(), QKeySequence(info.shortcutText())) << info.name;
        // Items under the three menus disabled as a whole are not checked for their own enabled
        // state.
        if (topMenu != Cmd::EditMenu && topMenu != Cmd::InsertMenu && topMenu != Cmd::FormatMenu) {
            const bool expected =
                std::find(kEnabledAtStart.begin(), kEnabledAtStart.end(), row.id) != kEnabledAtStart.end();
            EXPECT_EQ(a->isEnabled(), expected) << info.name;
        }
    }
    // A lower bound rather than an exact count, so adding items does not break the test.
    EXPECT_GT(items, 80);
    EXPECT_EQ(commands.action(Cmd::SaveAs)->shortcut(), QKeySequence("Ctrl+A"));
    EXPECT_EQ(commands.action(Cmd::RemoveTagsEdit)->shortcut(), QKeySequence("Shift+Del"));
    EXPECT_EQ(commands.action(Cmd::OpenBrowser)->text(), "Open &Browser ");
    // The recent-file items are empty at first start, and hidden while empty.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(commands.action(NthCommand(Cmd::RecentFile0, k))->text(), "");
        EXPECT_FALSE(commands.action(NthCommand(Cmd::RecentFile0, k))->isVisible());
    }
}

// The items that have no command yet. The list shrinks as the features
// arrive; an item that gains its command must leave it.
TEST(MainWindow, ItemsWithoutACommandYet)
{
    FakeServices fake;
    MainWindow form(fake, "/opt/corvel/corvel");
    InstallFeatures(form);
    QStringList missing;
    // After every feature is installed no action should lack a command; any id left here must at
    // least stay disabled.
    for (Cmd id : form.commands().withoutHandler())
        missing << Command(id).objectName();
    EXPECT_EQ(missing, QStringList());
    for (Cmd id : form.commands().withoutHandler())
        EXPECT_FALSE(form.commands().action(id)->isEnabled()) << Command(id).name;
}

TEST(MainWindow, AnItemTakesItsStartStateWithItsCommand)
{
    FakeServices fake;
    MainWindow form(fake, "/opt/corvel/corvel");
    CommandSet& commands = form.commands();
    // Counts handler calls: run calls the handler while the action is still disabled, and trigger
    // only works once it is enabled.
    int runs = 0;
    EXPECT_FALSE(commands.action(Cmd::Print)->isEnabled());
    commands.enable(Cmd::Print); // no command yet: stays disabled
    EXPECT_FALSE(commands.action(Cmd::Print)->isEnabled());
    commands.setHandler(Cmd::Print, [&] { ++runs; });
    EXPECT_FALSE(commands.action(Cmd::Print)->isEnabled()); // its start state
    commands.run(Cmd::Print);                               // as a toolbar button runs it
    EXPECT_EQ(runs, 1);
    commands.enable(Cmd::Print);
    commands.action(Cmd::Print)->trigger();
    EXPECT_EQ(runs, 2);
}

// An id the window does not hold is a programming error: it ends the program
// at once in every kind of build, instead of leaving a menu item dead.
TEST(MainWindowDeathTest, AnIdTheWindowDoesNotHoldEndsTheProgram)
{
    // The threadsafe style runs each death statement in a newly started copy of the test program
    // instead of a bare fork of this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FakeServices fake;
    MainWindow form(fake, "/opt/corvel/corvel");
    // The second argument is a regular expression matched against the error output: the item's
    // object name for setHandler, a fixed phrase for action.
    EXPECT_DEATH(form.commands().setHandler(Cmd::TableAddRow, [] {}), "mnuAddRow");
    EXPECT_DEATH(form.commands().action(Cmd::TableUndo), "not held");
}

TEST(MainWindow, SettingsFromAnEmptyStoreInATemporaryFolder)
{
    QTemporaryDir dir;
    // Real services on a settings file in an empty temporary folder; the file does not exist, so
    // every value comes from the defaults.
    QtServices services(dir.filePath("Corvel.ini"));
    MainWindow form(services, dir.filePath("corvel"));
    const ProgramValues& v = form.values();
    EXPECT_EQ(v.editorFontName, "Arial");
    EXPECT_EQ(v.editorFontSize, 10.0);
    EXPECT_EQ(v.editorFontBold, 0);
    EXPECT_EQ(v.reloadKeys, "%(VR);%(FF);%(VR);^O");
    EXPECT_EQ(v.popupEnabled, 0);
    // Four recent-file slots, all empty.
    EXPECT_EQ(v.recentFiles, QStringList({"", "", "", ""}));
    // Start-up writes nothing to the store.
    EXPECT_FALSE(QFile::exists(dir.filePath("Corvel.ini")));
}

TEST(MainWindow, TechInfoMessage)
{
    FakeServices fake;
    MainWindow form(fake, "/opt/corvel/corvel");
    // The box opens inside trigger, so its answer is queued first.
    fake.answerMessage(IdOk);
    form.commands().action(Cmd::TechInfo)->trigger();
    ASSERT_EQ(fake.messages().size(), 1);
    EXPECT_EQ(fake.messages()[0].text, "Application: Corvel v4.2 (7-Apr-97)");
    EXPECT_EQ(fake.messages()[0].style, 64);
    EXPECT_EQ(fake.messages()[0].title, "TechInfo");
}

TEST(MainWindow, HelpOpensTheHelpFileBesideTheProgram)
{
    QTemporaryDir dir;
    // Writes HTML under the help file's name beside the program path used below; the help browser
    // shows it as text.
    QFile hlp(dir.filePath("corvel.hlp"));
    ASSERT_TRUE(hlp.open(QIODevice::WriteOnly));
    hlp.write("<html><body><h1>Corvel help page</h1></body></html>");
    hlp.close();
    FakeServices fake;
    MainWindow form(fake, dir.filePath("corvel"));
    form.commands().action(Cmd::OnlineHelp)->trigger();
    ASSERT_NE(form.helpWindow(), nullptr);
    EXPECT_TRUE(form.helpWindow()->isVisible());
    EXPECT_TRUE(form.helpWindow()->browser()->toPlainText().contains("Corvel help page"));

    // A missing help file says so in the help window.
    FakeServices fake2;
    // The program path points into a folder that does not exist, so the help file built from it is
    // not found.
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

// A modal dialog blocks the program's shortcuts; F1 must open the help all
// the same, in a window the dialog does not block.
TEST(MainWindow, F1OpensHelpWhileAModalDialogIsOpen)
{
    FakeServices fake;
    MainWindow form(fake, "/opt/corvel/corvel");
    InstallFeatures(form);
    form.show();
    form.registry().newDocumentWindow("Untitled");
    form.showDocumentControls();
    bool helpShown = false;
    bool usable = false;
    // Heading opens a modal dialog and trigger does not return until it closes, so a zero-delay
    // timer does the F1 press and the checks inside the dialog's event loop.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QTest::keyClick(dialog, Qt::Key_F1);
        helpShown = form.helpWindow() && form.helpWindow()->isVisible();
        // A help window parented to the dialog is not blocked by the dialog's modality.
        usable = helpShown && form.helpWindow()->parentWidget() == dialog;
        // Rejecting ends the dialog's loop so trigger returns and the checks below run.
        static_cast<QDialog*>(dialog)->reject();
    });
    form.commands().action(Cmd::Heading)->trigger();
    EXPECT_TRUE(helpShown);
    EXPECT_TRUE(usable);
    // F1 afterwards opens it again, in a window of its own.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F1);
    ASSERT_NE(form.helpWindow(), nullptr);
    // With no modal dialog open, the help window is created without a parent.
    EXPECT_EQ(form.helpWindow()->parentWidget(), nullptr);
}

TEST(MainWindow, WindowsMenuArrangesAndListsChildWindows)
{
    FakeServices fake;
    MainWindow form(fake, "/opt/corvel/corvel");
    // A fixed size gives tiling and icon arrangement a known viewport.
    form.resize(1000, 800);
    form.show();
    QList<QMdiSubWindow*> windows;
    for (const char* title : {"one", "two", "three"}) {
        auto* w = form.workspace().addSubWindow(new QWidget);
        w->setWindowTitle(title);
        w->show();
        windows << w;
    }
    // Tile stacks the windows at full width in stacking order, each starting on the row below the
    // previous one, and together they fill the viewport height exactly.
    form.commands().action(Cmd::Tile)->trigger();
    const QRect area = form.workspace().viewport()->rect();
    int top = 0;
    for (QMdiSubWindow* w : form.workspace().subWindowList(QMdiArea::StackingOrder)) {
        EXPECT_EQ(w->geometry().left(), area.left());
        EXPECT_EQ(w->geometry().width(), area.width());
        EXPECT_EQ(w->geometry().top(), top);
        top = w->geometry().bottom() + 1;
    }
    EXPECT_EQ(top, area.bottom() + 1);

    windows[0]->showMinimized();
    windows[1]->showMinimized();
    // ArrangeIcons lines the minimized windows up along the viewport bottom, side by side with no
    // gap.
    form.commands().action(Cmd::ArrangeIcons)->trigger();
    EXPECT_EQ(windows[0]->geometry().bottom(), area.bottom());
    EXPECT_EQ(windows[1]->geometry().bottom(), area.bottom());
    EXPECT_EQ(windows[1]->geometry().left(), windows[0]->geometry().right() + 1);

    // The window list follows the open windows; choosing one brings it forward.
    QMenu* menu = form.commands().menu(Cmd::WindowsMenu);
    // The window list is rebuilt when the menu is about to show, so the signal is emitted by hand
    // as opening the menu would.
    emit menu->aboutToShow();
    QAction* second = form.findChild<QAction*>("windowListItem2");
    ASSERT_NE(second, nullptr);
    // Items are numbered from 1 with an access key: the second window, titled two, gives &2 two.
    EXPECT_EQ(second->text(), "&2 two");
    second->trigger();
    EXPECT_EQ(form.workspace().activeSubWindow(), windows[1]);
    windows[2]->close();
    delete windows[2];
    // With the third window gone, the rebuilt list has no third item.
    emit menu->aboutToShow();
    EXPECT_EQ(form.findChild<QAction*>("windowListItem3"), nullptr);
}

} // namespace
} // namespace corvel
