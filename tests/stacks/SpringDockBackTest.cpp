/*
 * Follows a dragged bubble from the moment it is let go to where it ends up: docked into the
 * column, pinned to the desktop or refused. Apart from one test that sends mouse events, the tests
 * set bubblePlacementDrag or the drop highlight themselves where a release needs them, and then
 * call the step they check. A pinned bubble stays one of members() and is listed in pinnedMembers
 * as well, so docking it back moves it within the list and takes it off the pinned ones.
 */
#include "LogCapture.h"
#include "SpringDockingFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/BubbleDropTarget.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/dock/SpringDock.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Releasing a dragged bubble at the Spring on the real controller: docking it back at the gap
// the placement showed, pinning a member let go on the desktop, and showing a pinned bubble
// again while respecting what the user hid.
namespace {

class SpringDockBackTest : public SpringDockingFixture
{
protected:
    // Three docked members in their slots and one pinned away from the column.
    void formColumn()
    {
        // The places match the member order, so a bubble found in another slot later was moved by
        // the docking.
        a = noteMember(dockSlot(0));
        b = noteMember(dockSlot(1));
        c = noteMember(dockSlot(2));
        pinned = noteMember({600, 400});
        spring().setMembers({a, b, c, pinned});
        spring().pinnedMembers = {pinned};
    }

    // `column` is the docked order without the dragged bubble, and `index` is the gap in that
    // list; no index means that no gap was shown.
    SpringBubblePlacementDrag dragOf(const SpringMemberRef &member, QList<SpringMemberRef> column,
                                     std::optional<qsizetype> index, bool beganAsMember = true)
    {
        return {member, beganAsMember, std::move(column), {}, index};
    }

    bool saveScheduled() { return controller().persistence.stackPersistWork.isPending(); }

    SpringMemberRef a = SpringMemberRef::note({});
    // Copying `a` works because members are initialised in the order of their declaration. All
    // four hold a null id until formColumn() assigns real bubbles.
    SpringMemberRef b = a, c = a, pinned = a;
    LogCapture log{"com.mirvo.app.Windows"};
};

} // namespace

TEST_F(SpringDockBackTest, APinnedBubbleReleasedOverTheGapDocksThereAndIsNoLongerPinned)
{
    formColumn();
    // Gap 1 lies between `a` and `b`, so {a, b, c} becomes {a, pinned, b, c}, and `b` and `c` each
    // move on a slot, to 2 and 3.
    spring().bubblePlacementDrag = dragOf(pinned, {a, b, c}, 1);

    EXPECT_TRUE(controller().springDock().completeSpringBubblePlacement(pinned));

    EXPECT_FALSE(spring().bubblePlacementDrag);
    EXPECT_EQ(spring().members(), QList({a, pinned, b, c}));
    EXPECT_TRUE(spring().pinnedMembers.isEmpty());
    EXPECT_TRUE(log.lines().contains(u"Spring bubble docked back (0 pinned)"_s));
    for (const auto &[member, slot] : {std::pair{a, 0}, {pinned, 1}, {b, 2}, {c, 3}}) {
        EXPECT_EQ(bubbleOf(member).origin(), dockSlot(slot)) << slot;
        EXPECT_EQ(controller().springDock().springMemberRestingOrigin(member), dockSlot(slot))
            << slot;
    }
    EXPECT_TRUE(saveScheduled());
}

// Completing a release needs a bubble, a placement of that same bubble and a gap. Each case lacks
// just one of these, and a refusal leaves the Spring as it was, which is why formColumn() runs
// only once.
TEST_F(SpringDockBackTest, OnlyThePlacementOfThatBubbleWithAGapCompletesTheRelease)
{
    formColumn();
    struct Case
    {
        const char *name;
        std::optional<SpringMemberRef> released;
        std::optional<SpringBubblePlacementDrag> drag;
    };
    const Case cases[] = {
        {"no bubble", std::nullopt, dragOf(pinned, {a, b, c}, 1)},
        {"no placement", pinned, std::nullopt},
        {"another bubble's placement", a, dragOf(pinned, {a, b, c}, 1)},
        {"no gap shown", pinned, dragOf(pinned, {a, b, c}, std::nullopt)},
    };
    // Here `c` is the case and hides the fixture's member `c`, which the table above still uses in
    // its columns.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        spring().bubblePlacementDrag = c.drag;
        EXPECT_FALSE(controller().springDock().completeSpringBubblePlacement(c.released));
        // A refusal does not use up the placement; finishSpringBubblePlacement() is what clears it
        // when nothing docks, as the next test shows.
        EXPECT_EQ(spring().bubblePlacementDrag.has_value(), c.drag.has_value());
        EXPECT_EQ(spring().pinnedMembers, QList({pinned}));
    }
}

