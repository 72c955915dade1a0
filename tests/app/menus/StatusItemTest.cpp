#include "app/menus/MenuBarMenuController.h"
#include "app/menus/StatusItem.h"
#include "platform/time/ManualScheduler.h"

#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {

class StatusItemTest : public ::testing::Test
{
protected:
    StatusItemTest() { item.install(); }

    ManualScheduler scheduler;
    MenuBarMenuController menu{scheduler};
    StatusItem item{menu, scheduler};
};

} // namespace

TEST_F(StatusItemTest, TheClickThatClosedTheMenuDoesNotReopenIt)
{
    item.handleClick();
    EXPECT_TRUE(menu.isOpen());
    item.handleClick(); // a click while open leaves it to the menu
    EXPECT_TRUE(menu.isOpen());

    menu.menu()->hide();
    scheduler.advanceSeconds(0.1);
    item.handleClick();
    EXPECT_FALSE(menu.isOpen());

    scheduler.advanceSeconds(StatusItem::reopenGuardSeconds);
    item.handleClick();
    EXPECT_TRUE(menu.isOpen());
    menu.menu()->hide();
}

TEST_F(StatusItemTest, OpenRequestShowsTheHiddenItemAndOpensAfterRetriesWhereTheTrayIsUnknown)
{
    item.setVisible(false);
    item.openMenuFromCommand();
    EXPECT_FALSE(menu.isOpen());
    // The offscreen tray never reports where the item is: three retries, then the pointer.
    for (int turn = 0; turn < StatusItem::openRetries; ++turn) {
        scheduler.runDue();
    }
    scheduler.runDue();
    EXPECT_TRUE(menu.isOpen());
    item.closeMenu();
    EXPECT_FALSE(menu.isOpen());
}

TEST(StatusItemDeferred, IsMadeOnTheDeferredInstallWithTheVisibilityAskedMeanwhile)
{
    for (const bool wanted : {true, false}) {
        ManualScheduler scheduler;
        MenuBarMenuController menu{scheduler};
        StatusItem item{menu, scheduler};
        item.deferInstall();
        item.setVisible(true);
        item.applyIcon(MenuBarIcon::Pencil);
        item.setVisible(wanted);
        EXPECT_FALSE(item.isInstalled());

        item.finishDeferredInstall();
        EXPECT_TRUE(item.isInstalled());
        EXPECT_EQ(item.isVisible(), wanted);
    }
}

TEST(StatusItemDeferred, OpeningTheMenuDoesNotWaitForTheDeferredInstall)
{
    ManualScheduler scheduler;
    MenuBarMenuController menu{scheduler};
    StatusItem item{menu, scheduler};
    item.deferInstall();
    item.openMenuFromCommand();
    EXPECT_TRUE(item.isVisible());
    for (int turn = 0; turn <= StatusItem::openRetries; ++turn)
        scheduler.runDue();
    EXPECT_TRUE(menu.isOpen());
    item.closeMenu();
    // The install that was put off has nothing left to do, and hides nothing.
    item.finishDeferredInstall();
    EXPECT_TRUE(item.isVisible());
}

TEST(StatusItemPulse, SwingsBetweenFullAndAThirdEvery158Hundredths)
{
    EXPECT_DOUBLE_EQ(StatusItem::pulseOpacity(0), 1.0);
    EXPECT_NEAR(StatusItem::pulseOpacity(0.79), 0.35, 1e-12);
    EXPECT_NEAR(StatusItem::pulseOpacity(1.58), 1.0, 1e-12);
    EXPECT_NEAR(StatusItem::pulseOpacity(1.58 + 0.395), 0.675, 1e-12);
}
