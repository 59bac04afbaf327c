#include "app/tooltip_state.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

// Ten twips a character keeps the widths easy to read.
TooltipState Tips()
{
    return TooltipState([](const QString& text) { return 10.0 * double(text.size()); });
}

TEST(TooltipState, ShowsAtTheNextTickAndFollowsTheMouseAtOnce)
{
    TooltipState tips = Tips();
    tips.moveOverButton("Cut", 1140);
    EXPECT_TRUE(tips.showTimerRunning());
    EXPECT_FALSE(tips.label().visible); // not before the show timer ticks
    tips.showTick();
    EXPECT_TRUE(tips.label().visible);
    EXPECT_EQ(tips.label().text, "Cut");
    EXPECT_EQ(tips.label().left, 1140);
    EXPECT_EQ(tips.label().width, 30 + 72);

    // Shown, it moves with the mouse to the next button without a tick.
    tips.moveOverButton("Copy", 1500);
    EXPECT_TRUE(tips.label().visible);
    EXPECT_EQ(tips.label().text, "Copy");
    EXPECT_EQ(tips.label().left, 1500);
    EXPECT_EQ(tips.label().width, 40 + 72);
    // Further ticks change nothing while it shows.
    tips.showTick();
    EXPECT_EQ(tips.label().text, "Copy");
}

// After the hide timer (or a strip, a menu, a click) the tooltip stays away
// until the mouse moves over a button again, the same button included.
TEST(TooltipState, HiddenUntilTheNextMovementOverAButton)
{
    TooltipState tips = Tips();
    tips.moveOverButton("Cut", 1140);
    tips.showTick();
    tips.hideTick();
    EXPECT_FALSE(tips.label().visible);
    EXPECT_FALSE(tips.showTimerRunning());

    tips.moveOverButton("Cut", 1140);
    EXPECT_TRUE(tips.showTimerRunning());
    EXPECT_FALSE(tips.label().visible);
    tips.showTick();
    EXPECT_TRUE(tips.label().visible);
    EXPECT_EQ(tips.label().left, 1140);

    tips.hide();
    EXPECT_FALSE(tips.label().visible);
    EXPECT_FALSE(tips.showTimerRunning());
}

TEST(TooltipState, AButtonWithoutTextShowsNothing)
{
    TooltipState tips = Tips();
    tips.moveOverButton("", 60);
    EXPECT_EQ(tips.label().left, TooltipState::kOutOfSightTwips);
    tips.showTick();
    EXPECT_FALSE(tips.label().visible);
    EXPECT_EQ(tips.label().width, 1);
    // Its left edge is taken as a whole number of twips.
    tips.moveOverButton("Help", 17459.6);
    EXPECT_EQ(tips.tipLeft(), 17460);
}

} // namespace
} // namespace corvel
