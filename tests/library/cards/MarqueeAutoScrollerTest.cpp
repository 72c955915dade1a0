#include "TestSupport.h"
#include "library/cards/MarqueeAutoScroller.h"
#include "platform/time/ManualClock.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A scroll area of the given range, recording every move the scroller applies to it.
struct MarqueeScrollerRig
{
    ManualClock clock;
    std::optional<MarqueeScrollPosition> position = MarqueeScrollPosition{500, 2000};
    std::vector<double> deltas;
    MarqueeAutoScroller scroller{clock, [this] { return position; },
                                 [this](double offset, double delta) {
                                     position->offset = offset;
                                     deltas.push_back(delta);
                                 }};

    MarqueeScrollerRig()
    {
        scroller.setViewport(Rect(0, 100, 800, 600));
        scroller.setTopChromeInset(52);
    }
    bool waitForMoves(size_t count)
    {
        return processEventsUntil([&] { return deltas.size() >= count; });
    }
};

} // namespace

TEST(MarqueeAutoScrollerTest, FirstFrameIsOneSixtiethThenStepsAreClampedByTheMonotonicClock)
{
    MarqueeScrollerRig rig;
    rig.scroller.setPointer({10, 800}); // far below: +900
    rig.scroller.update();
    ASSERT_TRUE(rig.scroller.isRunning());
    ASSERT_TRUE(rig.waitForMoves(1));
    EXPECT_DOUBLE_EQ(rig.deltas[0], 15); // 900 / 60, whatever the clock says

    // The manual clock stands still between frames: each counts as the shortest step.
    ASSERT_TRUE(rig.waitForMoves(2));
    EXPECT_DOUBLE_EQ(rig.deltas[1], 900.0 / 240);

    // A 200 ms stall moves only a fifteenth of a second's worth.
    rig.clock.advance(std::chrono::milliseconds(200));
    const size_t beforeStall = rig.deltas.size();
    ASSERT_TRUE(rig.waitForMoves(beforeStall + 1));
    EXPECT_DOUBLE_EQ(rig.deltas[beforeStall], 60);

    // A new run starts again from one sixtieth.
    rig.scroller.stop();
    rig.clock.advance(std::chrono::seconds(3));
    rig.scroller.setPointer({10, 10}); // far above: -900
    rig.scroller.update();
    const size_t beforeRestart = rig.deltas.size();
    ASSERT_TRUE(rig.waitForMoves(beforeRestart + 1));
    EXPECT_DOUBLE_EQ(rig.deltas[beforeRestart], -15);
}

TEST(MarqueeAutoScrollerTest, AContentEdgeAppliesNothingAndKeepsRunning)
{
    MarqueeScrollerRig rig;
    rig.position = MarqueeScrollPosition{10, 2000};
    rig.scroller.setPointer({10, 10});
    rig.scroller.update();
    ASSERT_TRUE(rig.waitForMoves(1));
    EXPECT_DOUBLE_EQ(rig.deltas[0], -10); // stops at 0, not -5
    EXPECT_DOUBLE_EQ(rig.position->offset, 0);

    // Parked at the top: frames run but nothing is applied. Seen through a frame that must
    // run after the parked ones: moving the pointer to the bottom edge scrolls again.
    rig.clock.advance(std::chrono::milliseconds(50));
    rig.scroller.setPointer({10, 800});
    ASSERT_TRUE(rig.waitForMoves(2));
    EXPECT_GT(rig.deltas[1], 0);
    EXPECT_TRUE(rig.scroller.isRunning());
}

TEST(MarqueeAutoScrollerTest, RunsEndWhenTheSpeedDropsOrTheScrollAreaIsGone)
{
    MarqueeScrollerRig rig;
    rig.scroller.setPointer({10, 400});
    rig.scroller.update();
    EXPECT_FALSE(rig.scroller.isRunning()); // between the lines

    rig.scroller.setPointer({10, 800});
    rig.scroller.update();
    ASSERT_TRUE(rig.waitForMoves(1));
    rig.scroller.setViewport(Rect(0, 100, 800, 0)); // no longer measured
    EXPECT_TRUE(processEventsUntil([&] { return !rig.scroller.isRunning(); }));

    rig.scroller.setViewport(Rect(0, 100, 800, 600));
    rig.scroller.start();
    rig.position.reset();
    EXPECT_TRUE(processEventsUntil([&] { return !rig.scroller.isRunning(); }));

    rig.scroller.stop(); // idle: harmless
    EXPECT_FALSE(rig.scroller.isRunning());
}