TEST_F(SpringDockBackTest, ADockedBubbleLetGoAwayFromTheSpringIsPinnedWhereItStands)
{
    formColumn();
    // The column closed around `a` when it left; it is released over nothing.
    spring().bubblePlacementDrag = dragOf(a, {b, c}, std::nullopt);
    bubbleOf(a).setOrigin({400, 300});

    // The release runs in this order: finishing the placement docks nothing and returns false, the
    // drop finds no highlighted target, and after the end of the move the bubble is pinned, behind
    // the one pinned before it. Its position in members() stays the same throughout.
    EXPECT_FALSE(controller().springDock().finishSpringBubblePlacement(a, false));
    EXPECT_FALSE(spring().bubblePlacementDrag);
    EXPECT_EQ(spring().members(), QList({a, b, c, pinned}));
    EXPECT_TRUE(saveScheduled());

    EXPECT_FALSE(controller().stackBubbles().performBubbleDrop(a.id(), nullptr));
    controller().stackBubbles().finishNoteBubbleMove(a.id());
    EXPECT_EQ(spring().pinnedMembers, QList({pinned, a}));
    EXPECT_EQ(bubbleOf(a).origin(), Point(400, 300));
    EXPECT_TRUE(log.lines().contains(u"Spring bubble pinned to the desktop (2 pinned)"_s));
}

TEST_F(SpringDockBackTest, ABubbleFromOutsideDroppedOnTheAnchorDocksFirstAfterTheFanBubble)
{
    for (const bool withFan : {false, true}) {
        SCOPED_TRACE(withFan ? "with the fan bubble" : "without");
        // An included fan bubble takes slot 0, so the first member, and later the outsider,
        // belongs in slot 1 instead.
        const SpringMemberRef first = noteMember(dockSlot(withFan ? 1 : 0));
        spring().setMembers({first});
        spring().pinnedMembers.clear();
        if (withFan)
            controller().springDock().includeFanInSpring();
        const SpringMemberRef outsider = noteMember({600, 500});
        // The drop acts on the highlighted target, so this has to come first; without a highlight
        // performBubbleDrop() returns false, as for `a` in the test before.
        controller().stackBubbles().switchBubbleDragHighlight(BubbleDropTarget::spring());

        EXPECT_TRUE(controller().stackBubbles().performBubbleDrop(outsider.id(), nullptr));

        EXPECT_FALSE(controller().stackBubbles().bubbleDragHighlight());
        // A drop on the anchor names no gap, so the newcomer goes ahead of the member already
        // there.
        EXPECT_EQ(spring().members(), QList({outsider, first}));
        EXPECT_EQ(controller().springDock().springMemberRestingOrigin(outsider),
                  dockSlot(withFan ? 1 : 0));
    }
}

TEST_F(SpringDockBackTest, TheInsertionIndexIsClampedToTheColumn)
{
    // With three bubbles in the column the valid indexes run from 0 to 3: 9 becomes 3, after `c`,
    // and -3 becomes 0, before `a`. QList::insert() needs an index within that range, so an
    // unclamped one must not reach it.
    for (const auto &[index, position] : {std::pair{qsizetype(9), 3}, {qsizetype(-3), 0}}) {
        SCOPED_TRACE(index);
        formColumn();
        EXPECT_TRUE(controller().springDock().dockSpringBubbleBack(
            pinned, index, dragOf(pinned, {a, b, c}, index)));
        QList<SpringMemberRef> expected{a, b, c};
        expected.insert(position, pinned);
        EXPECT_EQ(spring().members(), expected);
        EXPECT_EQ(controller().springDock().springMemberRestingOrigin(pinned), dockSlot(position));
    }
}

