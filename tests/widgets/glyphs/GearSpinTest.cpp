/*
 * Tests an animated angle driven by a manual scheduler: animateTo() sets a target, frames report
 * through a callback, and the last one lands exactly on the target. The reduced motion setting is
 * global, so the fixture clears it before and after each test.
 */
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/glyphs/GearSpin.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

struct GearSpinFixture : ::testing::Test
{
    void SetUp() override { AccessibilitySettings::setReduceMotion(false); }
    void TearDown() override { AccessibilitySettings::setReduceMotion(false); }

    ManualScheduler scheduler;
    int frames = 0;
    // Initialized after the scheduler and the counter it uses, and destroyed before them.
    std::unique_ptr<FloatingGearSpin> spin =
        std::make_unique<FloatingGearSpin>(scheduler, [this] { ++frames; });
};

} // namespace

TEST_F(GearSpinFixture, HoverOvershootsThenSettlesExactly)
{
    spin->animateTo(FloatingGearSpin::hoverAngle);
    EXPECT_TRUE(spin->isAnimating());
    double highest = 0;
    // The limit of 40 frames, about 0.67 s, ends the loop even if the animation does not. At 60
    // frames a second its 0.35 s take 21 frames.
    for (int i = 0; i < 40 && spin->isAnimating(); ++i) {
        scheduler.advanceSeconds(1.0 / 60);
        highest = std::max(highest, spin->angle());
    }
    EXPECT_FALSE(spin->isAnimating());
    EXPECT_EQ(spin->angle(), 26.0);
    // The overshoot is a tenth of the way: 26 + 2.6 = 28.6.
    EXPECT_NEAR(highest, 28.6, 0.1);
    EXPECT_GE(frames, 20);
    EXPECT_LE(frames, 23);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(GearSpinFixture, RepeatedRequestKeepsRunningAndNewOneReversesFromReachedAngle)
{
    spin->animateTo(26);
    scheduler.advanceSeconds(0.1);
    const double reached = spin->angle();
    spin->animateTo(26);
    spin->animateTo(26.005); // the same request within 0.01
    EXPECT_EQ(spin->target(), 26.0);
    scheduler.advanceSeconds(0.1);
    EXPECT_GT(spin->angle(), reached); // not restarted from the start angle

    spin->animateTo(0);
    const double reversedFrom = spin->angle();
    scheduler.advanceSeconds(1.0 / 60);
    EXPECT_LT(spin->angle(), reversedFrom);
    // 1/60 + 0.32 is about 0.337 s, just short of 0.35 s; the 0.05 s below goes past it.
    scheduler.advanceSeconds(0.32);
    EXPECT_TRUE(spin->isAnimating()); // a full new 0.35 s from the reversal
    scheduler.advanceSeconds(0.05);
    EXPECT_FALSE(spin->isAnimating());
    EXPECT_EQ(spin->angle(), 0.0);
}

TEST_F(GearSpinFixture, ReduceMotionJumpsAtOnce)
{
    AccessibilitySettings::setReduceMotion(true);
    spin->animateTo(26);
    EXPECT_EQ(spin->angle(), 26.0);
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(spin->isAnimating());
}

TEST_F(GearSpinFixture, TinyDistanceMovesNothing)
{
    spin->animateTo(0.05);
    EXPECT_EQ(spin->target(), 0.05);
    EXPECT_EQ(spin->angle(), 0.0);
    EXPECT_FALSE(spin->isAnimating());
    EXPECT_EQ(frames, 0);
}

TEST_F(GearSpinFixture, ReleasedDuringAnimationDrawsNoMoreFrames)
{
    spin->animateTo(26);
    scheduler.advanceSeconds(0.1);
    const int before = frames;
    // The 0.5 s below covers the rest of the animation, so a frame left in the scheduler would
    // show in the count.
    spin.reset();
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(frames, before);
}
