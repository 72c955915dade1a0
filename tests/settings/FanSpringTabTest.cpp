/*
 * Drives the fan and spring settings page in both directions: a click has to reach the stored
 * preferences, and a write to the store has to reach the open controls. Starting values that
 * matter are stored before fanSpring() opens the page. Segmented controls are clicked through
 * choose(), and results are read back with preferences() as well as from the control, so a control
 * that only looks right still fails.
 */
#include "PrefsFixture.h"
#include "settings/cards/GeneralRow.h"
#include "settings/controls/AdaptiveSegmentedControl.h"
#include "settings/controls/PrefsSwitch.h"
#include "settings/tabs/FanSpringTab.h"

class FanSpringTabTest : public PrefsFixture
{
protected:
    FanSpringTab &fanSpring()
    {
        openWindow(PrefsTab::FullPicture);
        return *tab<FanSpringTab>();
    }
    static void choose(AdaptiveSegmentedControl &control, int index)
    {
        // Clicking the middle of the segment keeps the point clear of the edge to its neighbour.
        click(control, control.segmentRect(index).center().toPoint());
    }
};

TEST_F(FanSpringTabTest, WithTheSpringOffTheBubbleSwitchIsOffInertAndSaysWhy)
{
    storePreferences([](AppPreferences &p) { p.alwaysShowFanBubble = true; });
    FanSpringTab &page = fanSpring();
    EXPECT_TRUE(page.alwaysShowBubbleSwitch()->isOn());
    click(*page.springSwitch());
    EXPECT_FALSE(preferences().springEnabled);
    EXPECT_FALSE(preferences().alwaysShowFanBubble) << "the stack controller's rule";
    EXPECT_FALSE(page.alwaysShowBubbleSwitch()->isOn());
    EXPECT_EQ(page.alwaysShowBubbleRow()->subtitle(), "Requires Desktop Spring.");
    EXPECT_FALSE(page.alwaysShowBubbleRow()->isEnabled());
    EXPECT_FALSE(page.springBlock()->isEnabled());
    EXPECT_TRUE(page.springSwitch()->isEnabled());
    EXPECT_TRUE(page.hideOpenNotesSwitch()->isEnabled());

    // A stored true still shows off while the Spring is off.
    storePreferences([](AppPreferences &p) { p.alwaysShowFanBubble = true; });
    EXPECT_FALSE(page.alwaysShowBubbleSwitch()->isOn());

    click(*page.springSwitch());
    EXPECT_TRUE(preferences().springEnabled);
    EXPECT_TRUE(page.springBlock()->isEnabled());
    EXPECT_EQ(page.alwaysShowBubbleRow()->subtitle(),
              "Keep a floating bubble on screen. Click it to open Fan View.");
}

TEST_F(FanSpringTabTest, AutoHideStoresItsSecondsAndNeverIsZero)
{
    FanSpringTab &page = fanSpring();
    EXPECT_EQ(page.autoHideControl()->selectedIndex(), 1) << "2 s by default";
    // The control starts at 1, so each click in the order 0, 3, 4, 2 is a real change.
    for (int index : {0, 3, 4, 2}) {
        choose(*page.autoHideControl(), index);
        EXPECT_EQ(preferences().springAutoHideSeconds, FanSpringTab::autoHideSeconds[index]);
        EXPECT_EQ(page.autoHideControl()->selectedIndex(), index);
    }
    // The loop left index 2 selected. 7 matches no choice, so the selection has to become empty
    // instead of staying at 2 or moving to the nearest value.
    storePreferences([](AppPreferences &p) { p.springAutoHideSeconds = 7; });
    EXPECT_EQ(page.autoHideControl()->selectedIndex(), std::nullopt) << "not one of the choices";
}

TEST_F(FanSpringTabTest, ChoosingTheOtherCornerForgetsTheBubblesPlace)
{
    storePreferences([](AppPreferences &p) {
        p.fanBubbleOriginX = 300;
        p.fanBubbleOriginY = 200;
    });
    FanSpringTab &page = fanSpring();
    // The breadcrumb count is a second witness. A write that stored the same values again would
    // leave the preferences equal, but could still leave a breadcrumb.
    const int stamps = int(breadcrumbs.size());
    choose(*page.cornerControl(), 0);
    EXPECT_EQ(preferences().fanBubbleOriginX, 300) << "the chosen corner writes nothing";
    EXPECT_EQ(breadcrumbs.size(), stamps);
    choose(*page.cornerControl(), 1);
    EXPECT_EQ(preferences().fanBubbleCorner, FanBubbleCorner::BottomRight);
    EXPECT_EQ(preferences().fanBubbleOriginX, std::nullopt);
    EXPECT_EQ(preferences().fanBubbleOriginY, std::nullopt);
    EXPECT_EQ(page.cornerControl()->selectedIndex(), 1);
}

TEST_F(FanSpringTabTest, HideOpenNotesAndPillSizeWriteTheirFields)
{
    FanSpringTab &page = fanSpring();
    click(*page.hideOpenNotesSwitch());
    EXPECT_TRUE(preferences().hideOpenNotesInFullPicture);
    choose(*page.pillSizeControl(), 1);
    EXPECT_EQ(preferences().revealPillSize, RevealPillSize::Long);
}