// Docking clears the arranged state only when no unpinned member stands outside the column. An
// unarranged column takes in every unpinned member with a bubble, so clearing the state with `c`
// loose at (500, 500) would pull `c` into a slot. Once pinned, `c` is out of the column anyway and
// both flags can go.
TEST_F(SpringDockBackTest, AnArrangedColumnStaysArrangedWhileALooseBubbleStandsOutsideIt)
{
    for (const bool looseIsPinned : {false, true}) {
        SCOPED_TRACE(looseIsPinned ? "the outside bubble is pinned" : "it is loose");
        formColumn();
        // `c` stands where the user left it, outside the arranged column.
        bubbleOf(c).setOrigin({500, 500});
        if (looseIsPinned)
            spring().pinnedMembers.append(c);
        spring().membersArranged = true;
        spring().columnUserMoved = true;

        EXPECT_TRUE(
            controller().springDock().dockSpringBubbleBack(pinned, 0, dragOf(pinned, {a, b}, 0)));

        EXPECT_EQ(spring().members().mid(0, 3), QList({pinned, a, b}));
        EXPECT_EQ(spring().membersArranged, !looseIsPinned);
        EXPECT_EQ(spring().columnUserMoved, !looseIsPinned);
    }
}

TEST_F(SpringDockBackTest, DockingIntoAFoldedSpringTucksTheBubbleIntoTheAnchor)
{
    formColumn();
    spring().isCollapsed = true;
    // Any alpha other than 1 would do: docking has to restore it, or the bubble would be half
    // clear when it is next shown.
    bubbleOf(pinned).setAlpha(0.4);

    EXPECT_TRUE(
        controller().springDock().dockSpringBubbleBack(pinned, 1, dragOf(pinned, {a, b, c}, 1)));

    const StackBubblePanel &panel = bubbleOf(pinned);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(panel.origin(), anchor->origin());
    EXPECT_EQ(panel.alpha(), 1);
    // The panel waits at the anchor while the home is already the slot, so the two differ here,
    // and the home keeps the place the bubble has in the unfolded column.
    EXPECT_EQ(controller().springDock().springMemberRestingOrigin(pinned), dockSlot(1));
}

TEST_F(SpringDockBackTest, AHiddenPinnedBubbleStaysHiddenUntilTheUserDragsItOut)
{
    const SpringMemberRef note = noteMember(dockSlot(0));
    const SpringMemberRef stack = stackMember(dockSlot(1));
    spring().setMembers({note, stack});
    for (const SpringMemberRef &member : {note, stack}) {
        SCOPED_TRACE(member.isStack() ? "a collapsed stack" : "a note");
        // Hidden notes and hidden stacks are kept in separate sets, so each kind is looked up in
        // its own. It is a reference because pinning has to take the id out of the window
        // manager's own set, which a copy would not show.
        QSet<QUuid> &hidden =
            member.isStack() ? desktop->userHiddenStacks() : desktop->userHiddenNotes();
        hidden.insert(member.id());
        StackBubblePanel &panel = bubbleOf(member);
        panel.orderOut();
        spring().pinnedMembers = {member};

        // Being pinned is not enough to be shown: while the id is in the hidden set, the call
        // leaves the panel out of sight.
        controller().springDock().showPinnedSpringMember(member);
        EXPECT_FALSE(panel.isVisible());

        spring().pinnedMembers.clear();
        // Dragging a bubble out counts as wanting to see it, so pinning also drops the id from the
        // hidden set, and the same show call then works.
        controller().springDock().pinSpringBubbleToDesktop(member);
        EXPECT_EQ(spring().pinnedMembers, QList({member}));
        EXPECT_FALSE(hidden.contains(member.id()));
        controller().springDock().showPinnedSpringMember(member);
        EXPECT_TRUE(panel.isVisible());
    }
}

