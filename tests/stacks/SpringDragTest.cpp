/*
 * Drives the Spring's drag the way the anchor's view does and follows it from the proposed place
 * to the settled column. Each step sets the anchor's origin and reports the previous one; the
 * column then jumps along or trails on a ticker, and the release may snap the anchor and later
 * settles what still trails. Remembered homes move with the anchor at once while the panels may
 * lag, so many tests check both. The scheduler drives the trail, whereas a gliding anchor needs
 * the event loop.
 */
#include "../widgets/BubbleMouse.h"
#include "SpringAnchorFixture.h"
#include "SpringColumnFixture.h"
#include "model/preferences/AppPreferences.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/drag/DisplayLinkProxy.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "store/NoteStore.h"

#include <gtest/gtest.h>

// Dragging the Spring by its anchor on the real controller: where the anchor may go, the
// folded column carried along, the unfolded one trailing on the frame ticker, the snap at the
// release and the settle after it. The screen is 1440 x 900 with nothing taken off it.

namespace {

// The anchor's extent on both axes. An origin is its lower left corner, so the right resting place
// is x 1440 - 9 - 53.2 = 1377.8.
constexpr double footprint = 53.2;
// The anchor's resting corners while the Spring does not reveal on hover: 9 in from the frame.
constexpr Point leftCorner{9, 9};
constexpr Point rightCorner{1440 - 9 - footprint, 9};

void expectNear(Point actual, Point expected)
{
    // The places are sums with fractions such as 53.2, which binary floating point does not hold
    // exactly, hence the tolerance.
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

} // namespace

class SpringDragTest : public SpringColumnFixture
{
protected:
    // An unfolded Spring at `at` of `count` note members standing away from their slots.
    SpringController &unfoldedSpring(Point at, int count)
    {
        // The members start at (700, 100), (700, 170) and so on. That is far from the column, so a
        // test can see whether they were put into their slots or carried from where they stood.
        SpringController &spring = formSpring(at);
        QList<SpringMemberRef> members;
        for (int i = 0; i < count; ++i)
            members.append(noteMember({700, 100.0 + 70 * i}));
        spring.setMembers(members);
        return spring;
    }

    // The slot `index` of the column above an anchor at `anchor`.
    static Point slotAbove(Point anchor, int index)
    {
        // Slot 0 is already one whole step above the anchor, not at the anchor itself.
        return {anchor.x, anchor.y + step + index * step};
    }

    // The view moved the anchor to `to` and reports the step.
    void dragAnchorTo(Point to)
    {
        // The panel moves first and the old origin is handed over, so the step is the difference
        // between the two. Calling this with the present origin is a step of zero that still
        // begins the drag.
        const Point before = anchor->origin();
        anchor->setOrigin(to);
        controller().springReveal().dragSpring(before);
    }

    QList<SpringMemberRef> members() { return controller().springState().members(); }

    FanBubbleCorner storedSide() { return store->preferences().fanBubbleCorner; }

    // Counts requests, not writes, and the setup adds to it. Tests compare it with a value read
    // just before the action.
    qint64 saveRequests() { return controller().persistence.scheduledSaveRequests; }

