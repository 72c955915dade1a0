/*
 * Checks what happens when a reminder surfaces a note that belongs to a stack. surfaceReminder()
 * lifts the whole pile and notes its members in stackReminderSurfaceGroup; about 0.35 s later the
 * note itself is peeked out and highlighted, and ending the surfacing for one member ends it for
 * the group. stackReminderPeekedNoteID is set only when the surfacing did the peeking, which
 * decides whether the note goes back into the pile afterwards. Time passes through the fixture's
 * manual scheduler, so the tests look just before and just after a step is due. The last suite
 * starts from closed notes and a saved stack.
 */
#include "../StackPeekFixture.h"
#include "TestShell.h"
#include "model/note/NoteReminder.h"
#include "model/values/Identifier.h"
#include "platform/desktop/windows/RecordingWindowStacking.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/peek/MemberPeeks.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/surfacing/ReminderHighlightLayer.h"
#include "windows/surfacing/ReminderSurfacing.h"
#include "windows/window/WindowLevelFlags.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowSurfacing.h"

#include <QtCore/QEvent>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace {

// Which of the watched windows were raised, in order.
class RaiseLog final : public QObject
{
public:
    // Qt sends a window's events to the filter first. The names are copied, so the caller's table
    // may be a temporary, as it is below.
    explicit RaiseLog(const QHash<QWidget *, QString> &names) : m_names(names)
    {
        for (QWidget *window : names.keys())
            window->installEventFilter(this);
    }
    // Gives -1 for a window never raised, so in an order check it counts as earlier than any
    // raised one.
    qsizetype lastRaise(const QString &name) const { return raised.lastIndexOf(name); }
    QStringList raised;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ZOrderChange)
            if (auto *widget = qobject_cast<QWidget *>(watched); m_names.contains(widget))
                raised.append(m_names.value(widget));
        // Returning false passes the event on, so watching does not change how the windows behave.
        return false;
    }

private:
    QHash<QWidget *, QString> m_names;
};

// Only the ID is set, a new one on each call; the other fields keep their defaults.
NoteReminder fullNoteReminder()
{
    NoteReminder reminder;
    reminder.id = Identifier::make();
    return reminder;
}

} // namespace

// Surfacing a stack member on the real controller under the manual clock: its pile comes
// forward with it, it peeks out after a moment and only then is highlighted.
class ReminderStackSurfacingTest : public StackPeekFixture
{
protected:
    QWidget &widgetOf(const NoteRecord &record) { return *desktop->windowWidget(record.id); }
    // Searches all descendants of the note's window and drops hidden layers, so a layer that
    // exists but is not shown does not count as a highlight. In a hidden window no layer counts.
    QList<ReminderHighlightLayer *> layersOn(const NoteRecord &record)
    {
        QList<ReminderHighlightLayer *> shown =
            widgetOf(record).findChildren<ReminderHighlightLayer *>();
        shown.removeIf([](const ReminderHighlightLayer *layer) { return !layer->isVisible(); });
        return shown;
    }
    bool floats(const NoteRecord &record) { return WindowLevelFlags::isFloating(widgetOf(record)); }
};

TEST_F(ReminderStackSurfacingTest, AMemberBringsItsPileForwardPeeksOutLaterAndTheGroupEndsTogether)
{
    startPile();
    // Created after startPile(), because it needs the windows to exist and should not record the
    // raises made while the pile was being built.
    RaiseLog log({{&widgetOf(a), u"A"_s}, {&widgetOf(b), u"B"_s}, {&widgetOf(c), u"C"_s}});
    desktop->room<ReminderSurfacing>().surfaceReminder(b.id, fullNoteReminder());

    EXPECT_EQ(desktop->room<ReminderSurfacing>().stackReminderSurfaceGroup,
              (QSet<QUuid>{a.id, b.id, c.id}));
    // The last raises must come in the order C, A, B: the rest of the pile first, the reminded
    // note on top. Only the last raise of each matters, so earlier extra ones do no harm.
    EXPECT_LT(log.lastRaise(u"C"_s), log.lastRaise(u"A"_s)) << log.raised.join(u' ').toStdString();
    EXPECT_LT(log.lastRaise(u"A"_s), log.lastRaise(u"B"_s)) << log.raised.join(u' ').toStdString();
    for (const NoteRecord *member : {&a, &b, &c}) {
        EXPECT_TRUE(desktop->room<ReminderSurfacing>().isSurfacedForReminder(member->id));
        EXPECT_TRUE(isNoteWindowReminderSurfacing(windowOf(*member)));
        EXPECT_TRUE(floats(*member));
    }
    EXPECT_EQ(noteWindowFrame(windowOf(b)), b.frame) << "a member keeps its place in the pile";

    // The two advances stop at 0.34 and 0.36 s, on either side of the moment the peek is due.
    // Until then neither the peek nor the highlight may be there.
    scheduler.advanceSeconds(0.34);
    EXPECT_FALSE(stack->peekedOutIDs.contains(b.id));
    EXPECT_TRUE(layersOn(b).isEmpty());
    scheduler.advanceSeconds(0.02);
    EXPECT_EQ(stack->peekedOutIDs, QList<QUuid>{b.id});
    // Marks the peek as the surfacing's own, which is why B is put back when the surfacing ends.
    EXPECT_EQ(desktop->room<ReminderSurfacing>().stackReminderPeekedNoteID, b.id);
    EXPECT_EQ(noteWindowAlpha(windowOf(b)), 1);
    EXPECT_EQ(layersOn(b).size(), 1) << "highlighted once peeked out";
    EXPECT_TRUE(desktop->room<ReminderSurfacing>().activeReminderPulses().size() == 1);
    // Lets the peek finish first, so that the key press meets a stack at rest.
    landAndSettle();

    // A key press in A's window ends A's surfacing, and with it B's and C's.
    QTest::keyClick(&widgetOf(a), Qt::Key_Shift);
    for (const NoteRecord *member : {&a, &b, &c}) {
        EXPECT_FALSE(desktop->room<ReminderSurfacing>().isSurfacedForReminder(member->id));
        EXPECT_FALSE(isNoteWindowReminderSurfacing(windowOf(*member)));
        EXPECT_FALSE(floats(*member));
    }
    EXPECT_FALSE(desktop->room<ReminderSurfacing>().stackReminderSurfaceGroup);
    EXPECT_FALSE(desktop->room<ReminderSurfacing>().stackReminderPeekedNoteID);
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty()) << "B went back into the pile";
    EXPECT_TRUE(desktop->room<ReminderSurfacing>().activeReminderPulses().isEmpty());
}