TEST_F(SpringDockBackTest, TheAnchorTakesADropUnlessFullForANewcomerOrHiddenFromAPinnedMember)
{
    formColumn();
    const Rect frame = anchor->frame();
    const Point onAnchor{frame.x() + frame.width() / 2, frame.y() + frame.width() / 2};
    // A fresh id that no member has, so it counts as a new bubble, unlike `pinned` and `a`.
    const SpringMemberRef newcomer = SpringMemberRef::note(QUuid::createUuid());
    EXPECT_EQ(controller().stackBubbles().springDropTarget(newcomer, onAnchor),
              BubbleDropTarget::spring());
    EXPECT_EQ(controller().stackBubbles().springDropTarget(pinned, onAnchor),
              BubbleDropTarget::spring());
    EXPECT_FALSE(controller().stackBubbles().springDropTarget(newcomer, {800, 800}))
        << "beside the anchor";

    // Faded out, the anchor is hidden: no bubble finds it.
    anchor->setAlpha(0);
    EXPECT_FALSE(controller().stackBubbles().springDropTarget(pinned, onAnchor))
        << "pinned over a hidden anchor";
    EXPECT_FALSE(controller().stackBubbles().springDropTarget(a, onAnchor))
        << "docked over a hidden anchor";
    anchor->setAlpha(1);
    // The anchor has to be showing again, or the refusal below could come from a hidden anchor and
    // not from a full Spring.
    ASSERT_TRUE(anchor->isVisible());

    QList<SpringMemberRef> full = spring().members();
    // Starts from the four members of formColumn(), the pinned one counted, and adds six. At ten a
    // newcomer finds no room, while `a` is still accepted because it is already one of them.
    while (full.size() < 10)
        full.append(noteMember({700, 100 + 20.0 * full.size()}));
    spring().setMembers(full);
    EXPECT_FALSE(controller().stackBubbles().springDropTarget(newcomer, onAnchor)) << "full";
    EXPECT_EQ(controller().stackBubbles().springDropTarget(a, onAnchor),
              BubbleDropTarget::spring());
}

// Through the bubble's own mouse handling: a docked bubble dragged far out is pinned.
TEST_F(SpringDockBackTest, DraggingADockedNoteBubbleOutPinsItToTheDesktop)
{
    const SpringMemberRef docked = noteMember(dockSlot(0));
    spring().setMembers({docked});
    StackBubbleView &view = bubbleOf(docked).bubbleView();
    const QPointF disc(27, 40);
    // Mapped once, before the panel moves. Mapping again at each step would add the distance the
    // panel has already travelled to the offset.
    const QPointF global = view.mapToGlobal(disc);
    const auto send = [&view](QEvent::Type type, QPointF local, QPointF globalPoint,
                              Qt::MouseButtons buttons) {
        QMouseEvent event(type, local, local, globalPoint, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    };
    send(QEvent::MouseButtonPress, disc, global, Qt::LeftButton);
    // Ten steps of 30 points make the 300 expected below; each offset is measured from the press,
    // not from the step before.
    for (int step = 1; step <= 10; ++step) {
        const QPointF offset(30.0 * step, 0);
        send(QEvent::MouseMove, disc + offset, global + offset, Qt::LeftButton);
    }
    // The buttons of a release event no longer include the one that went up, hence Qt::NoButton.
    send(QEvent::MouseButtonRelease, disc + QPointF(300, 0), global + QPointF(300, 0),
         Qt::NoButton);

    EXPECT_EQ(spring().pinnedMembers, QList({docked}));
    EXPECT_NEAR(bubbleOf(docked).origin().x, dockSlot(0).x + 300, 0.5);
    EXPECT_TRUE(log.lines().contains(u"Spring bubble pinned to the desktop (1 pinned)"_s));
}

TEST_F(SpringDockBackTest, ANoteWindowReleasedOverTheAnchorCollapsesIntoTheSpring)
{
    const SpringMemberRef first = noteMember(dockSlot(0));
    spring().setMembers({first});
    const NoteRecord record = note(u"dropped"_s, {400, 300, 300, 400});
    store->insertNote(record);
    ASSERT_TRUE(openWindow(record.id));

    // This starts from an open window, so the drop has to collapse the note into a bubble as well
    // as add it to the Spring; a member without a bubble would get no slot.
    controller().stackBubbles().dropNoteOnBubbleTarget(record.id, BubbleDropTarget::spring());

    ASSERT_TRUE(controller().bubbles.noteBubblePanels.value(record.id));
    // Only membership and the count are checked, which leaves the order of the two open.
    EXPECT_TRUE(spring().members().contains(SpringMemberRef::note(record.id)));
    EXPECT_TRUE(spring().members().contains(first));
    EXPECT_EQ(spring().members().size(), 2);
}
