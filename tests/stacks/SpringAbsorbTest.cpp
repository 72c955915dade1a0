/*
 * Checks how the Spring's member order, pins and bubbles change when a stack takes over some of
 * its members. Tests write the members, pins and folded state straight into the Spring, call the
 * dock and read the bubbles back. The folded state matters to each result: folded, an unpinned
 * bubble hides at the anchor and a pinned one shows at its own place, while an unfolded column
 * puts its members on slots. Registering a stack can itself hand over a member's place, and it
 * also asks for a save, which a test must cancel before checking for one.
 */
#include "SpringColumnFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/dock/SpringDock.h"

#include <gtest/gtest.h>

// Notes and stacks absorbed into a stack on the real controller: the receiving stack's bubble
// takes the first absorbed member's place and its pin, a Spring left empty dissolves.

class SpringAbsorbTest : public SpringColumnFixture
{
protected:
    // Pending work is enough to show that a save was asked for, so the scheduler needn't run.
    bool saveScheduled() { return controller().persistence.stackPersistWork.isPending(); }
    // The stacks registered for a test asked for a save of their own.
    void forgetSave() { controller().persistence.stackPersistWork.cancel(); }
};

TEST_F(SpringAbsorbTest, TheStackTakesTheFirstAbsorbedPlaceAndWaitsInAFoldedAnchor)
{
    SpringController &spring = formSpring();
    const SpringMemberRef a = noteMember();
    const SpringMemberRef b = noteMember();
    const SpringMemberRef c = noteMember();
    const SpringMemberRef d = noteMember();
    const SpringMemberRef s = stackMember({700, 600});
    spring.setMembers({a, b, c, d});
    spring.isCollapsed = true;
    // Starting half faded shows that the takeover sets the bubble back to full alpha.
    bubbleOf(s).setAlpha(0.4);
    forgetSave();

    // From a, b, c, d the refs b and d go, and s enters where b stood: a, s, c. The place of d
    // simply closes.
    controller().springDock().replaceSpringMembersWithStack({b, d}, s);
    EXPECT_EQ(spring.members(), QList({a, s, c}));
    EXPECT_TRUE(spring.pinnedMembers.isEmpty());
    StackBubblePanel &stackBubble = bubbleOf(s);
    // The bubble stood at (700, 600). As an unpinned member of a folded Spring it moves to the
    // anchor and hides there.
    EXPECT_EQ(stackBubble.origin(), anchor->origin());
    EXPECT_FALSE(stackBubble.isVisible());
    EXPECT_DOUBLE_EQ(stackBubble.alpha(), 1);
    EXPECT_TRUE(spring.exists());
    EXPECT_TRUE(saveScheduled());
}

TEST_F(SpringAbsorbTest, AnAbsorbedPinInheritsOnlyWhenTheStackWasNoMember)
{
    const Point stackPlace(900, 500);
    SpringController &spring = formSpring();
    // Folded: a pinned stack still shows at its own place.
    spring.isCollapsed = true;
    // Both passes use the same Spring, so members and pins are set afresh each time.
    for (const bool stackAlreadyMember : {false, true}) {
        SCOPED_TRACE(stackAlreadyMember ? "already a member" : "new member");
        const SpringMemberRef a = noteMember();
        const SpringMemberRef pinned = noteMember({900, 300});
        const SpringMemberRef s = stackMember(stackPlace);
        spring.setMembers(stackAlreadyMember ? QList{s, a, pinned} : QList{a, pinned});
        spring.pinnedMembers = {pinned};

        // As a newcomer, s turns {a, pinned} into {a, s} and takes over the pin. As a member
        // already, it keeps its place and its own unpinned state, so {s, a, pinned} becomes {s, a}
        // and the pin is gone.
        controller().springDock().replaceSpringMembersWithStack({pinned}, s);
        if (stackAlreadyMember) {
            EXPECT_EQ(spring.members(), QList({s, a}));
            EXPECT_TRUE(spring.pinnedMembers.isEmpty());
            EXPECT_FALSE(bubbleOf(s).isVisible());
        } else {
            EXPECT_EQ(spring.members(), QList({a, s}));
            EXPECT_EQ(spring.pinnedMembers, QList{s});
            // Only the pin is inherited, not the position: the absorbed bubble stood at (900,
            // 300), and the stack stays at (900, 500).
            EXPECT_EQ(bubbleOf(s).origin(), stackPlace);
            EXPECT_TRUE(bubbleOf(s).isVisible());
            EXPECT_DOUBLE_EQ(bubbleOf(s).alpha(), 1);
        }
    }
}

