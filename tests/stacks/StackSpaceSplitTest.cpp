/*
 * Checks when a pile whose windows stand on different desktops loses members, and which ones. The
 * choice itself is a pure function over sets of ids, tested on a table of cases. The fixture tests
 * then run it on a real pile of four: windows are sent to another desktop, a detach is asked for
 * with the ids that moved, and the stack's order shows who left. Pauses, uncounted windows,
 * unknown desktops and a held mouse button each keep the pile whole.
 */
#include "MonitoredStacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "windows/window/CollectionBehavior.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class StackSpaceSplitTest : public MonitoredStacksFixture
{
protected:
    // Same x and size, 20 pt apart in y, so the notes overlap as a pile does.
    const NoteRecord third = note(QStringLiteral("third"), {100, 140, 300, 400});
    const NoteRecord fourth = note(QStringLiteral("fourth"), {100, 160, 300, 400});

    NoteStack *pileOfFour()
    {
        // The extra notes have to be seeded at the start, before they can be stacked; the stack
        // returned is the one of four built here, front first.
        startWithStack({third, fourth});
        return stackAt({{front.id, front.frame},
                        {back.id, back.frame},
                        {third.id, third.frame},
                        {fourth.id, fourth.frame}});
    }
    QList<QUuid> all() const { return {front.id, back.id, third.id, fourth.id}; }
};

TEST(StackSpaceSplitRule, TheWindowsThatMovedLeaveElseTheSmallerSide)
{
    // Fresh ids stand behind the small numbers of the table, so a case can be read as members 0 to
    // 3.
    QList<QUuid> ids;
    for (int i = 0; i < 4; ++i)
        ids.append(QUuid::createUuid());
    const auto set = [&](std::initializer_list<int> indices) {
        QSet<QUuid> picked;
        for (int index : indices)
            picked.insert(ids.at(index));
        return picked;
    };
    // The sets are the members that count, those on the active desktop, those that just moved, and
    // those expected to leave.
    struct Case
    {
        const char *name;
        QSet<QUuid> all, onActive, moved, leaving;
    };
    // Moved members that all stand on one side leave, even at two against two. With moves on both
    // sides, or none that count, the smaller side leaves: three here and one elsewhere gives {3}.
    // A tie gives nobody, as does a pile that is not split. A moved id outside the counted members
    // is ignored, so {3} against members 0 to 2 leaves the choice to size, and 0 goes as one
    // against two.
    const QList<Case> cases = {
        {"one of four moved away", set({0, 1, 2, 3}), set({0, 1, 2}), set({3}), set({3})},
        {"two of four brought here", set({0, 1, 2, 3}), set({0, 1}), set({0, 1}), set({0, 1})},
        {"moves on both sides, three here", set({0, 1, 2, 3}), set({0, 1, 2}), set({0, 3}),
         set({3})},
        {"moves on both sides, two and two", set({0, 1, 2, 3}), set({0, 1}), set({0, 3}), {}},
        {"a pair split without a move", set({0, 1}), set({0}), {}, {}},
        {"a move outside the eligible ones", set({0, 1, 2}), set({0}), set({3}), set({0})},
        {"all here", set({0, 1, 2}), set({0, 1, 2}), set({1}), {}},
        {"all elsewhere", set({0, 1, 2}), {}, set({1}), {}},
        {"a single member", set({0}), set({0}), set({0}), {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MemberMoves::membersLeavingSplitPile(c.all, c.onActive, c.moved), c.leaving)
            << c.name;
    }
}

TEST_F(StackSpaceSplitTest, AMemberMovedToAnotherDesktopLeavesWithOneAnnouncement)
{
    NoteStack *stack = pileOfFour();
    // Listening starts before the window is sent away, so an announcement made by the move itself
    // would also break the count of one.
    QSignalSpy announced(&controller(), &StackController::announced);
    sendToOtherDesktop(fourth.id);

    EXPECT_TRUE(controller().memberMoves().detachMembersSplitAcrossSpaces(*stack, {fourth.id}));

    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{front.id, back.id, third.id}));
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.first().first().toString(), QStringLiteral("Removed from stack"));
}