    bool isTrailing()
    {
        // The ticker may not exist before the first trailing drag; no ticker counts as not
        // trailing.
        const SpringController &spring = controller().springState();
        return spring.dragTicker && spring.dragTicker->isRunning();
    }
};

TEST_F(SpringDragTest, TheAnchorJumpsOntoACornerWithinReachAndStaysInsideWithRoomForItsColumn)
{
    // While dragging, a corner catches the anchor at 25 points and no longer at 31. The first case
    // is 15 off in x and 20 in y, which makes a distance of 25.
    struct Case
    {
        const char *name;
        bool revealOnHover;
        bool collapsed;
        bool columnUserMoved;
        Point proposed;
        Point expected;
    };
    // A Spring that reveals on hover rests 10 in from the frame instead of 9, so its corner is
    // (1376.8, 10).
    const Point revealRightCorner{1440 - 10 - footprint, 10};
    const Case cases[] = {
        {"25 from the right corner", false, true, false, {rightCorner.x - 15, 29}, rightCorner},
        {"31 from the right corner",
         false,
         true,
         false,
         {rightCorner.x - 31, 9},
         {rightCorner.x - 31, 9}},
        {"25 from the left corner", false, true, false, {34, 9}, leftCorner},
        {"past the left edge", false, true, false, {-50, 400}, {9, 400}},
        {"past the right edge", false, true, false, {1500, 400}, {1440 - footprint - 9, 400}},
        {"below the bottom", false, true, false, {300, 2}, {300, 8}},
        {"folded, at the top", false, true, false, {300, 880}, {300, 900 - 8 - footprint}},
        {"revealing, 25 from its corner",
         true,
         true,
         false,
         {revealRightCorner.x - 20, 25},
         revealRightCorner},
        {"revealing, past the left edge", true, true, false, {-50, 400}, {10, 400}},
        // Six slots and the anchor fit under the top margin.
        {"unfolded, towards the top",
         false,
         false,
         false,
         {300, 700},
         {300, 900 - 8 - 6 * step - footprint}},
        {"unfolded, in the top band", false, false, false, {300, 750}, {300, 750}},
        {"unfolded by hand", false, false, true, {300, 700}, {300, 700}},
    };
    SpringController &spring = unfoldedSpring({400, 100}, 6);
    // One Spring with six members serves all the cases. Only its flags change, and the function is
    // asked for a place without the anchor being dragged there. Folded, the top limit is 900 - 8 -
    // 53.2 = 838.8; unfolded, six steps more are taken off, unless the column was placed by hand.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        spring.revealOnHover = c.revealOnHover;
        spring.isCollapsed = c.collapsed;
        spring.columnUserMoved = c.columnUserMoved;
        expectNear(controller().springReveal().clampSpringAnchor(c.proposed), c.expected);
    }

    // Without a Spring the proposal stands.
    spring.panel = nullptr;
    EXPECT_EQ(controller().springReveal().clampSpringAnchor({-50, 2}), Point(-50, 2));
}

// The display under the proposed place sets the limits, not the one the Spring stands on. (1460,
// 20) lies 11 points from the right display's left corner on each axis, within reach, so it lands
// on (1449, 9).
TEST_F(SpringDragTest, DraggedOntoAnotherDisplayTheAnchorMeetsThatDisplaysEdgesAndCorners)
{
    const ScreenInfo left{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 900), QStringLiteral("left")};
    const ScreenInfo right{Rect(1440, 0, 1920, 1080), Rect(1440, 0, 1920, 1080),
                           QStringLiteral("right")};
    changeScreens({left, right});
    SpringController &spring = formSpring({400, 100});
    spring.isCollapsed = true;

    expectNear(controller().springReveal().clampSpringAnchor({1440 + 20, 20}), {1440 + 9, 9});
    // Here the far edges count: x 3360 - 53.2 - 9 = 3297.8 and y 1080 - 8 - 53.2 = 1018.8.
    expectNear(controller().springReveal().clampSpringAnchor({3320, 1020}),
               {3360 - footprint - 9, 1080 - 8 - footprint});
    // Off both, the Spring's own display keeps it.
    expectNear(controller().springReveal().clampSpringAnchor({-300, 400}), {9, 400});
}