TEST_F(ReminderStackSurfacingTest, APeekDueAfterTheSurfacingEndedDoesNothing)
{
    RecordingWindowStacking stacking;
    // The recorder goes in while the shell is being set up, so it sees the restacking from the
    // start.
    startPile([&stacking](TestShell &shell) { shell.windowOrder.windowStacking = &stacking; });
    desktop->room<ReminderSurfacing>().surfaceReminder(c.id, fullNoteReminder());
    scheduler.advanceSeconds(0.2);
    // Forgets the restacks made by surfacing, so that whatever is recorded next comes from ending
    // it.
    stacking.restacks.clear();
    desktop->room<ReminderSurfacing>().endReminderSurfacing(c.id);
    EXPECT_FALSE(stacking.restacks.isEmpty()) << "the pile takes its own order again";
    // The surfacing ended at 0.2 s and this reaches 0.7 s, well past the moment the peek was due.
    // If the delayed step did not notice the end, C would now be peeked out and highlighted with
    // nothing left to undo it.
    scheduler.advanceSeconds(0.5);
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
    EXPECT_FALSE(desktop->room<ReminderSurfacing>().stackReminderPeekedNoteID);
    EXPECT_TRUE(layersOn(c).isEmpty());
    EXPECT_TRUE(desktop->room<ReminderSurfacing>().activeReminderPulses().isEmpty());
}

TEST_F(ReminderStackSurfacingTest, AMemberAlreadyPeekedOutIsHighlightedWithoutAnotherPeek)
{
    startPile();
    controller().memberPeeks().peekMemberOut(b.id, *stack, false);
    landAndSettle();
    // The number of animations so far. If it is unchanged after the delay, no second peek was
    // started for a note that is already out.
    const qsizetype legs = animator->legs.size();
    desktop->room<ReminderSurfacing>().surfaceReminder(b.id, fullNoteReminder());
    scheduler.advanceSeconds(0.36);
    EXPECT_EQ(animator->legs.size(), legs);
    EXPECT_FALSE(desktop->room<ReminderSurfacing>().stackReminderPeekedNoteID)
        << "not the surfacing's to return";
    EXPECT_EQ(layersOn(b).size(), 1);

    // Ended through C although the reminder was B's, since any member stands for the group. B
    // stays out because the surfacing recorded no peek of its own.
    desktop->room<ReminderSurfacing>().endReminderSurfacing(c.id);
    EXPECT_FALSE(desktop->room<ReminderSurfacing>().isSurfacedForReminder(b.id));
    EXPECT_EQ(stack->peekedOutIDs, QList<QUuid>{b.id}) << "left out as the user put it";
}

