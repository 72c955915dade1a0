/*
 * Checks the two steps that fit a popover panel to its content. PopoverMeasuredHeight turns raw
 * measurements into a height and a choice between jumping and animating, and ignores those it
 * cannot use. PopoverPanelResizer applies such a height to a window, either at once or frame by
 * frame, with the top edge held in place. A recording window and a manually advanced scheduler
 * stand in for the screen and the clock, so every frame can be checked without waiting.
 */
#include "model/popover/PopoverMeasuredHeight.h"
#include "model/popover/PopoverPanelResizer.h"

#include "platform/time/ManualScheduler.h"

#include <QtCore/QObject>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Mode = PopoverPanelMode;
using Application = PopoverMeasuredHeight::Application;

// A window whose frames are recorded; it can go away.
struct RecordingWindow final : PopoverPanelWindow
{
    // Empty stands for a window that is gone; the tests also set it directly to place or move the
    // panel without adding to the recorded frames.
    std::optional<Rect> frame;
    QList<Rect> shown;

    std::optional<Rect> panelFrame() const override { return frame; }
    void setPanelFrame(const Rect &f) override
    {
        frame = f;
        shown.append(f);
    }
};

// Both faces are the same here, so the measurement counts as coming from the shown face. The
// object remembers the last height, so the order of calls matters.
std::optional<Application> measure(PopoverMeasuredHeight &height, double value,
                                   bool reduceMotion = false)
{
    return height.measuredHeightChanged(value, Mode::controls, Mode::controls, reduceMotion);
}

} // namespace

TEST(PopoverMeasuredHeightTest, HeightsRoundUpAndSmallChangesJumpWhileLargeOnesAnimate)
{
    PopoverMeasuredHeight height;
    EXPECT_EQ(measure(height, 300.2), (Application{301, false})) << "the first face jumps";
    EXPECT_EQ(measure(height, 300.6), std::nullopt) << "also 301: no change";
    // A change of 4 points still jumps, while the 19 points from 301 to 320 animate. Reduced
    // motion turns even a large change into a jump.
    EXPECT_EQ(measure(height, 305), (Application{305, false}));
    EXPECT_EQ(measure(height, 301), (Application{301, false}));
    EXPECT_EQ(measure(height, 320), (Application{320, true}));
    EXPECT_EQ(measure(height, 301, /*reduceMotion=*/true), (Application{301, false}));
    EXPECT_EQ(height.animatedHeight, 301);
}

TEST(PopoverMeasuredHeightTest, UnusableMeasurementsAreIgnored)
{
    PopoverMeasuredHeight height;
    ASSERT_TRUE(measure(height, 301));
    // These would collapse the panel or give it no usable frame; 10 points is still too small to
    // count.
    for (const double value : {10.0, 4.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity()})
        EXPECT_EQ(measure(height, value), std::nullopt) << value;
    // The measured face is not the one now shown, so its late measurement must not resize the
    // panel.
    EXPECT_EQ(height.measuredHeightChanged(500, Mode::noteInfo, Mode::controls, false),
              std::nullopt)
        << "the face going away";
    EXPECT_EQ(height.animatedHeight, 301);
}

TEST(PopoverMeasuredHeightTest, TheFirstMeasurementAfterAFaceSwitchAnimates)
{
    PopoverMeasuredHeight height;
    ASSERT_TRUE(measure(height, 301));
    height.faceSwitched();
    // Forgetting the old height makes the new face's first measurement count as a change, even if
    // it happens to be equal.
    EXPECT_EQ(height.animatedHeight, std::nullopt);
    EXPECT_EQ(height.measuredHeightChanged(303, Mode::noteInfo, Mode::noteInfo, false),
              (Application{303, true}))
        << "even a small change";
    // The first measurement used up the request to animate, so this change of 2 points jumps
    // again.
    EXPECT_EQ(height.measuredHeightChanged(305, Mode::noteInfo, Mode::noteInfo, false),
              (Application{305, false}));

    height.faceSwitched();
    EXPECT_EQ(measure(height, 400, /*reduceMotion=*/true), (Application{400, false}));
    // Reduced motion has to use up the request as well, otherwise a later small change would
    // animate unexpectedly.
    EXPECT_FALSE(height.animateNextFaceMeasurement);
}

TEST(PopoverPanelResizerTest, TheHeightFollowsASmoothstepOverAQuarterSecond)
{
    EXPECT_DOUBLE_EQ(PopoverPanelResizer::heightAt(301, 401, 0), 301);
    // 0.06 of 0.24 seconds is t = 0.25, and 3t² - 2t³ = 0.15625, so 15.625 of the 100 points are
    // done.
    EXPECT_DOUBLE_EQ(PopoverPanelResizer::heightAt(301, 401, 0.06), 316.625);
    EXPECT_DOUBLE_EQ(PopoverPanelResizer::heightAt(301, 401, 0.12), 351);
    EXPECT_DOUBLE_EQ(PopoverPanelResizer::heightAt(301, 401, 0.24), 401);
    // Times past the end are held at the target, as a frame can arrive late.
    EXPECT_DOUBLE_EQ(PopoverPanelResizer::heightAt(301, 401, 1), 401);
}

