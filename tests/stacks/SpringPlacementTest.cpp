/*
 * Feeds positions of one bubble to updateSpringBubblePlacement and checks the column around it. A
 * suitable position starts a bubblePlacementDrag, later ones change its insertionIndex, and
 * cancelling or moving a different bubble ends it. The call returns true while the bubble holds a
 * gap in the column; false leaves the move to the caller, which can happen with the drag still
 * alive. Ticks go to a recorder that is shared for the length of a test.
 */
#include "SpringColumnFixture.h"
#include "TestSupport.h"
#include "platform/input/HapticFeedback.h"
#include "stacks/StackController.h"
#include "stacks/spring/dock/SpringDock.h"

#include <gtest/gtest.h>

// A bubble dragged near the Spring on the real controller: the gap it opens and the ticks as
// it moves, when a drag begins at all, the snap onto the free end slot and putting the column
// back.
class SpringPlacementTest : public SpringColumnFixture
{
protected:
    // Keeps the patterns in the order they came, so a test can tell a missing tick from a doubled
    // one.
    class RecordingHaptics final : public HapticFeedback
    {
    public:
        void perform(Pattern pattern) override { patterns.append(pattern); }
        QList<Pattern> patterns;
    };

    void SetUp() override
    {
        SpringColumnFixture::SetUp();
        HapticFeedback::setShared(&haptics);
    }

    void TearDown() override
    {
        // Unset before the base teardown, because the recorder is a member of the test object and
        // the shared pointer must not outlive it.
        HapticFeedback::setShared(nullptr);
        SpringColumnFixture::TearDown();
    }

    static Point offset(Point point, double dx, double dy) { return {point.x + dx, point.y + dy}; }

    // Gives the origins in the order of the list passed in, so an open gap shows up as a skipped
    // slot.
    QList<Point> originsOf(const QList<SpringMemberRef> &members)
    {
        QList<Point> origins;
        for (const SpringMemberRef &member : members)
            origins.append(bubbleOf(member).origin());
        return origins;
    }

    RecordingHaptics haptics;
};

// A pinned member is dragged into a column of three. Over slot 1 the others stand in slots 0, 2
// and 3; over slot 3 they are back in 0, 1 and 2, with the gap behind them. Opening and closing
// the gap are silent, while the changes from 1 to 3 and from 3 to 0 tick once each.
TEST_F(SpringPlacementTest, TheGapOpensWithoutATickAndEachLaterChangeOfPlaceTicksOnce)
{
    SpringController &spring = formSpring();
    const SpringMemberRef a = noteMember(slot(0));
    const SpringMemberRef b = stackMember(slot(1));
    const SpringMemberRef c = noteMember(slot(2));
    const SpringMemberRef pinned = noteMember({700, 500});
    spring.setMembers({a, b, c, pinned});
    spring.pinnedMembers = {pinned};

    // Far from the column a pinned bubble begins nothing.
    EXPECT_FALSE(controller().springDock().updateSpringBubblePlacement(pinned, {700, 500}));
    EXPECT_FALSE(spring.bubblePlacementDrag);

    EXPECT_TRUE(
        controller().springDock().updateSpringBubblePlacement(pinned, offset(slot(1), 4, -3)));
    ASSERT_TRUE(controller().springDock().isPlacingSpringBubble(pinned));
    EXPECT_EQ(spring.bubblePlacementDrag->insertionIndex, 1);
    EXPECT_TRUE(spring.bubblePlacementDrag->beganAsMember);
    EXPECT_EQ(originsOf({a, b, c}), QList<Point>({slot(0), slot(2), slot(3)}));
    EXPECT_TRUE(haptics.patterns.isEmpty());

    // Within one slot's reach the column is not laid out again: a bubble moved aside stays.
    bubbleOf(a).setOrigin({300, 300});
    EXPECT_TRUE(
        controller().springDock().updateSpringBubblePlacement(pinned, offset(slot(1), -6, 8)));
    EXPECT_EQ(bubbleOf(a).origin(), Point(300, 300));
    EXPECT_TRUE(haptics.patterns.isEmpty());

    EXPECT_TRUE(controller().springDock().updateSpringBubblePlacement(pinned, slot(3)));
    EXPECT_EQ(spring.bubblePlacementDrag->insertionIndex, 3);
    // Index 3 lies past the last docked bubble. The new layout also brings the first one back from
    // {300, 300} to its slot.
    EXPECT_EQ(originsOf({a, b, c}), QList<Point>({slot(0), slot(1), slot(2)}));
    EXPECT_EQ(haptics.patterns, QList({HapticFeedback::Pattern::alignment}));
    EXPECT_TRUE(controller().springDock().updateSpringBubblePlacement(pinned, slot(0)));
    EXPECT_EQ(haptics.patterns.size(), 2);

    // Away from every slot the gap closes and the caller tracks drop targets again.
    EXPECT_FALSE(controller().springDock().updateSpringBubblePlacement(pinned, {700, 500}));
    ASSERT_TRUE(controller().springDock().isPlacingSpringBubble(pinned));
    // The drag outlives the gap: it is still this bubble's, but without an insertion index.
    EXPECT_FALSE(spring.bubblePlacementDrag->insertionIndex);
    EXPECT_EQ(originsOf({a, b, c}), QList<Point>({slot(0), slot(1), slot(2)}));
    EXPECT_EQ(haptics.patterns.size(), 2);
}

