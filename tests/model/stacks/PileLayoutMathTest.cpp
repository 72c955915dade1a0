#include "StackEntryTestSupport.h"
#include "model/stacks/PileLayoutMath.h"

#include <gtest/gtest.h>
#include <limits>

using namespace PileLayoutMath;

TEST(PileLayoutMathTest, TitleBandStep)
{
    struct Case
    {
        int count;
        double frontHeight;
        std::optional<double> band;
        double step;
    };
    const Case cases[] = {
        // Free height 900 - 56 - 41.9 - 400 = 402.1: the band; with 800 it is 2.1: the floor.
        {2, 400, std::nullopt, 42.5},
        {2, 800, std::nullopt, 17},
        {1, 800, std::nullopt, 42.5},
        {1, 400, 12, 20},
        {2, 400, 30, 30},
        {11, 400, std::nullopt, 40.21},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(pileTitleBandStep(c.count, 900, c.frontHeight, c.band), c.step)
            << c.count << " " << c.frontHeight;
}

TEST(PileLayoutMathTest, PilesKeepTheirMarginsTheBottomOneWinning)
{
    const Rect visible{0, 0, 1000, 600};
    // The top would pass 572: moved down.
    EXPECT_EQ(placePile(2, 20, {100, 300, 300, 270}, visible),
              (QList<Rect>{{100, 282, 300, 270}, {100, 302, 300, 270}}));
    // The front's bottom below 28: moved up, past the top margin, then each frame clamped.
    const QList<Rect> tall = placePile(2, 40, {100, 0, 300, 560}, visible);
    EXPECT_EQ(tall, (QList<Rect>{{100, 28, 300, 560}, {100, 40, 300, 560}}));
    // Too wide for the margins: 28 in from the left, then clamped into the screen.
    EXPECT_EQ(placePile(1, 20, {500, 100, 980, 200}, visible),
              (QList<Rect>{{20, 100, 980, 200}}));
}

TEST(PileLayoutMathTest, SeedFramesAroundAnAnchor)
{
    const Rect wide{0, 0, 1440, 900};
    // One member: its top at the anchor's top; a 300-point anchor keeps its width under the
    // 360 cap, a 500-point one takes the cap.
    EXPECT_EQ(layoutPileAroundFrame(1, {100, 200, 300, 300}, wide, std::nullopt),
              (QList<Rect>{{100, 200, 300, 300}}));
    EXPECT_EQ(layoutPileAroundFrame(1, {100, 200, 500, 300}, wide, std::nullopt),
              (QList<Rect>{{100, 200, 360, 300}}));

    // Thirty members on a small screen: step 17, the front's bottom 28 above the bottom.
    const QList<Rect> thirty = layoutPileAroundFrame(30, {100, 100, 300, 300}, {0, 0, 1000, 600},
                                                     std::nullopt);
    ASSERT_EQ(thirty.size(), 30);
    EXPECT_EQ(thirty.at(0), Rect(100, 28, 300, 130));
    EXPECT_EQ(thirty.at(1).y() - thirty.at(0).y(), 17);
    EXPECT_EQ(thirty.at(29), Rect(100, 470, 300, 130));

    // Partly off screen: margins of 28 for the left edge and the top.
    EXPECT_EQ(layoutPileAroundFrame(2, {-200, 800, 300, 300}, wide, std::nullopt),
              (QList<Rect>{{28, 529.5, 300, 300}, {28, 572, 300, 300}}));
    EXPECT_TRUE(layoutPileAroundFrame(0, {0, 0, 300, 300}, wide, std::nullopt).isEmpty());
}

TEST(PileLayoutMathTest, RefitOnlyWhenTheSecondMemberRisesTooLittle)
{
    const Rect visible{0, 0, 1440, 900};
    const Rect front{100, 100, 300, 400};
    EXPECT_EQ(titleBandRefitStep(2, visible, front, {100, 141.9, 300, 400}, std::nullopt), 42.5);
    EXPECT_EQ(titleBandRefitStep(2, visible, front, {100, 142, 300, 400}, std::nullopt),
              std::nullopt);
    EXPECT_EQ(titleBandRefitStep(2, visible, front, {100, 300, 300, 400}, std::nullopt),
              std::nullopt);
    EXPECT_EQ(titleBandRefitStep(1, visible, front, front, std::nullopt), std::nullopt);
}

TEST(PileLayoutMathTest, ResizingTheFrontCarriesThePile)
{
    EXPECT_EQ(clampedPileFrontFrame({10.4, 500.6, 150, 100}), Rect(10, 471, 220, 130));
    EXPECT_EQ(clampedPileFrontFrame({10.5, 100.2, 300.5, 400.4}), Rect(11, 101, 301, 400));

    const QHash<QUuid, Rect> old{{A, {100, 100, 300, 400}}, {B, {100, 120, 300, 400}},
                                 {C, {100, 140, 300, 400}}};
    EXPECT_EQ(pileFramesFollowingFront({A, B, D}, old, {50, 200.4, 350, 450.2}),
              (QHash<QUuid, Rect>{{A, {50, 200, 350, 450}}, {B, {50, 220, 350, 450}}}));
    EXPECT_TRUE(pileFramesFollowingFront({D, A}, old, {50, 200, 350, 450}).isEmpty());
}

TEST(PileLayoutMathTest, MemberHeightFitsTheFrontAndOneBandPerBuriedMember)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        int count;
        double visibleHeight;
        double band;
        double height;
    };
    const Case cases[] = {
        // A = 1000 - 56 - 41.9 = 902.1 against the cap 600.
        {1, 1000, 42.5, 600},
        // A is negative: the floor.
        {10, 300, 42.5, 130},
        // A = 800 - 97.9 - 127.5 = 574.6 against the cap 480.
        {4, 800, 42.5, 480},
        // A = 1000 - 97.9 - 9 x 42.5 = 519.6 under the cap.
        {10, 1000, 42.5, 519.6},
        {13, 700, 42.5, 130},
        // No member counts as one: A = 240 - 97.9 = 142.1 under the cap 144.
        {0, 240, 42.5, 142.1},
        {-3, 240, 42.5, 142.1},
        // A band that is no number or negative takes no room: A = 202.1, capped at 180.
        {3, 300, -42.5, 180},
        {3, 300, nan, 180},
        {3, 300, infinity, 180},
        {3, 300, 42.5, 130},
        // A height that is no number or negative counts as none.
        {2, nan, 42.5, 130},
        {2, infinity, 42.5, 130},
        {2, -900, 42.5, 130},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(stackMemberHeight(c.count, {0, 0, 1000, c.visibleHeight}, c.band),
                         c.height)
            << c.count << " " << c.visibleHeight << " " << c.band;
}

