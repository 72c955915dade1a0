#include "model/fan/FanPanelDragSession.h"
#include "model/fan/FanPanelFrame.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Slots at (0, -36), (190.8, -36) and (381.6, -36).
const ScreenInfo dragSessionLeft{{0, 0, 1440, 900}, {0, 0, 1440, 875}, u"A"_s};
// Slots from (1440, -36).
const ScreenInfo dragSessionRight{{1440, 0, 1440, 900}, {1440, 0, 1440, 875}, u"B"_s};

// A drag whose pointer position is the proposed origin itself.
FanPanelDragSession dragSessionAtOrigin()
{
    FanPanelDragSession session;
    session.destinationScreen = dragSessionLeft;
    return session;
}

// The pointer `distance` above the left display's slot 0; the other slots stay far.
Point aboveFlushLeft(double distance)
{
    return {0, -36 + distance};
}

} // namespace

TEST(FanPanelDragSessionTest, TheSlotsAreFlushLeftTheDefaultAndFlushRight)
{
    const std::array<Point, 3> slots = fanPanelSlots(dragSessionLeft);
    const Rect fan = FanPanelFrame::fanFrame(dragSessionLeft, 0);
    EXPECT_EQ(slots[0], (Point{0, fan.minY()}));
    EXPECT_EQ(slots[1], fan.origin);
    EXPECT_NEAR(slots[2].x, 1440 - 1058.4, 1e-9);
    EXPECT_EQ(slots[2].y, -36);
}

TEST(FanPanelDragSessionTest, APanelFollowsThePointerFromWhereItStood)
{
    FanPanelDragSession session;
    session.mouse = {500, 500};
    session.origin = {600, 300};
    session.destinationScreen = dragSessionLeft;
    const FanPanelDragSession::Step step = session.step({450, 540}, dragSessionLeft);
    EXPECT_EQ(step.origin, (Point{550, 340}));
    EXPECT_FALSE(step.snappedWithTap);
    EXPECT_EQ(session.snappedSlot, std::nullopt);
}

TEST(FanPanelDragSessionTest, ASlotCatchesHoldsReleasesAndRearms)
{
    FanPanelDragSession session = dragSessionAtOrigin();
    const Point flushLeft{0, -36};

    EXPECT_EQ(session.step(aboveFlushLeft(28), dragSessionLeft).origin, aboveFlushLeft(28));
    const FanPanelDragSession::Step caught = session.step(aboveFlushLeft(27.9), dragSessionLeft);
    EXPECT_EQ(caught.origin, flushLeft);
    EXPECT_TRUE(caught.snappedWithTap);
    EXPECT_EQ(session.snappedSlot, 0);

    const FanPanelDragSession::Step held = session.step(aboveFlushLeft(44), dragSessionLeft);
    EXPECT_EQ(held.origin, flushLeft);
    EXPECT_FALSE(held.snappedWithTap);

    EXPECT_EQ(session.step(aboveFlushLeft(44.1), dragSessionLeft).origin, aboveFlushLeft(44.1));
    EXPECT_EQ(session.snappedSlot, std::nullopt);
    EXPECT_TRUE(session.disarmedSlots.contains(0));
    // Back within reach, the slot it was pulled out of does not catch it...
    EXPECT_EQ(session.step(aboveFlushLeft(10), dragSessionLeft).origin, aboveFlushLeft(10));
    EXPECT_EQ(session.step(aboveFlushLeft(95.9), dragSessionLeft).origin, aboveFlushLeft(95.9));
    EXPECT_TRUE(session.disarmedSlots.contains(0));
    // ...until the panel was 96 points away.
    session.step(aboveFlushLeft(96), dragSessionLeft);
    EXPECT_TRUE(session.disarmedSlots.isEmpty());
    EXPECT_EQ(session.step(aboveFlushLeft(20), dragSessionLeft).origin, flushLeft);
}

TEST(FanPanelDragSessionTest, ASnapTooSmallToSeeGivesNoTap)
{
    FanPanelDragSession session = dragSessionAtOrigin();
    const FanPanelDragSession::Step step = session.step({190.8, -34}, dragSessionLeft);
    EXPECT_EQ(session.snappedSlot, 1);
    EXPECT_FALSE(step.snappedWithTap);
    // The slots are tried in order: between flush left and the default, the first within reach.
    FanPanelDragSession between = dragSessionAtOrigin();
    between.step({20, -36}, dragSessionLeft);
    EXPECT_EQ(between.snappedSlot, 0);
}

TEST(FanPanelDragSessionTest, CrossingToAnotherDisplayFreesEverySlotThere)
{
    FanPanelDragSession session = dragSessionAtOrigin();
    session.mouse = {10, 10};
    session.origin = {10, 10};
    session.step(aboveFlushLeft(10), dragSessionLeft);
    session.step(aboveFlushLeft(50), dragSessionLeft);
    ASSERT_TRUE(session.disarmedSlots.contains(0));

    const FanPanelDragSession::Step across = session.step({1445, -36}, dragSessionRight);
    EXPECT_EQ(across.origin, (Point{1440, -36}));
    EXPECT_TRUE(across.snappedWithTap);
    EXPECT_EQ(session.snappedSlot, 0);
    EXPECT_EQ(session.destinationScreen, dragSessionRight);
    // The press point and the panel's start stay those of the press.
    EXPECT_EQ(session.mouse, (Point{10, 10}));
    EXPECT_EQ(session.origin, (Point{10, 10}));
}
