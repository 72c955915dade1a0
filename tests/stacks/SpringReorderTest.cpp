/*
 * Reorders docked bubbles by giving positions to SpringDock, and once more with mouse events. A
 * step finds the docked slot nearest to the bubble, changes the member order if that differs,
 * moves the neighbours and keeps the first order in reorderSnapshot. The dragged bubble stays
 * under the pointer until snapDockedMemberHome puts it on its slot; finishSpringReorder then drops
 * the snapshot and asks for a save. Steps and the snap home do nothing on a folded Spring.
 */
#include "FakeGlobalPointer.h"
#include "SpringColumnFixture.h"
#include "TestSupport.h"
#include "platform/desktop/ScreenSpace.h"
#include "stacks/StackController.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/dock/SpringDock.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

// Reordering the docked bubbles of an unfolded Spring by dragging one along the column: who may
// reorder, the live steps, putting the bubble home on release and finishing the reorder; once
// through the real bubble view with mouse events.
class SpringReorderTest : public SpringColumnFixture
{
protected:
    static Point offset(Point at, double dx, double dy) { return {at.x + dx, at.y + dy}; }

    // Three docked note bubbles standing in their slots after the fan bubble's when it leads.
    QList<SpringMemberRef> dockThree(SpringController &spring, bool includesFan)
    {
        spring.includesFan = includesFan;
        // With the fan bubble in slot 0 the members take slots 1 to 3, otherwise 0 to 2.
        const int first = includesFan ? 1 : 0;
        const QList<SpringMemberRef> members = {noteMember(slot(first)),
                                                noteMember(slot(first + 1)),
                                                noteMember(slot(first + 2))};
        spring.setMembers(members);
        return members;
    }
};

// Several conditions must hold at once: a member is given, it belongs to the Spring, it is not
// pinned, the Spring is unfolded and its members are not arranged. The test starts from the case
// that is allowed and then breaks one condition at a time.
TEST_F(SpringReorderTest, OnlyADockedMemberOfAnUnfoldedPlainColumnReorders)
{
    SpringController &spring = formSpring();
    const SpringMemberRef docked = noteMember(slot(0));
    const SpringMemberRef pinned = noteMember({400, 400});
    const SpringMemberRef outsider = noteMember({500, 500});
    spring.setMembers({docked, pinned});
    spring.pinnedMembers = {pinned};

    EXPECT_TRUE(controller().springDock().canReorderDockedMember(docked));
    EXPECT_FALSE(controller().springDock().canReorderDockedMember(std::nullopt));
    EXPECT_FALSE(controller().springDock().canReorderDockedMember(pinned));
    EXPECT_FALSE(controller().springDock().canReorderDockedMember(outsider));

    spring.isCollapsed = true;
    EXPECT_FALSE(controller().springDock().canReorderDockedMember(docked)) << "folded";
    spring.isCollapsed = false;
    spring.membersArranged = true;
    EXPECT_FALSE(controller().springDock().canReorderDockedMember(docked)) << "arranged";
}

// The fan bubble shifts the slots by one but not the member order, so both passes expect second,
// third, first. The two neighbours move one slot towards the start, on screen and in their
// remembered origins alike.
TEST_F(SpringReorderTest, DraggingTheFirstOfThreeToTheThirdSlotJumpsTheOthersUpAtOnce)
{
    for (const bool includesFan : {false, true}) {
        SCOPED_TRACE(includesFan ? "with the fan bubble" : "without the fan bubble");
        SpringController &spring = formSpring();
        const QList<SpringMemberRef> members = dockThree(spring, includesFan);
        // Refers into the local list, which stays as it was because the reorder changes the
        // Spring's own list.
        const SpringMemberRef &first = members.at(0);
        const int lead = includesFan ? 1 : 0;
        // The dragged bubble follows the pointer, a little off its target slot.
        const Point held = offset(slot(lead + 2), 3, -4);
        bubbleOf(first).setOrigin(held);

        controller().springDock().reorderDockedMember(first, held);

        EXPECT_EQ(spring.members(), QList({members.at(1), members.at(2), first}));
        EXPECT_EQ(spring.reorderSnapshot, members);
        EXPECT_EQ(bubbleOf(members.at(1)).origin(), slot(lead));
        EXPECT_EQ(bubbleOf(members.at(2)).origin(), slot(lead + 1));
        EXPECT_EQ(remembered(members.at(1)), slot(lead));
        EXPECT_EQ(remembered(members.at(2)), slot(lead + 1));
        EXPECT_EQ(bubbleOf(first).origin(), held) << "left under the pointer";
        EXPECT_EQ(remembered(first), slot(lead)) << "its home waits for the release";

        // A later step keeps the order from before the drag.
        controller().springDock().reorderDockedMember(first, slot(lead + 1));
        // The target is now one slot nearer the start, so the dragged bubble ends up between the
        // other two.
        EXPECT_EQ(spring.members(), QList({members.at(1), first, members.at(2)}));
        EXPECT_EQ(spring.reorderSnapshot, members);

        // Both passes use one controller. A snapshot left behind would be kept as the order from
        // before the drag, and the second pass would then be compared with the first pass's
        // members.
        deleteBubblePanels();
        delete anchor.data();
        spring.reorderSnapshot.reset();
    }
}