// A docked bubble can be dragged in two ways: near the column it belongs to the live reorder, away
// from it a placement drag takes over. The call that starts the drag returns false here, so
// whether one is running has to be read from the Spring and not from the result.
TEST_F(SpringPlacementTest, ADockedBubbleOfAPlainColumnBeginsOnlyOutsideTheCatchZone)
{
    SpringController &spring = formSpring();
    const SpringMemberRef a = noteMember(slot(0));
    const SpringMemberRef b = noteMember(slot(1));
    const SpringMemberRef c = stackMember(slot(2));
    spring.setMembers({a, b, c});
    // Set by hand to look like a reorder under way. It must last while the bubble is in the catch
    // zone and go when the placement drag starts.
    spring.reorderSnapshot = QList({b, a, c});

    // Inside the catch zone the drag is the live reorder's.
    EXPECT_FALSE(controller().springDock().updateSpringBubblePlacement(a, offset(slot(1), 3, 3)));
    EXPECT_FALSE(spring.bubblePlacementDrag);
    EXPECT_TRUE(spring.reorderSnapshot);

    // Out of it the neighbours close the gap at once, and drop targets still highlight.
    EXPECT_FALSE(controller().springDock().updateSpringBubblePlacement(a, {400, 400}));
    ASSERT_TRUE(controller().springDock().isPlacingSpringBubble(a));
    EXPECT_FALSE(spring.bubblePlacementDrag->insertionIndex);
    EXPECT_EQ(spring.bubblePlacementDrag->column, QList({b, c}));
    EXPECT_FALSE(spring.reorderSnapshot);
    EXPECT_EQ(originsOf({b, c}), QList<Point>({slot(0), slot(1)}));
    EXPECT_TRUE(haptics.patterns.isEmpty());

    // Another bubble's move ends the drag.
    EXPECT_FALSE(controller().springDock().updateSpringBubblePlacement(b, {500, 500}));
    // By the rule just shown for the first bubble, this one is far enough out to begin a drag too,
    // but the call that ends the old drag starts no new one.
    EXPECT_FALSE(spring.bubblePlacementDrag);
}

// Ten members fill a Spring, so a bubble that is not a member gets neither a gap nor a drag at
// slot 10. With the first member dropped nine are left, and the free end slot is slot 9.
TEST_F(SpringPlacementTest, AFullSpringTakesNoBubbleFromOutside)
{
    SpringController &spring = formSpring();
    QList<SpringMemberRef> members;
    for (int i = 0; i < 10; ++i)
        members.append(noteMember(slot(i)));
    spring.setMembers(members);
    const SpringMemberRef free = noteMember({600, 400});

    EXPECT_FALSE(controller().springDock().updateSpringBubblePlacement(free, slot(10)));
    EXPECT_FALSE(spring.bubblePlacementDrag);
    EXPECT_EQ(originsOf(members).constLast(), slot(9));

    // With room left the same move opens the end slot.
    spring.setMembers(members.mid(1));
    EXPECT_TRUE(controller().springDock().updateSpringBubblePlacement(free, slot(9)));
    ASSERT_TRUE(controller().springDock().isPlacingSpringBubble(free));
    EXPECT_FALSE(spring.bubblePlacementDrag->beganAsMember);
}