// Folded, two things move differently: the panels all go to the anchor's origin, while the
// remembered homes keep their distance from it, so that unfolding finds the arrangement intact.
TEST_F(SpringDragTest, AFoldedSpringCarriesItsBubblesAndArrangedHomesBehindTheAnchor)
{
    SpringController &spring = formSpring({400, 300});
    const SpringMemberRef note = noteMember({500, 500});
    const SpringMemberRef other = noteMember({500, 600});
    spring.setMembers({note, other});
    spring.includesFan = true;
    spring.isCollapsed = true;
    spring.membersArranged = true;
    spring.fanArrangedOrigin = Point(450, 450);
    controller().bubbles.displacedBubbleHomes.insert(anchor.data(), {30, 30});

    // Two steps check that the moves add up: (100, 50) and (20, 10) make (120, 60), which takes
    // the first home from (500, 500) to (620, 560) and the fan's from (450, 450) to (570, 510).
    dragAnchorTo({500, 350});
    dragAnchorTo({520, 360});

    EXPECT_EQ(remembered(note), Point(620, 560));
    EXPECT_EQ(remembered(other), Point(620, 660));
    EXPECT_EQ(spring.fanArrangedOrigin, Point(570, 510));
    for (const Point origin : {fan->origin(), bubbleOf(note).origin(), bubbleOf(other).origin()})
        EXPECT_EQ(origin, Point(520, 360));
    EXPECT_FALSE(fan->isVisible());
    EXPECT_FALSE(bubbleOf(note).isVisible());
    EXPECT_FALSE(isTrailing());

    // Far from corners and edges the release leaves it there; its place is saved.
    const qint64 saves = saveRequests();
    // The release also ends the drag's bookkeeping: the last anchor place is cleared, and the
    // anchor's entry among the displaced homes is gone, so neither can affect the next drag.
    controller().springReveal().endSpringDrag();
    EXPECT_EQ(anchor->origin(), Point(520, 360));
    EXPECT_FALSE(spring.dragLastAnchor);
    EXPECT_FALSE(controller().bubbles.displacedBubbleHomes.contains(anchor.data()));
    EXPECT_EQ(saveRequests(), saves + 1);
}

TEST_F(SpringDragTest, ALoneBubbleTrailsNinetyPercentOfItsWayPerSixtiethOfASecond)
{
    reduceMotion = false;
    unfoldedSpring({16, 16}, 1);
    const SpringMemberRef member = members().constFirst();

    // The first step puts the column at rest; the anchor then moves on and the ticker follows.
    dragAnchorTo({16, 16});
    EXPECT_EQ(bubbleOf(member).origin(), slotAbove({16, 16}, 0));
    ASSERT_TRUE(isTrailing());
    // This step alone does not move the bubble; it only gives the trail a new goal, which the next
    // frame of the ticker works towards.
    dragAnchorTo({216, 116});
    EXPECT_EQ(bubbleOf(member).origin(), slotAbove({16, 16}, 0));

    // One frame covers 0.9 of the 200 points in x and of the 100 in y, so the bubble is at x 16 +
    // 180 = 196.
    scheduler.advanceSeconds(1.0 / 60);
    const Point from = slotAbove({16, 16}, 0);
    const Point to = slotAbove({216, 116}, 0);
    expectNear(bubbleOf(member).origin(),
               {from.x + 0.9 * (to.x - from.x), from.y + 0.9 * (to.y - from.y)});
    // The home is already at the goal while the panel still trails, so a save taken during the
    // drag has the place the bubble is going to.
    EXPECT_EQ(remembered(member), to);
}

// What remains shrinks by a fixed factor per sixtieth of a second, and a thirtieth applies it
// twice. The first of five leaves 0.1 * 0.1 = 0.01 and the last 0.5 * 0.5 = 0.25, so bubbles
// nearer the anchor follow more closely whatever the frame rate.
TEST_F(SpringDragTest, AtThirtyFramesASecondTheFirstOfFiveCovers99PercentAndTheLast75)
{
    unfoldedSpring({16, 16}, 5);
    const QList<SpringMemberRef> column = members();
    // Every bubble starts exactly 100 points to the right of its slot, so the distance covered
    // divided by 100 is the share.
    for (int i = 0; i < 5; ++i)
        bubbleOf(column.at(i)).setOrigin({slot(i).x + 100, slot(i).y});

    controller().springReveal().springTrailStep(1.0 / 30);

    const double covered[] = {0.99, 0.96, 0.91, 0.84, 0.75};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR((slot(i).x + 100 - bubbleOf(column.at(i)).origin().x) / 100, covered[i], 1e-9);
        EXPECT_EQ(bubbleOf(column.at(i)).origin().y, slot(i).y);
    }
}