TEST_F(SpringAbsorbTest, AnUnfoldedColumnClosesUpOnItsSlots)
{
    SpringController &spring = formSpring({1440 - 16 - 53.2, 16});
    const SpringMemberRef s = stackMember();
    const SpringMemberRef a = noteMember();
    const SpringMemberRef b = noteMember();
    const SpringMemberRef c = noteMember();
    spring.setMembers({s, a, b, c});
    // Puts the bubbles on their slots first. The check on slot 3 makes sure that c really has to
    // travel to reach slot 1.
    controller().springDock().relayoutSpring();
    const SpringDockLayout layout = springLayout();
    ASSERT_EQ(bubbleOf(c).origin(), layout.slotOrigin(3));

    controller().springDock().replaceSpringMembersWithStack({a, b}, s);
    EXPECT_EQ(spring.members(), QList({s, c}));
    // The slots are those read before the takeover, so the column closes up without shifting as a
    // whole.
    EXPECT_EQ(bubbleOf(s).origin(), layout.slotOrigin(0));
    EXPECT_EQ(bubbleOf(c).origin(), layout.slotOrigin(1));
    EXPECT_TRUE(bubbleOf(c).isVisible());
}

TEST_F(SpringAbsorbTest, AStackWithoutABubbleLetsTheAbsorbedLeaveAndAnEmptySpringDissolves)
{
    SpringController &spring = formSpring();
    const SpringMemberRef only = noteMember();
    const SpringMemberRef stranger = noteMember();
    // This stack is registered but has no bubble, so it can't stand in for a member.
    NoteStack *expanded = registeredStack({QUuid::createUuid(), QUuid::createUuid()});
    const SpringMemberRef s = SpringMemberRef::stack(*expanded);
    spring.setMembers({only});
    forgetSave();
    // Compared after the first call to show that refs outside the Spring leave even this counter
    // alone.
    const quint64 generation = spring.motionGeneration;

    // Refs that are no member change nothing.
    controller().springDock().replaceSpringMembersWithStack({stranger}, s);
    EXPECT_EQ(spring.members(), QList{only});
    EXPECT_EQ(spring.motionGeneration, generation);
    EXPECT_FALSE(saveScheduled());

    // The absorbed member leaves with nothing put in its place. That empties the list, and an
    // empty Spring doesn't stay.
    controller().springDock().replaceSpringMembersWithStack({only}, s);
    EXPECT_TRUE(spring.members().isEmpty());
    EXPECT_FALSE(spring.exists());
}

TEST_F(SpringAbsorbTest, ANoteJoiningAStackHandsItsPlaceAndPinToTheStacksNewBubble)
{
    SpringController &spring = formSpring();
    const SpringMemberRef joining = noteMember({900, 300});
    const SpringMemberRef staying = noteMember();
    spring.setMembers({joining, staying});
    spring.pinnedMembers = {joining};
    spring.isCollapsed = true;

    // No dock call is made here: registering a stack that holds a Spring member is what hands over
    // the place and the pin. The members must therefore be set before this line.
    NoteStack *stack = registeredStack({joining.id(), QUuid::createUuid()});
    const SpringMemberRef s = SpringMemberRef::stack(*stack);
    EXPECT_EQ(spring.members(), QList({s, staying}));
    EXPECT_EQ(spring.pinnedMembers, QList{s});
    EXPECT_NE(stack->bubblePanel, nullptr) << "made where the note's bubble stood";
    EXPECT_EQ(stack->bubbleOrigin, Point(900, 300));
    // The note's bubble leaves the registry once the stack's bubble stands in its place.
    EXPECT_FALSE(controller().bubbles.noteBubblePanels.contains(joining.id()));

    // A note that is no Spring member gives its stack no bubble.
    const QUuid loose = QUuid::createUuid();
    // The note does have a bubble; what it lacks is membership in the Spring.
    noteBubble({700, 200}, loose);
    NoteStack *other = registeredStack({loose, QUuid::createUuid()});
    EXPECT_EQ(other->bubblePanel, nullptr);
    EXPECT_EQ(spring.members(), QList({s, staying}));
}

TEST_F(SpringAbsorbTest, APinnedMemberShowsAtTheOriginGivenOrWhereItStands)
{
    SpringController &spring = formSpring();
    const SpringMemberRef kept = noteMember({900, 300});
    const SpringMemberRef moved = stackMember({900, 400});
    const SpringMemberRef stranger = noteMember();
    spring.setMembers({kept, moved});
    spring.isCollapsed = true;
    // Both bubbles are taken off screen first, so their being visible later comes from the
    // pinning.
    for (const SpringMemberRef &member : {kept, moved})
        bubbleOf(member).orderOut();

    // With the last argument true the bubble stays where it stands, and (100, 100) is ignored.
    // With false it goes to the origin given.
    controller().springDock().pinSpringMember(kept, {100, 100}, true);
    controller().springDock().pinSpringMember(moved, {600, 200}, false);
    controller().springDock().pinSpringMember(stranger, {600, 300}, false);
    EXPECT_EQ(spring.pinnedMembers, QList({kept, moved}));
    EXPECT_EQ(bubbleOf(kept).origin(), Point(900, 300));
    // The new origin is also remembered as the stack's own place, not just applied to the bubble.
    EXPECT_EQ(remembered(moved), Point(600, 200));
    EXPECT_EQ(bubbleOf(moved).origin(), Point(600, 200));
    for (const SpringMemberRef &member : {kept, moved})
        EXPECT_TRUE(bubbleOf(member).isVisible());
    EXPECT_EQ(remembered(stranger), Point(700, 500)) << "no member, nothing changes";
}
