/*
 * Takes members out of a Spring and checks what the removal touches: the member and pin lists, the
 * places of the bubbles left behind, the motion generation and the pending save. The tests write
 * the members straight into the Spring state and then call the dock's removeSpringMember().
 * Setting up can ask for a save too, so a test that checks for one calls forgetSave() after its
 * preparations and before the removal.
 */
#include "SpringColumnFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/dock/SpringDock.h"

#include <gtest/gtest.h>

// A member taken out of the Spring on the real controller: its bubble stays where it stands
// without the remove button, the pins and the column follow, a folded column stays folded.

class SpringMemberRemovalTest : public SpringColumnFixture
{
protected:
    // Looks at whether the save is waiting, not at what it writes, so it has to be asked before
    // the scheduler runs it.
    bool saveScheduled() { return controller().persistence.stackPersistWork.isPending(); }
    // The stacks registered for a test asked for a save of their own.
    void forgetSave() { controller().persistence.stackPersistWork.cancel(); }
};

TEST_F(SpringMemberRemovalTest, ARefThatIsNoMemberChangesNothing)
{
    SpringController &spring = controller().springState();
    const SpringMemberRef member = noteMember();
    const SpringMemberRef stranger = noteMember();
    spring.setMembers({member});
    forgetSave();
    // No Spring yet, then a Spring that does not hold the ref.
    for (const bool formed : {false, true}) {
        // The first round removes a true member while no Spring stands, the second a stranger from
        // a standing one. Both must leave the list, the motion and the save alone.
        SCOPED_TRACE(formed);
        if (formed)
            formSpring();
        const quint64 generation = spring.motionGeneration;
        controller().springDock().removeSpringMember(formed ? stranger : member);
        EXPECT_EQ(spring.members(), QList{member});
        EXPECT_EQ(spring.motionGeneration, generation);
        EXPECT_FALSE(saveScheduled());
    }
}

TEST_F(SpringMemberRemovalTest, TheBubbleStaysAPlainBubbleAndTheColumnClosesUp)
{
    // The anchor's x comes to 1440 − 16 − 53.2 = 1370.8. In this column the remove button sits at
    // x 35.7, clearly apart from the 0.5 it has on the bubble once taken out.
    SpringController &spring = formSpring({1440 - 16 - 53.2, 16});
    const SpringMemberRef first = noteMember();
    const SpringMemberRef pinnedA = noteMember({900, 300});
    const SpringMemberRef leaving = stackMember();
    const SpringMemberRef pinnedB = noteMember({900, 400});
    const SpringMemberRef pinnedC = noteMember({900, 500});
    const SpringMemberRef bubbleless = SpringMemberRef::note(QUuid::createUuid());
    const SpringMemberRef last = noteMember();
    // Pinned members and the one without a bubble take no slot, so first, leaving and last stand
    // in slots 0, 1 and 2.
    spring.setMembers({first, pinnedA, leaving, pinnedB, pinnedC, bubbleless, last});
    spring.pinnedMembers = {pinnedA, pinnedB, pinnedC};
    controller().springDock().relayoutSpring();
    // Taken before the removal and used after it as well: the slots stay put and the bubbles move
    // between them.
    const SpringDockLayout layout = springLayout();
    ASSERT_EQ(bubbleOf(last).origin(), layout.slotOrigin(2));
    ASSERT_EQ(bubbleOf(leaving).bubbleView().removeXButton().frame.x(), 35.7);
    forgetSave();
    const quint64 generation = spring.motionGeneration;

    controller().springDock().removeSpringMember(leaving);
    // The stale ref goes with it.
    EXPECT_EQ(spring.members(), QList({first, pinnedA, pinnedB, pinnedC, last}));
    EXPECT_EQ(spring.motionGeneration, generation + 1);
    StackBubbleView &left = bubbleOf(leaving).bubbleView();
    // The removed bubble isn't moved, so it shares slot 1 with the last member, which closes up
    // from slot 2.
    EXPECT_EQ(bubbleOf(leaving).origin(), layout.slotOrigin(1));
    EXPECT_FALSE(left.removeXEnabled());
    EXPECT_EQ(left.removeXButton().frame.x(), 0.5);
    EXPECT_EQ(bubbleOf(last).origin(), layout.slotOrigin(1));
    EXPECT_TRUE(saveScheduled());

    // A pinned member leaving is unpinned; the other pins keep their order.
    controller().springDock().removeSpringMember(pinnedB);
    EXPECT_EQ(spring.members(), QList({first, pinnedA, pinnedC, last}));
    EXPECT_EQ(spring.pinnedMembers, QList({pinnedA, pinnedC}));
    // A pinned member stands outside the column, so its bubble is still where the test made it.
    EXPECT_EQ(bubbleOf(pinnedB).origin(), Point(900, 400));
}

TEST_F(SpringMemberRemovalTest, AFoldedSpringStaysFoldedAndTheLastMemberEndsIt)
{
    SpringController &spring = formSpring();
    const SpringMemberRef leaving = noteMember();
    const SpringMemberRef staying = noteMember();
    spring.setMembers({leaving, staying});
    spring.isCollapsed = true;
    controller().springDock().interruptSpringMotion(true);
    forgetSave();

    controller().springDock().removeSpringMember(leaving);
    // A folded member waits hidden at the anchor's origin. A removal that laid the column out as
    // unfolded would show it in a slot.
    EXPECT_EQ(bubbleOf(staying).origin(), anchor->origin());
    EXPECT_FALSE(bubbleOf(staying).isVisible());
    EXPECT_TRUE(saveScheduled());

    controller().springDock().removeSpringMember(staying);
    EXPECT_FALSE(spring.exists());
    EXPECT_TRUE(spring.members().isEmpty());
}

TEST_F(SpringMemberRemovalTest, AStaleStackObjectOfTheMembersIdIsFound)
{
    SpringController &spring = formSpring();
    // The old object is still read when the ref for the removal is made, so it must outlive the
    // registration of its successor.
    NoteStack *old = registeredStack({QUuid::createUuid(), QUuid::createUuid()});
    auto *current = new NoteStack(old->id, desktop->windowsForStacks(), &controller());
    current->orderedNoteIDs = old->orderedNoteIDs;
    controller().registerStack(current);
    stackBubble(*current, {400, 400});
    // A second member keeps the Spring standing, so the result shows that the right one was
    // removed and not that the Spring ended.
    const SpringMemberRef other = noteMember();
    spring.setMembers({SpringMemberRef::stack(*current), other});

    controller().springDock().removeSpringMember(SpringMemberRef::stack(*old));
    EXPECT_EQ(spring.members(), QList{other});
}