namespace {

struct PopoverPanelResizerWindowTest : testing::Test
{
    // The resizer is built from the three members above it, so it must stay last: members are
    // created in this order and destroyed in reverse.
    ManualScheduler scheduler;
    QObject context;
    RecordingWindow window;
    PopoverPanelResizer resizer{&context, scheduler, window};

    void advanceFrame() { scheduler.advanceSeconds(1 / FrameTicker::ticksPerSecond); }
};

} // namespace

TEST_F(PopoverPanelResizerWindowTest, AnAnimatedResizeKeepsTheTopEdgeAndEndsOnTheTarget)
{
    window.frame = Rect(814, 499, 392, 301); // top at 800
    resizer.applyPanelHeight(true, 401, false);
    EXPECT_TRUE(window.shown.isEmpty()) << "frames come at display rate";
    for (int tick = 1; resizer.isAnimating(); ++tick) {
        // At 60 frames a second, 0.24 seconds end with the 15th frame; the bound keeps a stuck
        // animation from looping forever.
        ASSERT_LE(tick, 20);
        advanceFrame();
        const Rect frame = *window.frame;
        // y grows upwards, so the top edge is y + height, and a taller panel needs a lower y: 800
        // - 401 = 399.
        EXPECT_DOUBLE_EQ(frame.maxY(), 800);
        EXPECT_EQ(frame.x(), 814);
        // The final frame is left out, since it sets the target itself and is checked after the
        // loop.
        if (resizer.isAnimating()) {
            EXPECT_DOUBLE_EQ(frame.height(),
                             PopoverPanelResizer::heightAt(301, 401, tick / 60.0));
        }
    }
    EXPECT_EQ(*window.frame, Rect(814, 399, 392, 401));
    EXPECT_EQ(resizer.appliedHeight(), 401);
}

TEST_F(PopoverPanelResizerWindowTest, APanelCarriedAlongMidAnimationKeepsItsNewTop)
{
    window.frame = Rect(814, 499, 392, 301);
    resizer.applyPanelHeight(true, 401, false);
    advanceFrame();
    advanceFrame();
    // The note moved: its popover was placed 50 points higher and 20 to the left.
    window.frame = window.frame->offsetBy(-20, 50);
    while (resizer.isAnimating())
        advanceFrame();
    EXPECT_EQ(*window.frame, Rect(794, 449, 392, 401));
}

TEST_F(PopoverPanelResizerWindowTest, JumpsAndReducedMotionSetTheFrameAtOnce)
{
    window.frame = Rect(814, 499, 392, 301);
    resizer.applyPanelHeight(false, 304.2, false);
    // 304.2 rounds up to 305, and one single frame is recorded, with y at 800 - 305 = 495.
    EXPECT_EQ(window.shown, (QList<Rect>{Rect(814, 495, 392, 305)}));
    resizer.applyPanelHeight(true, 500, /*reduceMotion=*/true);
    EXPECT_EQ(*window.frame, Rect(814, 300, 392, 500));
    EXPECT_FALSE(resizer.isAnimating());

    // A jump during an animation stops it.
    resizer.applyPanelHeight(true, 300, false);
    advanceFrame();
    // If the old animation kept running, its next frame would overwrite this height.
    resizer.applyPanelHeight(false, 320, false);
    EXPECT_FALSE(resizer.isAnimating());
    EXPECT_EQ(*window.frame, Rect(814, 480, 392, 320));
}

TEST_F(PopoverPanelResizerWindowTest, NothingHappensWithoutAWindowOrForTinyChanges)
{
    resizer.applyPanelHeight(false, 400, false);
    // A height that could not be set must not be remembered as applied.
    EXPECT_EQ(resizer.appliedHeight(), std::nullopt) << "no window yet";

    window.frame = Rect(0, 100, 392, 400);
    // 399.6 rounds up to the 400 the window already has.
    resizer.applyPanelHeight(false, 399.6, false);
    resizer.applyPanelHeight(false, 9, false);
    resizer.applyPanelHeight(false, std::numeric_limits<double>::quiet_NaN(), false);
    EXPECT_TRUE(window.shown.isEmpty());

    // The window goes away mid-animation: the next frame stops it.
    resizer.applyPanelHeight(true, 480, false);
    advanceFrame();
    window.frame.reset();
    // A further frame would be recorded and would also bring the window back, as setPanelFrame
    // stores what it is given.
    const qsizetype shown = window.shown.size();
    advanceFrame();
    EXPECT_FALSE(resizer.isAnimating());
    EXPECT_EQ(window.shown.size(), shown);
}
