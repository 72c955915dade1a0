#include "model/popover/PopoverZoneDwell.h"

#include "platform/time/ManualScheduler.h"

#include <gtest/gtest.h>

namespace {

using Zone = PopoverMenuZone;

struct PopoverZoneDwellTest : testing::Test
{
    ManualScheduler scheduler;
    PopoverZoneDwell dwell{scheduler};

    // A sample in the top zone, then a move into the bottom zone `distance` points away
    // `seconds` later.
    void crossIntoBottom(double distance, double seconds, bool alertOpen = false)
    {
        dwell.requestZone(Zone::top, Point(100, 400), false);
        scheduler.advanceSeconds(seconds);
        dwell.requestZone(Zone::bottom, Point(100, 400 - distance), alertOpen);
    }

    // When the pending switch happens, to a millisecond.
    double secondsUntilSwitch()
    {
        for (int ms = 1; ms <= 200; ++ms) {
            scheduler.advanceSeconds(0.001);
            if (dwell.activeZone() == Zone::bottom)
                return ms / 1000.0;
        }
        return -1;
    }
};

} // namespace

TEST_F(PopoverZoneDwellTest, AFastPointerWaitsLongerThanASlowOne)
{
    struct Case
    {
        const char *name;
        double distance;
        double seconds;
        double delay;
    };
    // Times that are exact in binary, so the speeds are exact too.
    const Case cases[] = {
        {"1,000 points per second", 125, 0.125, 0.1},
        {"exactly 700 points per second", 87.5, 0.125, 0.02},
        {"300 points per second", 37.5, 0.125, 0.02},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dwell.returnToTop(false);
        crossIntoBottom(c.distance, c.seconds);
        EXPECT_EQ(dwell.activeZone(), Zone::top) << "the switch waits";
        EXPECT_DOUBLE_EQ(secondsUntilSwitch(), c.delay);
    }
}

TEST_F(PopoverZoneDwellTest, AMoveWithoutAPreviousSampleUsesTheShortDelay)
{
    dwell.requestZone(Zone::bottom, Point(0, 0), false);
    EXPECT_DOUBLE_EQ(secondsUntilSwitch(), 0.02);

    // Leaving the face drops the sample: a fast return counts as a first move again.
    dwell.returnToTop(false);
    dwell.requestZone(Zone::bottom, Point(5000, 5000), false);
    EXPECT_DOUBLE_EQ(secondsUntilSwitch(), 0.02);
}

TEST_F(PopoverZoneDwellTest, NothingChangesWhileAHoldAlertIsOpen)
{
    crossIntoBottom(10, 0.125, /*alertOpen=*/true);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(dwell.activeZone(), Zone::top);
    EXPECT_FALSE(dwell.isSwitchPending());

    dwell.requestZone(Zone::bottom, Point(0, 0), false);
    scheduler.advanceSeconds(0.05);
    ASSERT_EQ(dwell.activeZone(), Zone::bottom);
    dwell.returnToTop(/*holdAlertOpen=*/true);
    EXPECT_EQ(dwell.activeZone(), Zone::bottom) << "leaving the face under the alert";
}

TEST_F(PopoverZoneDwellTest, APendingSwitchRunsEvenAfterThePointerReturns)
{
    int changes = 0;
    QObject::connect(&dwell, &PopoverZoneDwell::activeZoneChanged, [&] { ++changes; });
    crossIntoBottom(10, 0.125);
    dwell.requestZone(Zone::top, Point(100, 400), false);
    scheduler.advanceSeconds(0.05);
    EXPECT_EQ(dwell.activeZone(), Zone::bottom);
    EXPECT_EQ(changes, 1);

    // The next move in the top zone schedules the way back.
    dwell.requestZone(Zone::top, Point(100, 400), false);
    scheduler.advanceSeconds(0.05);
    EXPECT_EQ(dwell.activeZone(), Zone::top);
    EXPECT_EQ(changes, 2);
}

TEST_F(PopoverZoneDwellTest, LeavingTheFaceCancelsTheSwitchAndShowsTheTopAtOnce)
{
    crossIntoBottom(10, 0.125);
    ASSERT_TRUE(dwell.isSwitchPending());
    dwell.returnToTop(false);
    EXPECT_FALSE(dwell.isSwitchPending());
    scheduler.advanceSeconds(1);
    EXPECT_EQ(dwell.activeZone(), Zone::top);
}