// The index counts docked members, not slots. With the fan bubble leading they stand in slots 1 to
// 3, so index 0 means slot 1 and index 2 means slot 3, and the result stays in that range however
// far away the bubble is.
TEST_F(SpringReorderTest, TargetsAreTheDockedSlotsOnly)
{
    SpringController &spring = formSpring();
    const QList<SpringMemberRef> members = dockThree(spring, true);
    const SpringDockLayout layout = springLayout();

    // Far beyond the column the last docked slot is nearest.
    EXPECT_EQ(controller().springDock().nearestDockedSlotIndex(3, layout, slot(12)), 2);
    controller().springDock().reorderDockedMember(members.at(0), slot(12));
    EXPECT_EQ(spring.members(), QList({members.at(1), members.at(2), members.at(0)}));

    // The fan bubble's slot is nobody's target: the nearest member slot is the first.
    EXPECT_EQ(controller().springDock().nearestDockedSlotIndex(3, layout, slot(0)), 0);
    // The local list still has the starting order, so this is the bubble now in the middle; it
    // moves from index 1 to 0.
    controller().springDock().reorderDockedMember(members.at(2), slot(0));
    EXPECT_EQ(spring.members(), QList({members.at(2), members.at(1), members.at(0)}));
    EXPECT_EQ(fan->origin(), slot(0));
    // Halfway between two slots the lower one wins; an empty column still has its first slot.
    EXPECT_EQ(
        controller().springDock().nearestDockedSlotIndex(3, layout, offset(slot(1), 0, step / 2)),
        0);
    // Without docked members there is no last index to stop at, so the result is 0 and not -1.
    EXPECT_EQ(controller().springDock().nearestDockedSlotIndex(0, layout, slot(5)), 0);
}

// The pinned bubble is first in the list but takes no slot, so the other two have docked indexes 0
// and 1. A step that keeps their order leaves the whole list alone, pinned member in front; a step
// that changes it writes the docked members first and the pinned one after them.
TEST_F(SpringReorderTest, PinnedMembersMoveBehindTheDockedOnesWhenTheOrderChanges)
{
    SpringController &spring = formSpring();
    const SpringMemberRef pinned = noteMember({400, 400});
    const SpringMemberRef a = noteMember(slot(0));
    const SpringMemberRef b = noteMember(slot(1));
    spring.setMembers({pinned, a, b});
    spring.pinnedMembers = {pinned};

    // Over its own slot nothing changes.
    controller().springDock().reorderDockedMember(b, slot(1));
    EXPECT_EQ(spring.members(), QList({pinned, a, b}));
    // A step without a change takes no snapshot, so its presence tells that the order has really
    // been changed.
    EXPECT_FALSE(spring.reorderSnapshot);

    controller().springDock().reorderDockedMember(b, slot(0));
    EXPECT_EQ(spring.members(), QList({b, a, pinned}));
    EXPECT_EQ(spring.pinnedMembers, QList({pinned}));
    EXPECT_EQ(bubbleOf(pinned).origin(), Point(400, 400));
    EXPECT_EQ(bubbleOf(a).origin(), slot(1));
}

// Both targets would change the order if the steps counted, so an unchanged list shows that they
// were refused.
TEST_F(SpringReorderTest, NoReorderStepOutsideAnUnfoldedSpringOrForAPinnedBubble)
{
    SpringController &spring = formSpring();
    const QList<SpringMemberRef> members = dockThree(spring, false);
    spring.pinnedMembers = {members.at(2)};

    controller().springDock().reorderDockedMember(members.at(2), slot(0));
    spring.isCollapsed = true;
    controller().springDock().reorderDockedMember(members.at(0), slot(1));
    EXPECT_EQ(spring.members(), members);
    EXPECT_FALSE(spring.reorderSnapshot);
}