TEST_F(ReminderStackSurfacingTest, AFoldedStackSpreadsOutAndIsPutAwayAgainAfterTheSurfacing)
{
    startPile();
    controller().stackCollapsing().collapseStack(*stack, false);
    // Makes sure the fold really hid the window, or the visibility checks after surfacing would
    // prove nothing.
    ASSERT_FALSE(widgetOf(a).isVisible());
    desktop->room<ReminderSurfacing>().surfaceReminder(a.id, fullNoteReminder());
    EXPECT_FALSE(stack->isCollapsed);
    EXPECT_EQ(desktop->room<ReminderSurfacing>().stackReminderSurfaceGroup,
              (QSet<QUuid>{a.id, b.id, c.id}));
    EXPECT_TRUE(widgetOf(a).isVisible() && widgetOf(c).isVisible());

    // Goes past the 0.35 s or so of the delay, so A is peeked out by the surfacing before the
    // stack is folded again.
    scheduler.advanceSeconds(0.4);
    landAndSettle();
    // Folded while the surfacing is still on, which leaves the members in view for now; ending the
    // surfacing is what starts the wait for putting them away.
    controller().stackCollapsing().collapseStack(*stack, false);
    desktop->room<ReminderSurfacing>().endReminderSurfacing(a.id);
    // A, peeked out when the stack folded, went back into the pile and shows until the
    // folded stack puts its members out of sight again.
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
    // This delay counts from the end of the surfacing: the members are still in view at 0.34 s and
    // gone at 0.36 s.
    scheduler.advanceSeconds(0.34);
    EXPECT_TRUE(widgetOf(a).isVisible());
    scheduler.advanceSeconds(0.02);
    for (const NoteRecord *member : {&a, &b, &c})
        EXPECT_FALSE(widgetOf(*member).isVisible()) << member->text.toStdString();
}

TEST_F(ReminderStackSurfacingTest, AClosedWindowLeavesTheGroup)
{
    startPile();
    desktop->room<ReminderSurfacing>().surfaceReminder(a.id, fullNoteReminder());
    // Forgetting takes out one member and leaves the others surfaced, unlike
    // endReminderSurfacing(), which ends the whole group.
    desktop->room<ReminderSurfacing>().forgetReminderSurfacing(c.id);
    EXPECT_EQ(desktop->room<ReminderSurfacing>().stackReminderSurfaceGroup,
              (QSet<QUuid>{a.id, b.id}));
    EXPECT_FALSE(desktop->room<ReminderSurfacing>().isSurfacedForReminder(c.id));
    EXPECT_FALSE(isNoteWindowReminderSurfacing(windowOf(c)));
    desktop->room<ReminderSurfacing>().forgetReminderSurfacing(a.id);
    desktop->room<ReminderSurfacing>().forgetReminderSurfacing(b.id);
    // With its last members gone the group has no value at all, rather than being an empty set, so
    // code can test for a group by its presence.
    EXPECT_FALSE(desktop->room<ReminderSurfacing>().stackReminderSurfaceGroup);
}

// A saved stack of two or more notes comes back around a closed note before its window opens;
// one of a single note does not.
class SavedStackSurfacingTest : public ReminderStackSurfacingTest,
                                public ::testing::WithParamInterface<int>
{
};

// The parameter is the number of notes in the saved stack. In both cases A opens and surfaces; B's
// window, the stack and the group appear only when two notes were saved.
TEST_P(SavedStackSurfacingTest, ReopensOnlyAStackOfSeveralNotes)
{
    a.isOpen = false;
    b.isOpen = false;
    seedNotes({a, b, loose});
    startStacks();
    // Lets the restore done at startup finish before the saved entry is set, so that a reopened
    // stack is the work of the surfacing. The limit of 50 turns keeps a restore that never
    // finishes from hanging the test.
    for (int turn = 0; turn < 50 && !controller().persistence.hasFinishedInitialRestore; ++turn)
        scheduler.runDue();
    animator = installFakeAnimator();
    // Only 1 gives the single-note case; any other value saves the two notes A and B.
    const QList<QUuid> saved = GetParam() == 1 ? QList<QUuid>{a.id} : QList<QUuid>{a.id, b.id};
    controller().savedStacks.setEntries({savedEntry(saved)});

    desktop->room<ReminderSurfacing>().surfaceReminder(a.id, fullNoteReminder());
    ASSERT_TRUE(desktop->window(a.id));
    EXPECT_TRUE(stored(a.id).isOpen);
    EXPECT_TRUE(desktop->room<ReminderSurfacing>().isSurfacedForReminder(a.id));
    // One condition drives all the checks below, so stack, second window and group must appear
    // together or not at all.
    const bool reopened = saved.size() > 1;
    EXPECT_EQ(controller().stackHolding(a.id) != nullptr, reopened);
    EXPECT_EQ(desktop->window(b.id) != nullptr, reopened);
    EXPECT_EQ(desktop->room<ReminderSurfacing>().stackReminderSurfaceGroup.has_value(), reopened);
    if (reopened) {
        EXPECT_EQ(desktop->room<ReminderSurfacing>().stackReminderSurfaceGroup,
                  (QSet<QUuid>{a.id, b.id}));
    }
}

// 1 is the largest saved stack that is not reopened and 2 the smallest that is, so the two values
// sit on either side of the limit.
INSTANTIATE_TEST_SUITE_P(, SavedStackSurfacingTest, ::testing::Values(1, 2));