TEST_F(SpringDragTest, AFrameCountsForItsGapHeldBetween240And15ASecond)
{
    // With no previous frame, given as 0, a sixtieth is assumed. A gap of a whole second counts as
    // 1/15, so a stall does not make the bubbles leap, and one of a millisecond counts as 1/240.
    const struct
    {
        double previous, timestamp, step;
    } cases[] = {
        {0, 5, 1.0 / 60},
        {5, 5 + 1.0 / 60, 1.0 / 60},
        {5, 6, 1.0 / 15},
        {5, 5.001, 1.0 / 240},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(DisplayLinkProxy::frameStep(c.previous, c.timestamp), c.step, 1e-12)
            << c.previous << " " << c.timestamp;
}

TEST_F(SpringDragTest, AfterTheReleaseTheTrailRunsUntilEveryBubbleHasArrivedThenSettles)
{
    reduceMotion = false;
    SpringController &spring = unfoldedSpring({400, 100}, 3);
    dragAnchorTo({400, 100});
    dragAnchorTo({450, 150});

    const qint64 saves = saveRequests();
    // The release does not stop the ticker. It marks the trail as settling and schedules a
    // fallback, and whichever comes first, arrival or fallback, ends the drag.
    controller().springReveal().endSpringDrag();
    EXPECT_TRUE(spring.dragTrailSettling);
    EXPECT_TRUE(spring.dragSettleWork.isPending());
    ASSERT_TRUE(isTrailing());

    // A new drag within the delay takes the settle back and goes on trailing.
    dragAnchorTo({500, 200});
    EXPECT_FALSE(spring.dragTrailSettling);
    EXPECT_FALSE(spring.dragSettleWork.isPending());
    EXPECT_TRUE(isTrailing());
    controller().springReveal().endSpringDrag();

    // At most 60 frames, one second, are allowed. The fallback comes only after more than 1.4 s,
    // so a trail that stops in this loop has stopped because the bubbles arrived.
    for (int frame = 0; frame < 60 && isTrailing(); ++frame)
        scheduler.advanceSeconds(1.0 / 60);
    EXPECT_FALSE(isTrailing());
    EXPECT_FALSE(spring.dragTrailSettling);
    EXPECT_FALSE(spring.dragSettleWork.isPending());
    EXPECT_FALSE(spring.dragLastAnchor);
    for (int i = 0; i < 3; ++i) {
        // A trail that always covers a share of the rest would only come near the slot, so exact
        // equality shows that the settling puts each bubble right on it.
        EXPECT_EQ(bubbleOf(members().at(i)).origin(), slotAbove({500, 200}, i)) << i;
        EXPECT_EQ(remembered(members().at(i)), slotAbove({500, 200}, i)) << i;
    }
    EXPECT_GT(saveRequests(), saves);
}

TEST_F(SpringDragTest, AColumnPlacedByHandMovesRigidlyAndTheFallbackEndsItsTrail)
{
    reduceMotion = false;
    SpringController &spring = unfoldedSpring({400, 100}, 2);
    // With this mark the column keeps its shape: each bubble is carried by the anchor's own step
    // and is not drawn towards a slot.
    spring.columnUserMoved = true;
    spring.membersArranged = true;
    dragAnchorTo({400, 100});
    const Point first = bubbleOf(members().at(0)).origin();
    dragAnchorTo({430, 140});
    scheduler.advanceSeconds(1.0 / 60);
    // The whole step of (30, 40) is made in a single frame, without the lag of 0.9 that an
    // arranged column shows.
    EXPECT_EQ(bubbleOf(members().at(0)).origin(), Point(first.x + 30, first.y + 40));
    EXPECT_EQ(remembered(members().at(0)), Point(first.x + 30, first.y + 40));

    controller().springReveal().endSpringDrag();
    // A column carried by hand does not end its trail by arriving, so only the fallback does. The
    // two checks place it between 1.4 s and 1.6 s after the release.
    scheduler.advanceSeconds(1.4);
    EXPECT_TRUE(isTrailing());
    scheduler.advanceSeconds(0.2);
    EXPECT_FALSE(isTrailing());
    EXPECT_FALSE(spring.dragTrailSettling);
    EXPECT_FALSE(spring.dragLastAnchor);
    // Placed by hand, the column stays where it was carried.
    EXPECT_EQ(bubbleOf(members().at(0)).origin(), Point(first.x + 30, first.y + 40));
}

TEST_F(SpringDragTest, UnderReduceMotionTheColumnJumpsWithTheAnchorAndTheReleaseSettlesAtOnce)
{
    for (const bool byHand : {false, true}) {
        SCOPED_TRACE(byHand);
        SpringController &spring = unfoldedSpring({400, 100}, 2);
        spring.columnUserMoved = byHand;
        spring.membersArranged = byHand;
        // This step of zero puts a column that follows its slots into them, while one placed by
        // hand stays at (700, 100) and (700, 170).
        dragAnchorTo({400, 100});
        const Point first = bubbleOf(members().at(0)).origin();
        dragAnchorTo({430, 140});
        EXPECT_FALSE(isTrailing());
        EXPECT_EQ(bubbleOf(members().at(0)).origin(),
                  byHand ? Point(first.x + 30, first.y + 40) : slotAbove({430, 140}, 0));

        controller().springReveal().endSpringDrag();
        EXPECT_FALSE(spring.dragTrailSettling);
        EXPECT_FALSE(spring.dragLastAnchor);
        // The second member is checked after the release: by hand it went from (700, 170) to (730,
        // 210), otherwise it stands in slot 1 of the moved anchor.
        EXPECT_EQ(bubbleOf(members().at(1)).origin(),
                  byHand ? Point(700 + 30, 170 + 40) : slotAbove({430, 140}, 1));
        // The second round forms a Spring of its own, so the anchor and bubbles of the first are
        // removed.
        delete anchor.data();
        deleteBubblePanels();
    }
}

// The release reaches further than the drag does: corners catch at 40 and 44 points here. Those
// are measured from the resting corner, but the edge distances from the frame, so an anchor at x
// 30 is 30 from the left edge and only 21 from its resting x of 9.
TEST_F(SpringDragTest, TheReleaseSnapsToACornerOrASideEdgeWithinReachAndTakesItsSide)
{
    struct Case
    {
        const char *name;
        Point drop;
        // Empty when nothing is in reach; the anchor must then stay where it was dropped, the
        // stored side must not change and no save may be asked for.
        std::optional<Point> snapped;
        FanBubbleCorner side;
    };
    const double right = 1440 - 9 - footprint;
    const Case cases[] = {
        {"40 from the right corner",
         {rightCorner.x - 40, 9},
         rightCorner,
         FanBubbleCorner::BottomRight},
        {"44 from the left corner", {9, 53}, leftCorner, FanBubbleCorner::BottomLeft},
        {"30 from the left edge", {30, 300}, Point(9, 300), FanBubbleCorner::BottomLeft},
        {"30 from the right edge",
         {1440 - footprint - 30, 300},
         Point(right, 300),
         FanBubbleCorner::BottomRight},
        {"on the right edge, its top 40 below the top",
         {1440 - footprint - 20, 900 - footprint - 40},
         Point(right, 900 - 8 - footprint),
         FanBubbleCorner::BottomRight},
        {"40 from the left edge", {40, 400}, std::nullopt, FanBubbleCorner::BottomLeft},
        {"in the open", {600, 400}, std::nullopt, FanBubbleCorner::BottomLeft},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SpringController &spring = formSpring(c.drop);
        spring.isCollapsed = true;
        spring.membersArranged = true;
        spring.fanArrangedOrigin = Point(100, 100);
        // The side is reset to the left before the counter is connected, so only changes made by
        // the snap are counted. A snap to the left must announce none, because the side is already
        // stored.
        AppPreferences preferences = store->preferences();
        preferences.fanBubbleCorner = FanBubbleCorner::BottomLeft;
        store->setPreferences(preferences);
        int preferenceChanges = 0;
        const QMetaObject::Connection counting =
            QObject::connect(store.get(), &NoteStore::preferencesChanged, desktop.get(),
                             [&preferenceChanges] { ++preferenceChanges; });
        const qint64 saves = saveRequests();

        controller().springReveal().snapSpringAfterDrag();
        QObject::disconnect(counting);

        expectNear(anchor->origin(), c.snapped.value_or(c.drop));
        EXPECT_EQ(storedSide(), c.side);
        EXPECT_EQ(preferenceChanges, c.side == FanBubbleCorner::BottomRight ? 1 : 0);
        EXPECT_EQ(saveRequests(), saves + (c.snapped ? 1 : 0));
        // Only at the top edge does the arrangement go.
        const bool atTop = c.snapped && c.snapped->y > 800;
        EXPECT_EQ(spring.membersArranged, !atTop);
        EXPECT_EQ(spring.fanArrangedOrigin.has_value(), !atTop);
        // The next case forms its Spring at another drop point and makes a new anchor.
        delete anchor.data();
    }
}

TEST_F(SpringDragTest, ASpringThatRevealsOnHoverSnapsAtOnceAndAnotherOneGlidesThere)
{
    reduceMotion = false;
    // Dropped 30 off its corner in both directions, about 42 points away. Even with motion allowed
    // it must be there when the call returns, with no glide goal left behind.
    SpringController &revealing = formSpring({1440 - 10 - footprint - 30, 40});
    revealing.isCollapsed = true;
    revealing.revealOnHover = true;
    controller().springReveal().snapSpringAfterDrag();
    EXPECT_EQ(anchor->origin(), Point(1440 - 10 - footprint, 10));
    EXPECT_FALSE(revealing.dragSnapAnchor);
    delete anchor.data();

    SpringController &shown = unfoldedSpring({rightCorner.x - 40, 9}, 2);
    // Both flags were set the other way for the first Spring and are turned back for this one.
    shown.revealOnHover = false;
    shown.isCollapsed = false;
    controller().springReveal().endSpringDrag();
    // The goal is recorded and the side stored as soon as the glide begins, before the anchor has
    // arrived.
    EXPECT_EQ(shown.dragSnapAnchor, rightCorner);
    EXPECT_EQ(storedSide(), FanBubbleCorner::BottomRight);
    // The glide runs on the event loop and not on the test's scheduler, so events are processed
    // until the anchor is there. The homes must then be the slots above the corner, not above the
    // drop point.
    ASSERT_TRUE(processEventsUntil([this] { return anchor->origin() == rightCorner; }));
    EXPECT_EQ(remembered(members().at(1)), slotAbove(rightCorner, 1));
}

using SpringAnchorDragTest = SpringAnchorFixture;

// Goes through real mouse events on the anchor's view, so the clamping during the drag, the
// carrying of the folded column and the snap at the release are tested as one chain.
TEST_F(SpringAnchorDragTest, TheFormedAnchorDraggedNearTheRightCornerLandsThereAndTakesThatSide)
{
    const SpringMemberRef member = noteMember();
    FanBubblePanel &anchor = formSpring({member}, leftCorner);
    ASSERT_TRUE(spring().isCollapsed);
    // The left side has to be stored beforehand, or finding the right side at the end would prove
    // nothing.
    ASSERT_EQ(store->preferences().fanBubbleCorner, FanBubbleCorner::BottomLeft);
    BubbleMouse<FanBubbleView> mouse(anchor.bubbleView());

    mouse.press({27, 40});
    // From (9, 9) this leads to x 609, out of reach of any corner, so the anchor follows the
    // pointer exactly and the hidden bubble goes with it.
    mouse.moveBy(600, 0);
    EXPECT_EQ(anchor.origin(), Point(609, 9));
    EXPECT_EQ(bubbleOf(member).origin(), Point(609, 9));
    // 13.8 points short of the corner: onto it.
    mouse.moveBy(755, 0);
    expectNear(anchor.origin(), rightCorner);
    mouse.release();

    // The corner was already taken during the drag, so the release must not move the anchor again;
    // what it adds is the stored side and the end of the drag.
    expectNear(anchor.origin(), rightCorner);
    expectNear(bubbleOf(member).origin(), rightCorner);
    EXPECT_FALSE(bubbleOf(member).isVisible());
    EXPECT_EQ(store->preferences().fanBubbleCorner, FanBubbleCorner::BottomRight);
    EXPECT_FALSE(spring().dragLastAnchor);
}
