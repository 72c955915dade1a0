/*
 * Checks the frame given to a member that leaves its stack. isUsable rejects faulty sizes,
 * firstUsable takes the first good one from a list of candidates, and place hangs that size from
 * the top left corner of a window and fits it into the visible frame. Here y grows upward, so a
 * frame's top is y plus height.
 */
#include "model/stacks/actions/MemberDepartureFrame.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double departureNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double departureInf = std::numeric_limits<double>::infinity();
// Spans x 0 to 1440 and y 40 to 900.
const Rect departureVisible(0, 40, 1440, 860);

} // namespace

TEST(MemberDepartureFrameTest, OnlyFinitePositiveSizesAreUsable)
{
    EXPECT_TRUE(MemberDepartureFrame::isUsable({0.5, 300}));
    // Infinity is greater than zero, so a test for positive sizes alone would let it through.
    for (const Size faulty :
         {Size{0, 300}, Size{300, 0}, Size{-20, 300}, Size{300, -1}, Size{departureNaN, 300},
          Size{300, departureInf}, Size{-departureInf, 300}})
        EXPECT_FALSE(MemberDepartureFrame::isUsable(faulty))
            << faulty.width << " x " << faulty.height;
}

TEST(MemberDepartureFrameTest, AFaultySizeGivesWayToTheNextAndNoneUsableGivesNone)
{
    const Size peek{240, 320};
    const Size before{300, 400};
    // The order of the candidates is their priority; an absent one is passed over like a faulty
    // one.
    EXPECT_EQ(MemberDepartureFrame::firstUsable({peek, before}), peek);
    EXPECT_EQ(MemberDepartureFrame::firstUsable({Size{0, 0}, before}), before);
    EXPECT_EQ(MemberDepartureFrame::firstUsable({Size{departureNaN, 320}, before}), before);
    EXPECT_EQ(MemberDepartureFrame::firstUsable({std::nullopt, before}), before);
    EXPECT_EQ(MemberDepartureFrame::firstUsable({Size{-5, 320}, std::nullopt}), std::nullopt);
    EXPECT_EQ(MemberDepartureFrame::firstUsable({Size{0, 0}, Size{departureInf, 400}}),
              std::nullopt);
}

TEST(MemberDepartureFrameTest, TheTopLeftCornerStaysWhereTheVisibleFrameAllows)
{
    // A window collapsed to its band at (200, 360) top left.
    const Rect window(200, 300, 300, 60);
    // The window's top is 300 + 60 = 360, so a height of 250 gives y 110. A height of 500 would
    // give -140 and is raised to 40.
    EXPECT_EQ(MemberDepartureFrame::place({400, 250}, window, departureVisible),
              Rect(200, 110, 400, 250));
    // Too tall to hang from the corner: pushed up off the visible frame's bottom.
    EXPECT_EQ(MemberDepartureFrame::place({400, 500}, window, departureVisible),
              Rect(200, 40, 400, 500));
    // Past the right edge: moved in.
    EXPECT_EQ(MemberDepartureFrame::place({400, 250}, window.offsetBy(1100, 0), departureVisible),
              Rect(1040, 110, 400, 250));
    // Larger than the visible frame: the visible frame.
    EXPECT_EQ(MemberDepartureFrame::place({2000, 2000}, window, departureVisible),
              departureVisible);
}

TEST(MemberDepartureFrameTest, OnNoScreenTheSizeHangsFromTheCornerAsItIs)
{
    // Without a visible frame nothing is clamped: the top 7000 + 400 less the height 350 gives
    // 7050.
    const Rect offScreen(-5000, 7000, 300, 400);
    EXPECT_EQ(MemberDepartureFrame::place({250, 350}, offScreen, std::nullopt),
              Rect(-5000, 7050, 250, 350));
}