TEST(PileLayoutMathTest, ARelaidPileStartsFromItsLowestFrame)
{
    const Rect visible{0, 0, 1440, 900};
    // The anchor is the lowest frame, the one nearer the front on a tie.
    EXPECT_EQ(pileAnchorIndex({std::nullopt, Rect(0, 300, 10, 10), Rect(0, 200, 10, 10),
                               Rect(0, 200, 10, 10)}),
              2);
    EXPECT_EQ(pileAnchorIndex({std::nullopt, std::nullopt}), std::nullopt);

    // The front without a frame stands one step below the second member's frame.
    EXPECT_EQ(relaidPile({std::nullopt, Rect(100, 300, 300, 400)}, {500, 500, 250, 250}, visible,
                         std::nullopt),
              (QList<Rect>{{100, 257.5, 300, 400}, {100, 300, 300, 400}}));
    // No frame at all: the front window's frame is the base.
    EXPECT_EQ(relaidPile({std::nullopt, std::nullopt}, {100, 100, 300, 400}, visible, 12),
              (QList<Rect>{{100, 100, 300, 400}, {100, 120, 300, 400}}));
}

TEST(PileLayoutMathTest, FramesWithinHalfAPointAreTheSame)
{
    const Rect target{100, 100.5, 300, 400};
    EXPECT_TRUE(sameToHalfPoint({100.2, 100.3, 299.8, 400.2}, target));
    EXPECT_FALSE(sameToHalfPoint({100, 100, 300, 400}, target)) << "100 and 100.5 are halves apart";
    EXPECT_FALSE(sameToHalfPoint({100, 100.5, 301, 400}, target));
}
