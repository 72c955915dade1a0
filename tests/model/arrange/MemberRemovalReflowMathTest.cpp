#include "model/arrange/MemberRemovalReflowMath.h"

#include <gtest/gtest.h>

namespace {

const Rect visibleFrame(0, 0, 1440, 875);

struct ReflowCase
{
    const char *name;
    int count;
    Size size;
    Rect anchor;
    std::optional<double> band;
    QList<Rect> expected;
};

class MemberRemovalReflowMathTest : public ::testing::TestWithParam<ReflowCase>
{};

} // namespace

TEST_P(MemberRemovalReflowMathTest, ThePileStandsAtTheAnchorInsideTheVisibleFrame)
{
    const ReflowCase &c = GetParam();
    const QList<Rect> frames =
        MemberRemovalReflowMath::reflowedPile(c.count, c.size, c.anchor, visibleFrame, c.band);
    ASSERT_EQ(frames.size(), c.expected.size());
    for (qsizetype i = 0; i < frames.size(); ++i) {
        EXPECT_NEAR(frames[i].x(), c.expected[i].x(), 0.01) << "member " << i;
        EXPECT_NEAR(frames[i].y(), c.expected[i].y(), 0.01) << "member " << i;
        EXPECT_EQ(frames[i].size, c.expected[i].size) << "member " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Piles, MemberRemovalReflowMathTest,
    ::testing::Values(
        // No band: 42.5 points between tops; the anchor's top-left corner is the front's.
        ReflowCase{"TwoStepByTheDefaultBand", 2, {305, 455}, {100, 300, 400, 300}, std::nullopt,
                   {{100, 600 - 455, 305, 455}, {100, 600 - 455 + 42.5, 305, 455}}},
        ReflowCase{"ANarrowBandStillStepsTwenty", 2, {305, 455}, {100, 300, 305, 455}, 10.0,
                   {{100, 300, 305, 455}, {100, 320, 305, 455}}},
        // Too tall for the screen: the step falls to 17 and the back member's top keeps 28
        // points from the top of the visible frame.
        ReflowCase{"TallPileStepsSeventeenBelowTheTopMargin", 3, {300, 780},
                   {50, 80, 300, 780}, 30.0,
                   {{50, 33, 300, 780}, {50, 50, 300, 780}, {50, 67, 300, 780}}},
        // Even the bottom margin cannot be kept: every member is clamped into the frame, and an
        // anchor far right puts the pile 28 points from the right edge.
        ReflowCase{"PileTallerThanTheScreenIsClamped", 3, {300, 860}, {5000, 10, 300, 860},
                   30.0, {{1112, 15, 300, 860}, {1112, 15, 300, 860}, {1112, 15, 300, 860}}},
        // Wider than the screen: the left margin gives way to the frame's own bound.
        ReflowCase{"WiderThanTheScreenKeepsTheUpperBound", 2, {1500, 300}, {400, 100, 1500, 300},
                   30.0, {{-60, 100, 1500, 300}, {-60, 130, 1500, 300}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MemberRemovalReflowMathAnchorTest, TheLowestFrameIsTheFrontTheFirstWinningATie)
{
    EXPECT_EQ(MemberRemovalReflowMath::lowestFrame(
                  {{0, 100, 10, 10}, {5, 50, 10, 10}, {9, 50, 10, 10}, {0, 70, 10, 10}}),
              Rect(5, 50, 10, 10));
    EXPECT_FALSE(MemberRemovalReflowMath::lowestFrame({}).has_value());
}