TEST_F(StackSpaceSplitTest, MembersThatDoNotCountAndPausesKeepThePileWhole)
{
    NoteStack *stack = pileOfFour();
    sendToOtherDesktop(front.id);
    sendToOtherDesktop(back.id);
    sendToOtherDesktop(third.id);
    // Only the fourth is here, and it was pressed or moved: it would leave, but for these.
    struct Case
    {
        const char *name;
        // The actions run inside the loop, not when the table is built, so now() + 1 is taken just
        // before the check and the pause is still in force.
        std::function<void()> arrange;
        std::function<void()> undo;
    };
    const QList<Case> cases = {
        {"collapsed", [&] { stack->isCollapsed = true; },
         [&] {
             stack->isCollapsed = false;
         }},
        {"just after a desktop switch",
         [&] { controller().monitors.activeSpaceOrderingSuppressedUntil = now() + 1; },
         [&] {
             controller().monitors.activeSpaceOrderingSuppressedUntil = 0;
         }},
        {"the stack's own pause", [&] { stack->ordering.spaceDetachSuppressedUntil = now() + 1; },
         [&] {
             stack->ordering.spaceDetachSuppressedUntil = 0;
         }},
        {"raised for a reminder",
         [&] { desktop->window(fourth.id)->reminderSurfacingActive = true; },
         [&] {
             desktop->window(fourth.id)->reminderSurfacingActive = false;
         }},
        {"hidden", [&] { desktop->window(fourth.id)->hide(); },
         [&] {
             desktop->window(fourth.id)->show();
         }},
        {"on every desktop",
         [&] {
             // The first argument adds behaviours and the second takes them away; the undo below
             // passes the same flag second.
             desktop->window(fourth.id)->updateCollectionBehavior(
                 CollectionBehavior::canJoinAllSpaces, 0);
         },
         [&] {
             desktop->window(fourth.id)->updateCollectionBehavior(
                 0, CollectionBehavior::canJoinAllSpaces);
         }},
    };
    // The cases share one stack, so each must be undone before the next, or a leftover condition
    // could keep the pile whole in its place. Both ways of leaving are asked: the split check over
    // the pile and the one for a single member.
    for (const Case &c : cases) {
        c.arrange();
        EXPECT_FALSE(controller().memberMoves().detachMembersSplitAcrossSpaces(*stack, {fourth.id}))
            << c.name;
        EXPECT_FALSE(controller().memberMoves().detachMemberMovedToOtherSpace(fourth.id, *stack))
            << c.name;
        EXPECT_EQ(stack->orderedNoteIDs, all()) << c.name;
        c.undo();
    }
    // Collapsed or not, the predicate itself only asks where the windows are.
    stack->isCollapsed = true;
    EXPECT_TRUE(controller().memberMoves().orderingSuppressedFor(fourth.id, *stack));
    stack->isCollapsed = false;

    // With the conditions undone the same member does leave, which shows that they, and not the
    // arrangement of windows, held it back above.
    EXPECT_TRUE(controller().memberMoves().detachMemberMovedToOtherSpace(fourth.id, *stack));
    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{front.id, back.id, third.id}));
}

TEST_F(StackSpaceSplitTest, WhereDesktopsAreUnknownNothingSplits)
{
    NoteStack *stack = pileOfFour();
    // The system's desktops, which the offscreen platform does not know.
    for (const QUuid &id : all())
        desktop->window(id)->virtualDesktops = nullptr;

    // The fourth is named as moved, yet with no desktops to compare the answers are false and the
    // order stays as it was.
    EXPECT_FALSE(controller().memberMoves().detachMembersSplitAcrossSpaces(*stack, {fourth.id}));
    EXPECT_FALSE(controller().memberMoves().detachMemberMovedToOtherSpace(fourth.id, *stack));
    EXPECT_FALSE(controller().memberMoves().orderingSuppressedFor(fourth.id, *stack));
    EXPECT_EQ(stack->orderedNoteIDs, all());
}

TEST_F(StackSpaceSplitTest, WhileTheButtonIsHeldNobodyLeavesAndTheReconcileJudgesLater)
{
    NoteStack *stack = pileOfFour();
    sendToOtherDesktop(fourth.id);
    // A press elsewhere holds the primary button down.
    QWindow elsewhere;
    elsewhere.resize(50, 50);
    elsewhere.show();
    // The press goes to a window outside the stack, as it is the state of the button that matters
    // and not what was pressed. It stays down until the release below.
    QTest::mousePress(&elsewhere, Qt::LeftButton);

    // True does not mean that a member has left: here the order is unchanged and a reconcile is
    // queued instead.
    EXPECT_TRUE(controller().memberMoves().detachMembersSplitAcrossSpaces(*stack, {fourth.id}));
    EXPECT_EQ(stack->orderedNoteIDs, all());
    EXPECT_TRUE(stack->ordering.systemReconcileWork.isPending());

    QTest::mouseRelease(&elsewhere, Qt::LeftButton);
    // With the button up, the same call takes the fourth out at once, without waiting for the
    // queued reconcile.
    EXPECT_TRUE(controller().memberMoves().detachMembersSplitAcrossSpaces(*stack, {fourth.id}));
    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{front.id, back.id, third.id}));
}
