#include "app/command_table.h"
#include "app/ui/command_set.h"
#include "app/ui/features.h"
#include "app/ui/main_window.h"
#include "app/ui/strip_tooltips.h"
#include "app/ui/strips.h"
#include "app/ui/toolbar.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "platform/ui/twips.h"
#include "support/fake_services.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace corvel {
namespace {

class Toolbars : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<MainWindow>(fake, "/opt/corvel/corvel");
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    ToolbarButton* button(int i) const { return form->toolbar()->button(i); }
    QLabel* label() const { return form->tooltipStrip()->yellowbox(); }
    QPoint centre(QWidget* w) const { return w->rect().center(); }

    FakeServices fake;
    std::unique_ptr<MainWindow> form;
};

// Buttons 0 to 14 side by side from 60 twips, 15 and 16 from the screen's
// right edge, all 30 twips from the strip's top and 330 high; 0, 1, 15 and 16
// show from the start, the others from the first document on, for good.
TEST_F(Toolbars, PlacesAndStates)
{
    ASSERT_EQ(form->toolbar()->count(), 17);
    const double screen = ScreenWidthTwips();
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE(i);
        ToolbarButton* b = button(i);
        EXPECT_EQ(b->objectName(), QStringLiteral("Thebutton%1").arg(i));
        EXPECT_EQ(b->parentWidget(), &form->toolbarStrip());
        const double left = i <= 14 ? 60 + 360 * i : (i == 15 ? screen - 420 : screen - 420 - 375);
        EXPECT_EQ(b->x(), TwipsToPixelsX(left));
        EXPECT_EQ(b->y(), TwipsToPixelsY(30));
        EXPECT_EQ(b->width(), TwipsToPixelsX(left + (i == 16 ? 375 : 360)) - TwipsToPixelsX(left));
        EXPECT_EQ(b->height(), TwipsToPixelsY(330));
        EXPECT_EQ(b->isVisible(), i <= 1 || i >= 15);
        EXPECT_EQ(b->picture(), ToolbarButton::Picture::Up);
    }
    EXPECT_EQ(form->toolbarStrip().height(), TwipsToPixelsY(330 + 105));

    form->showDocumentControls();
    for (int i = 0; i < 17; ++i)
        EXPECT_TRUE(button(i)->isVisible()) << i;
}

// The pictures are drawn, not scaled: at a device pixel ratio of 2 a button
// has twice the pixels, and drawings with curves or slants come out finer
// than the 1x picture enlarged (square ones may come out the same).
TEST_F(Toolbars, PicturesAtTwoScales)
{
    int finer = 0;
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE(i);
        const QImage up1 = button(i)->render(ToolbarButton::Picture::Up, 1);
        const QImage up2 = button(i)->render(ToolbarButton::Picture::Up, 2);
        const QImage down1 = button(i)->render(ToolbarButton::Picture::Down, 1);
        EXPECT_EQ(up2.size(), button(i)->size() * 2);
        EXPECT_NE(up1, down1);
        if (up1.scaled(up2.size()).convertToFormat(up2.format()) != up2)
            ++finer;
        // A drawing is there: the face holds more than the bevel's colours.
        QSet<QRgb> colours;
        for (int y = 4; y < up1.height() - 4; ++y)
            for (int x = 4; x < up1.width() - 4; ++x)
                colours.insert(up1.pixel(x, y));
        EXPECT_GT(colours.size(), 2);
    }
    EXPECT_GE(finer, 12);
}

// A click runs the button's command even while its menu item is disabled
// (Save after New), and then hides the tooltip.
TEST_F(Toolbars, EachButtonRunsItsCommand)
{
    form->showDocumentControls();
    std::vector<Cmd> ran;
    for (const ToolbarButtonRow& row : ToolbarLayout())
        form->commands().setHandler(row.id, [&ran, id = row.id] { ran.push_back(id); });
    ASSERT_FALSE(form->commands().action(Cmd::Save)->isEnabled());
    for (int i = 0; i < 17; ++i) {
        QTest::mouseMove(button(i), centre(button(i)));
        form->tooltips()->showTick();
        ASSERT_TRUE(label()->isVisible());
        QTest::mouseClick(button(i), Qt::LeftButton, {}, centre(button(i)));
        EXPECT_FALSE(label()->isVisible()) << i;
        EXPECT_FALSE(form->tooltips()->showTimerRunning()) << i;
    }
    std::vector<Cmd> expected;
    for (const ToolbarButtonRow& row : ToolbarLayout())
        expected.push_back(row.id);
    EXPECT_EQ(ran, expected);
}

