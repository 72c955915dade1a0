/*
 * Checks that the demo column takes the screen side away from the note, is centred on the note's
 * height and shrinks to fit a low screen.
 */
#include "model/onboarding/OnboardingCalloutGeometry.h"

#include <gtest/gtest.h>

TEST(SpringDemoLayoutTest, TheColumnStandsAwayFromTheNote)
{
    const Rect screen(0, 0, 1440, 875);
    const auto right = OnboardingSpringDemoLayout::layout(3, screen, Rect(100, 300, 300, 300));
    // The x is 1440 - 18 - 67. Three members at 56 each plus 67 make 235, centred on the note's
    // middle at 450.
    EXPECT_EQ(right.anchorOrigin, (Point{1355, 332.5}));
    EXPECT_EQ(right.memberOrigins, (QList<Point>{{1355, 388.5}, {1355, 444.5}, {1355, 500.5}}));
    EXPECT_EQ(right.expandedFrame, Rect(1355, 332.5, 67, 235));
    EXPECT_EQ(OnboardingSpringDemoLayout::layout(3, screen, Rect(750, 300, 300, 300))
                  .anchorOrigin.x,
              18);
    // This note's centre is exactly 720, and the tie goes to the right.
    EXPECT_EQ(OnboardingSpringDemoLayout::layout(3, screen, Rect(570, 300, 300, 300))
                  .anchorOrigin.x,
              1355);
    const auto low = OnboardingSpringDemoLayout::layout(3, Rect(0, 0, 1440, 200),
                                                        Rect(100, 0, 300, 200));
    EXPECT_EQ(low.anchorOrigin.y, 18);
    // 18 is kept free at both ends: 200 - 36 = 164.
    EXPECT_EQ(low.expandedFrame.height(), 164);
    const auto none = OnboardingSpringDemoLayout::layout(0, screen, Rect(100, 300, 300, 300));
    EXPECT_TRUE(none.memberOrigins.isEmpty());
    EXPECT_EQ(none.expandedFrame.height(), 67);
    EXPECT_NE((OnboardingCalloutArrow{OnboardingCalloutArrow::Edge::Top, 10}),
              (OnboardingCalloutArrow{OnboardingCalloutArrow::Edge::Top, 10.5}));
}
