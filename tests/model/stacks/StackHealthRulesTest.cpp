/*
 * Pins the rules that compare a stack's real windows with its layout, and the bit set that reports
 * what is off. Frames are compared edge value by edge value within a tolerance, window numbers by
 * their position in the on-screen list, and the issue flags are turned into text in a fixed order.
 * The limits are tested on both sides, so a changed tolerance or bit value shows up here.
 */
#include "model/stacks/StackHealthIssues.h"
#include "model/stacks/StackHealthRules.h"

#include <gtest/gtest.h>
#include <limits>

TEST(StackHealthRulesTest, MemberFramesMayBeOneAndAHalfPointsOff)
{
    const Rect layout{100, 200, 320, 240};
    // The tolerance is inclusive: 1.5 off matches and 1.6 does not, for a size as much as for an
    // origin.
    EXPECT_TRUE(framesMatch({101.5, 200, 320, 240}, layout, memberFrameTolerance));
    EXPECT_FALSE(framesMatch({101.6, 200, 320, 240}, layout, memberFrameTolerance));
    EXPECT_FALSE(framesMatch({100, 200, 320, 238.4}, layout, memberFrameTolerance));
    // The catcher frame gets 2 points, and all four values may be off by that much at once.
    EXPECT_TRUE(framesMatch({98, 202, 322, 238}, layout, catcherFrameTolerance));
    EXPECT_FALSE(framesMatch({97.9, 200, 320, 240}, layout, catcherFrameTolerance));
}

TEST(StackHealthRulesTest, NonFiniteFramesAreNotDrift)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const Rect layout{100, 200, 320, 240};
    // A NaN or infinite value on either side counts as a match, so an unusable reading does not
    // raise a drift report.
    EXPECT_TRUE(framesMatch({nan, 200, 320, 240}, layout, memberFrameTolerance));
    EXPECT_TRUE(framesMatch(layout, {100, 200, inf, 240}, memberFrameTolerance));
}

TEST(StackHealthRulesTest, WindowOrderFollowsFirstOnScreenPositionsAndSkipsTheAbsent)
{
    // Absent windows are skipped: with 7 missing, {1, 7, 3} is judged by the positions of 1 and 3
    // alone.
    struct Case
    {
        QList<quint64> expected;
        QList<quint64> onScreen;
        bool inOrder;
    };
    const Case cases[] = {
        {{}, {1, 2}, true},           {{7}, {1, 2}, true},     {{1, 2, 3}, {9, 1, 8, 2, 3}, true},
        {{1, 7, 3}, {1, 2, 3}, true}, {{2, 1}, {1, 2}, false}, {{1, 2}, {1, 1, 2}, true},
        {{2, 1}, {1, 2, 1}, false}, // 1 counts where it first appears
        {{1, 1}, {1}, false},       // not strictly increasing
    };
    for (const Case &c : cases)
        EXPECT_EQ(windowNumbersAreInFrontToBackOrder(c.expected, c.onScreen), c.inOrder)
            << c.expected.size();
}

TEST(StackHealthIssuesTest, DescribesSetBitsInBitOrder)
{
    const StackHealthIssues issues{StackHealthIssues::zOrder, StackHealthIssues::deadMember,
                                   StackHealthIssues::frameDrift};
    EXPECT_EQ(issues.description(), QStringLiteral("dead-member,frame-drift,z-order"));
    // 44 is 4 + 8 + 32, the bits for a dead member, frame drift and z-order; they are passed in
    // another order above.
    EXPECT_EQ(issues.rawValue, 44);
    EXPECT_EQ(StackHealthIssues().description(), QString());
    EXPECT_EQ(StackHealthIssues(255).description(),
              QStringLiteral("dropped-release,overdue-lift,dead-member,frame-drift,"
                             "level-mismatch,z-order,catcher-drift,catcher-off-desktop"));
    // 73 is 64 + 8 + 1 and shares the 8 with these issues, while 63 stops below the 128 of the
    // last flag.
    EXPECT_TRUE(issues.intersects(StackHealthIssues(73)));
    EXPECT_FALSE(
        StackHealthIssues{StackHealthIssues::catcherOffDesktop}.intersects(StackHealthIssues(63)));
}