// Pressed, a button shows its down picture; released outside it keeps it and
// runs nothing, until the next click brings the up picture back.
TEST_F(Toolbars, PressedAndReleasedOutsideKeepsTheDownPicture)
{
    int runs = 0;
    form->commands().setHandler(Cmd::Open, [&] { ++runs; });
    ToolbarButton* b = button(1);
    QTest::mousePress(b, Qt::LeftButton, {}, centre(b));
    EXPECT_EQ(b->picture(), ToolbarButton::Picture::Down);
    QTest::mouseMove(b, QPoint(-40, 100));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-40, 100));
    EXPECT_EQ(b->picture(), ToolbarButton::Picture::Down);
    EXPECT_EQ(runs, 0);
    QTest::mouseClick(b, Qt::LeftButton, {}, centre(b));
    EXPECT_EQ(b->picture(), ToolbarButton::Picture::Up);
    EXPECT_EQ(runs, 1);
}

// The tooltip shows in the strip 600 ms after the mouse comes onto a button,
// moves along with the mouse at once, and goes on the strips and with menus.
TEST_F(Toolbars, TooltipInTheStrip)
{
    InstallFeatures(*form);
    form->showDocumentControls();
    StripTooltips& tips = *form->tooltips();
    QTest::mouseMove(button(3), centre(button(3)));
    EXPECT_TRUE(tips.showTimerRunning());
    EXPECT_TRUE(tips.hideTimerRunning());
    EXPECT_FALSE(label()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return label()->isVisible(); }, 2000));
    EXPECT_EQ(label()->text(), "Cut");
    EXPECT_EQ(label()->x(), button(3)->x());

    QTest::mouseMove(button(4), centre(button(4)));
    EXPECT_TRUE(label()->isVisible());
    EXPECT_EQ(label()->text(), "Copy");
    EXPECT_EQ(label()->x(), button(4)->x());
    EXPECT_GT(label()->width(), label()->fontMetrics().horizontalAdvance("Copy"));

    // Angle brackets are text.
    QTest::mouseMove(button(14), centre(button(14)));
    EXPECT_EQ(label()->text(), "Insert Break <BR>");
    EXPECT_EQ(label()->textFormat(), Qt::PlainText);

    // The strip around the buttons hides it.
    QTest::mouseMove(&form->toolbarStrip(), QPoint(1, 1));
    EXPECT_FALSE(label()->isVisible());
    EXPECT_FALSE(tips.showTimerRunning());

    // Quick-format buttons use the same label, and Qt's own floating
    // tooltip does not show over any of the strip's buttons.
    QPushButton* h1 = form->toolbarStrip().findChild<QPushButton*>("Thebutton24");
    ASSERT_NE(h1, nullptr);
    QTest::mouseMove(h1, centre(h1));
    tips.showTick();
    EXPECT_EQ(label()->text(), "Heading X-Large");
    EXPECT_EQ(label()->x(), h1->x());
    QHelpEvent help(QEvent::ToolTip, centre(button(5)), button(5)->mapToGlobal(centre(button(5))));
    QApplication::sendEvent(button(5), &help);
    EXPECT_FALSE(QToolTip::isVisible());

    // Opening any menu of the menu bar hides it, and the hide timer's tick does too.
    for (Cmd menu : {Cmd::FileMenu, Cmd::EditMenu, Cmd::InsertMenu, Cmd::FormatMenu, Cmd::ToolsMenu, Cmd::WindowsMenu,
                     Cmd::ViewMenu, Cmd::HelpMenu}) {
        QTest::mouseMove(button(5), centre(button(5)));
        tips.showTick();
        ASSERT_TRUE(label()->isVisible()) << Command(menu).name;
        emit form->commands().menu(menu)->aboutToShow();
        EXPECT_FALSE(label()->isVisible()) << Command(menu).name;
        QTest::mouseMove(button(4), centre(button(4)));
    }
    QTest::mouseMove(button(6), centre(button(6)));
    tips.showTick();
    ASSERT_TRUE(label()->isVisible());
    tips.hideTick();
    EXPECT_FALSE(label()->isVisible());
    EXPECT_FALSE(tips.showTimerRunning());
}

TEST(ToolbarRotate, BringsTheWindowBehindToTheFront)
{
    FakeServices fake;
    MainWindow form(fake, "/opt/corvel/corvel");
    InstallFeatures(form);
    form.show();
    DocumentRegistry& registry = form.registry();
    DocumentWindow& a = registry.newDocumentWindow("A");
    form.commands().run(Cmd::RotateWindows); // one window stays in front
    EXPECT_EQ(registry.activeDoc(), a.number());
    DocumentWindow& b = registry.newDocumentWindow("B");
    DocumentWindow& c = registry.newDocumentWindow("C");
    ASSERT_EQ(registry.activeDoc(), c.number());
    form.commands().run(Cmd::RotateWindows);
    EXPECT_EQ(registry.activeDoc(), b.number());
    form.commands().run(Cmd::RotateWindows);
    EXPECT_EQ(registry.activeDoc(), a.number());
    form.commands().run(Cmd::RotateWindows);
    EXPECT_EQ(registry.activeDoc(), c.number());
}

} // namespace
} // namespace corvel
