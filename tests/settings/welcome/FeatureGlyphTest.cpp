/*
 * Checks which animation frame a feature glyph shows, and when a card's hover change is announced,
 * against a clock moved by hand. A glyph plays once it has appeared, been on screen for a short
 * first wait and is hovered; the catalog entry supplies its artwork and size. FeatureCardHover is
 * tested apart from the glyphs and holds its reports until the scheduler runs.
 */
#include "platform/time/ManualScheduler.h"
#include "settings/onboarding/FeatureCardHover.h"
#include "settings/onboarding/OnboardingFeatureGlyph.h"
#include "settings/welcome/WelcomeFeatureCatalog.h"

#include <gtest/gtest.h>

namespace {

class GlyphFixture : public ::testing::Test
{
protected:
    ManualScheduler scheduler;
};

} // namespace

TEST_F(GlyphFixture, PlaysOnlyAfterItsFirstMomentOnScreenAndLoops)
{
    const WelcomeFeature &stack = welcomeFeatures()[0];
    OnboardingFeatureGlyph glyph(scheduler, stack.glyph, stack.glyphSize, [] { return false; });
    glyph.appear();
    glyph.setHovering(true);
    // The hover came before the 0.28 s wait was over, so there is no frame yet.
    EXPECT_FALSE(glyph.frameIndex());
    scheduler.advanceSeconds(0.28);
    EXPECT_EQ(glyph.frameIndex(), 0);
    // 29 steps of 0.033 s make 0.957 s, and the extra 0.001 s carries the clock just past the
    // boundary. One more step reaches 0.991 s, beyond 30 * 0.033 = 0.990, so the count wraps from
    // 29 to 0.
    scheduler.advanceSeconds(0.033 * 29 + 0.001);
    EXPECT_EQ(glyph.frameIndex(), 29);
    scheduler.advanceSeconds(0.033);
    EXPECT_EQ(glyph.frameIndex(), 0) << "it loops";
}

TEST_F(GlyphFixture, AShortLeaveKeepsPlayingALongerOneStops)
{
    const WelcomeFeature &grid = welcomeFeatures()[1];
    OnboardingFeatureGlyph glyph(scheduler, grid.glyph, grid.glyphSize, [] { return false; });
    glyph.appear();
    scheduler.advanceSeconds(0.3);
    glyph.setHovering(true);
    EXPECT_EQ(glyph.frameIndex(), 0);
    EXPECT_NEAR(glyph.startBlend(), 0, 1e-9) << "the first frame fades in";
    scheduler.advanceSeconds(0.05);
    // A leave of 0.03 s is bridged while one of 0.07 s stops play, so the grace time lies between
    // the two.
    glyph.setHovering(false);
    scheduler.advanceSeconds(0.03);
    glyph.setHovering(true);
    scheduler.advanceSeconds(0.2);
    EXPECT_TRUE(glyph.frameIndex());
    EXPECT_NEAR(glyph.startBlend(), 1, 1e-9);
    glyph.setHovering(false);
    scheduler.advanceSeconds(0.07);
    EXPECT_FALSE(glyph.frameIndex());
}

TEST_F(GlyphFixture, TheAlarmHoldsItsTailFramesLongerAndReduceMotionNeverPlays)
{
    const WelcomeFeature &alarm = welcomeFeatures()[3];
    OnboardingFeatureGlyph glyph(scheduler, alarm.glyph, alarm.glyphSize, [] { return false; });
    glyph.appear();
    scheduler.advanceSeconds(0.3);
    glyph.setHovering(true);
    scheduler.advanceSeconds(0.04 * 17 + 0.001);
    EXPECT_EQ(glyph.frameIndex(), 17);
    EXPECT_EQ(OnboardingFeatureGlyph::alarmAngle(4), -4.8);
    // Frame 17 has now lasted 0.101 s, against 0.04 s for an earlier frame; by 0.131 s it has
    // given way to 18.
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(glyph.frameIndex(), 17);
    scheduler.advanceSeconds(0.03);
    EXPECT_EQ(glyph.frameIndex(), 18);
    EXPECT_EQ(OnboardingFeatureGlyph::alarmAngle(30), 0);

    bool reduce = true;
    OnboardingFeatureGlyph still(scheduler, alarm.glyph, alarm.glyphSize, [&reduce] { return reduce; });
    still.appear();
    still.setHovering(true);
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(still.frameIndex());
    reduce = false;
    // Still hovered and long past its first wait, the glyph starts at frame 0 as soon as it is
    // told that the flag changed.
    still.reduceMotionChanged();
    EXPECT_EQ(still.frameIndex(), 0);
}

TEST(GlyphFrames, FrameNamesCarryTwoDigits)
{
    EXPECT_EQ(OnboardingFeatureGlyph::frameName(welcomeFeatures()[0].glyph, 0), u"stack-spring-00"_qs);
    EXPECT_EQ(OnboardingFeatureGlyph::frameName(welcomeFeatures()[2].glyph, 28), u"slash-blink-28"_qs);
}

TEST(FeatureCardHoverTest, AChangeUndoneBeforeDeliveryIsDropped)
{
    ManualScheduler scheduler;
    FeatureCardHover hover(scheduler);
    int changes = 0;
    QObject::connect(&hover, &FeatureCardHover::changed, [&changes] { ++changes; });
    // Delivery waits for runDue(), and by then the second report has brought the state back to
    // where it was, so no signal goes out.
    hover.report(true);
    hover.report(false);
    scheduler.runDue();
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(hover.hovering());
    hover.report(true);
    scheduler.runDue();
    EXPECT_TRUE(hover.hovering());
    EXPECT_EQ(changes, 1);
}