// The snap distance is measured in a straight line: 15.7 on both axes is about 22.2 away and
// snaps, 16 on both is about 22.6 and does not. Along one axis the limit falls between 22.3 and
// 22.4. Near slot 1 a gap opens but nothing snaps, as that is not the end.
TEST_F(SpringPlacementTest, TheBubbleSnapsOntoTheFreeEndSlotOnlyWhenClose)
{
    SpringController &spring = formSpring();
    const SpringMemberRef a = noteMember(slot(0));
    const SpringMemberRef b = noteMember(slot(1));
    spring.setMembers({a, b});
    const SpringMemberRef free = noteMember({600, 400});

    struct Case
    {
        Point origin;
        std::optional<Point> snap;
    };
    const Case cases[] = {
        {offset(slot(2), 15.7, 15.7), slot(2)},
        {offset(slot(2), 0, -22.3), slot(2)},
        {offset(slot(2), 0, 22.4), std::nullopt},
        {offset(slot(2), 16, 16), std::nullopt},
        {offset(slot(1), 2, 2), std::nullopt},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(controller().springDock().updateSpringBubblePlacement(free, c.origin));
        EXPECT_EQ(controller().springDock().springPlacementEndSnap(free, c.origin), c.snap)
            << c.origin.x << ", " << c.origin.y;
    }
    // This member is not the bubble being placed, so even the exact end slot gives it no snap.
    EXPECT_FALSE(controller().springDock().springPlacementEndSnap(a, slot(2)));

    // With the fan bubble leading, the end slot is one further on.
    spring.includesFan = true;
    // Slot 0 now belongs to the fan bubble and the two members count from slot 1, so slot 3 is the
    // first free one.
    ASSERT_TRUE(controller().springDock().updateSpringBubblePlacement(free, slot(3)));
    EXPECT_EQ(controller().springDock().springPlacementEndSnap(free, offset(slot(3), 3, 3)),
              slot(3));
}

// The homes lie a few points off the slots, so a return to them can be told from a return to the
// slots. Opening the gap first lays the bubbles exactly on slots 0, 2 and 3.
TEST_F(SpringPlacementTest, CancellingPutsEveryNeighbourBackWhereTheDragFoundIt)
{
    SpringController &spring = formSpring();
    const Point homeA = offset(slot(0), 3, 4);
    const Point homeB = offset(slot(1), -2, 5);
    const Point homeC = offset(slot(2), 4, -3);
    const SpringMemberRef a = noteMember(homeA);
    const SpringMemberRef b = stackMember(homeB);
    const SpringMemberRef c = noteMember(homeC);
    spring.setMembers({a, b, c});
    spring.membersArranged = true;
    const SpringMemberRef free = noteMember({600, 400});

    ASSERT_TRUE(controller().springDock().updateSpringBubblePlacement(free, slot(1)));
    EXPECT_EQ(originsOf({a, b, c}), QList<Point>({slot(0), slot(2), slot(3)}));

    // With motion allowed, the remembered origins are the homes as soon as the call returns, while
    // the panels are still on their way. Hence the wait further down.
    reduceMotion = false;
    controller().springDock().cancelSpringBubblePlacement();
    EXPECT_FALSE(spring.bubblePlacementDrag);
    EXPECT_EQ(remembered(a), homeA);
    EXPECT_EQ(remembered(b), homeB);
    EXPECT_EQ(remembered(c), homeC);
    // One slide of the whole column takes them there.
    EXPECT_NE(originsOf({a, b, c}), QList({homeA, homeB, homeC}));
    ASSERT_TRUE(processEventsUntil(
        [&] { return originsOf({a, b, c}) == QList({homeA, homeB, homeC}); }));
    EXPECT_EQ(bubbleOf(free).origin(), Point(600, 400));

    // A folded Spring records the homes but moves nothing.
    reduceMotion = true;
    // This drag starts from the homes the first cancel restored, so the same values are expected
    // again. Folding with the gap open leaves the second bubble's panel in slot 2, where the gap
    // had pushed it.
    ASSERT_TRUE(controller().springDock().updateSpringBubblePlacement(free, slot(1)));
    spring.isCollapsed = true;
    controller().springDock().cancelSpringBubblePlacement();
    EXPECT_EQ(remembered(b), homeB);
    EXPECT_EQ(bubbleOf(b).origin(), slot(2));
}