TEST_F(SpringReorderTest, ReleasingWithoutAReorderPutsTheBubbleExactlyOnItsSlot)
{
    SpringController &spring = formSpring();
    const QList<SpringMemberRef> members = dockThree(spring, true);
    StackBubblePanel &second = bubbleOf(members.at(1));
    second.setOrigin(offset(slot(2), 7.5, 11.25));

    spring.isCollapsed = true;
    controller().springDock().snapDockedMemberHome(members.at(1));
    EXPECT_EQ(second.origin(), offset(slot(2), 7.5, 11.25)) << "folded";
    spring.isCollapsed = false;
    // A missing member is simply ignored, so the caller need not check for one first.
    controller().springDock().snapDockedMemberHome(std::nullopt);
    controller().springDock().snapDockedMemberHome(members.at(1));
    EXPECT_EQ(second.origin(), slot(2));
    EXPECT_EQ(remembered(members.at(1)), slot(2));
    EXPECT_EQ(bubbleOf(members.at(0)).origin(), slot(1));
}

// The snapshot goes in both cases, since one left over would pass for a reorder still under way.
// The save depends on the Spring being unfolded, and exactly one is requested.
TEST_F(SpringReorderTest, FinishingDropsTheSnapshotAndSavesOnlyAnUnfoldedSpring)
{
    SpringController &spring = formSpring();
    const QList<SpringMemberRef> members = dockThree(spring, false);
    const qint64 saves = controller().persistence.scheduledSaveRequests;

    spring.isCollapsed = true;
    spring.reorderSnapshot = members;
    controller().springDock().finishSpringReorder();
    EXPECT_FALSE(spring.reorderSnapshot);
    EXPECT_EQ(controller().persistence.scheduledSaveRequests, saves);

    spring.isCollapsed = false;
    spring.reorderSnapshot = members;
    controller().springDock().finishSpringReorder();
    EXPECT_FALSE(spring.reorderSnapshot);
    EXPECT_EQ(controller().persistence.scheduledSaveRequests, saves + 1);
}

// The whole path: the bubble view's mouse handlers, its owner and the controller.
TEST_F(SpringReorderTest, DraggingADockedBubbleWithTheMouseReordersTheColumn)
{
    SpringController &spring = formSpring();
    const QList<SpringMemberRef> members = dockThree(spring, false);
    StackBubbleView &view = bubbleOf(members.at(0)).bubbleView();
    FakeGlobalPointer pointer;
    // The view reads a pointer the test controls, so the drag does not depend on the real cursor.
    view.setPointer(pointer);
    const qint64 saves = controller().persistence.scheduledSaveRequests;

    const QPointF disc(27, 27);
    const Point start = offset(slot(0), 27, 27);
    // Moves the pointer before sending the event, so both agree while the handler runs. The local
    // position stays on the disc, as the bubble travels with the pointer; the global one changes
    // and is turned into Qt's coordinates. sendEvent delivers before it returns, so the event can
    // live on the stack.
    const auto send = [&](QEvent::Type type, Point at, Qt::MouseButtons buttons) {
        pointer.moveTo(at, buttons != Qt::NoButton);
        const QPointF global = ScreenSpace::toQt(at);
        QMouseEvent event(type, disc, disc, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    // Up the column in steps, past the second slot to the third.
    for (int travelled = 16; travelled <= 2 * step; travelled += 16)
        send(QEvent::MouseMove, offset(start, 0, travelled), Qt::LeftButton);
    send(QEvent::MouseMove, offset(start, 0, 2 * step), Qt::LeftButton);
    EXPECT_EQ(spring.members(), QList({members.at(1), members.at(2), members.at(0)}));
    EXPECT_EQ(bubbleOf(members.at(1)).origin(), slot(0));
    // Qt leaves the button being released out of the pressed ones, so none are passed here.
    send(QEvent::MouseButtonRelease, offset(start, 0, 2 * step), Qt::NoButton);

    EXPECT_FALSE(spring.reorderSnapshot);
    EXPECT_EQ(controller().persistence.scheduledSaveRequests, saves + 1);
    // Order, snapshot and save are settled when the release returns, but the panel may still be on
    // its way to slot 2, so the test waits for it.
    EXPECT_TRUE(processEventsUntil([&] { return bubbleOf(members.at(0)).origin() == slot(2); }));
    EXPECT_EQ(remembered(members.at(0)), slot(2));
}
