/*
 * Checks what dissolving a stack leaves behind: observers, timers, window flags, peeks, bubbles,
 * saved entries and the visibility of the member windows. The tests set up a stack state, partly
 * by writing its fields directly, then dissolve through StackLifecycle or let a departing member
 * cause it through MemberMoves. Several of them read the stack after the dissolve, so they rely on
 * the object outliving that call. Some objects are deleted through the event loop, which the
 * scheduler does not run, so those tests deliver the deferred deletions themselves before checking
 * that the objects are gone.
 */
#include "FormedSpring.h"
#include "LogCapture.h"
#include "MonitoredStacksFixture.h"
#include "model/stacks/SpringMemberRef.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackLifecycle.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/monitoring/StackApplicationEvents.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "stacks/peek/NoteStackPeekState.h"
#include "stacks/peek/PeekController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/window/NoteContentCoverState.h"
#include "windows/window/NoteWindow.h"

#include <QtTest/QSignalSpy>

class StackDissolveTest : public MonitoredStacksFixture
{
protected:
    // True only when each container of monitors is empty, each single observer is unset and the
    // application event filter has been let go. A new kind of monitor has to be added here to be
    // covered.
    bool monitorsGone()
    {
        const StackMonitorRegistry &m = controller().monitors;
        return m.eventMonitors.isEmpty() && !m.spaceChangeObserver && !m.screenChangeObserver &&
               !m.appOcclusionObserver && !m.sheetEndObserver && !m.windowOcclusionObserver &&
               m.wakeObservers.isEmpty() && !controller().stackMonitoring().applicationEvents;
    }
};

TEST_F(StackDissolveTest, TheLastDissolveLeavesNoFilterTimerOrObserverBehind)
{
    NoteStack *stack = startWithStack();
    // A QPointer turns null when its object is destroyed, so it can tell later whether the filter
    // was really deleted and not just dropped by its owner.
    const QPointer<StackApplicationEvents> filter =
        controller().stackMonitoring().applicationEvents;
    ASSERT_TRUE(filter);
    int ran = 0;
    // Each call schedules its own one-second timer on the same counter, so a single survivor among
    // the five slots filled below makes the count nonzero.
    const auto later = [&] { return scheduler.schedule(Clock::seconds(1), stack, [&] { ++ran; }); };
    stack->ordering.orderingRetryWork = later();
    stack->ordering.pendingMoveBatchWork = later();
    stack->ordering.systemReconcileWork = later();
    stack->peek.peekedOutDragSettleWork = later();
    stack->drag.dragSettleWork = later();
    int released = 0;
    QObject releaseSource;
    // objectNameChanged is simply a signal the test can fire at will. Firing it after the dissolve
    // tells a disconnected monitor from one merely removed from the list.
    stack->peek.peekedReleaseMonitors.append(
        QObject::connect(&releaseSource, &QObject::objectNameChanged, [&] { ++released; }));
    controller().stackMonitoring().observeMemberWindows(*stack);
    const NoteStackOrderingState &ordering = stack->ordering;
    // Two members with a move, an occlusion and a key observer each make six. Without this check
    // the zero after the dissolve could be met by observers that were never installed.
    ASSERT_EQ(ordering.moveObservers.size() + ordering.occlusionObservers.size() +
                  ordering.keyObservers.size(),
              6);

    controller().stackLifecycle().dissolveStack(stack, false, false, false);

    EXPECT_TRUE(monitorsGone());
    EXPECT_EQ(ordering.moveObservers.size() + ordering.occlusionObservers.size() +
                  ordering.keyObservers.size(),
              0);
    EXPECT_TRUE(stack->peek.peekedReleaseMonitors.isEmpty());
    releaseSource.setObjectName(QStringLiteral("released"));
    EXPECT_EQ(released, 0) << "the peeked-release monitor is disconnected";
    // The timers were due after one second, so two seconds would have fired any that were still
    // scheduled.
    scheduler.advanceSeconds(2);
    EXPECT_EQ(ran, 0) << "every timer of the stack was cancelled";
    // The application's event filter goes a turn later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(filter.isNull());
}

TEST_F(StackDissolveTest, FormerMembersLoseTheirWindowFlagsAndUntouchedRecordsAreNotWritten)
{
    NoteRecord floating = note(QStringLiteral("floating"), {500, 100, 300, 400});
    floating.isFloating = true;
    NoteRecord glued = note(QStringLiteral("glued"), {500, 120, 300, 400});
    glued.isGluedToDesktop = true;
    NoteRecord everywhere = note(QStringLiteral("everywhere"), {500, 140, 300, 400});
    everywhere.showsOnAllSpaces = true;
    // Three members each carry a different window flag and the front note carries none, so
    // clearing the flags and leaving a plain record alone are checked in one dissolve.
    startWithStack({floating, glued, everywhere});
    NoteStack *stack = stackAt({{floating.id, floating.frame},
                                {glued.id, glued.frame},
                                {everywhere.id, everywhere.frame},
                                {front.id, {500, 160, 300, 400}}});
    const NoteRecord plainBefore = stored(front.id);
    // The spy starts after the setup, so it counts the writes of the dissolve alone.
    QSignalSpy writes(store.get(), &NoteStore::notesChanged);

    controller().stackLifecycle().dissolveStack(stack, false, false, false);

    for (const QUuid &id : {floating.id, glued.id, everywhere.id}) {
        const NoteRecord record = stored(id);
        EXPECT_FALSE(record.isFloating || record.isGluedToDesktop || record.showsOnAllSpaces)
            << record.text.toStdString();
    }
    EXPECT_EQ(writes.size(), 3) << "one write for each flagged member, none for the plain one";
    EXPECT_EQ(stored(front.id), plainBefore);
}

TEST_F(StackDissolveTest, APeekedStackComesOutOfTheWholeStackPeekAndItsPeeksRedraw)
{
    NoteStack *stack = startWithStack();
    stack->peekedOutIDs = {back.id};
    stack->isCompressed = true;
    // The stack has one member peeked out and is also peeked as a whole. The two are kept in
    // different places, the second in the peek controller under the stack's id, and the dissolve
    // must clear that entry too.
    controller().peek().changeWholeStackPeek(
        [&](auto &peeks) { peeks[stack->id].isPeekedOut = true; });
    const int revisionBefore = desktop->viewModel(back.id)->nwmStateRevision();

    controller().stackLifecycle().dissolveStack(stack, false, false, false);

    EXPECT_FALSE(controller().peek().wholeStackPeek().contains(stack->id));
    // A higher revision shows that the view model was told to redraw. Testing for greater, not for
    // an exact step, leaves the number of notifications open.
    EXPECT_GT(desktop->viewModel(back.id)->nwmStateRevision(), revisionBefore);
    EXPECT_FALSE(stack->isCompressed);
}

// One member departs from a collapsed stack of three. The cases vary whether the stack is saved
// and whether the user had hidden it, since these decide which windows come back.
TEST_F(StackDissolveTest, AfterADepartureACollapsedStacksOthersShowAsTheUserHidThem)
{
    const NoteRecord peeked = note(QStringLiteral("peeked"), {600, 100, 300, 400});
    struct Case
    {
        const char *name;
        bool saved;
        bool hiddenByUser;
    };
    startWithStack({peeked});
    for (const Case &c : {Case{"saved", true, false}, Case{"saved and hidden", true, true},
                          Case{"not saved", false, false}}) {
        SCOPED_TRACE(c.name);
        // The first case uses the stack made at the start. Later cases find none, because the
        // previous one dissolved it, and build a new pair.
        NoteStack *stack = controller().stackHolding(front.id);
        if (!stack)
            stack = stackAt({{front.id, front.frame}, {back.id, back.frame}});
        stack->orderedNoteIDs.append(peeked.id);
        stack->peekedOutIDs = {peeked.id};
        if (c.saved) {
            StackPersistenceFile::Entry entry = savedEntry(stack->orderedNoteIDs);
            // The entry takes the live stack's id, since the lookup after the dissolve goes by
            // that id.
            entry.id = stack->id;
            controller().savedStacks.upsert(entry);
        }
        if (c.hiddenByUser)
            desktop->userHiddenStacks().insert(stack->id);
        // Collapsed state and hidden windows are set directly, so no fade or bubble is involved
        // and visible windows afterwards are the work of the departure.
        stack->isCollapsed = true;
        for (const QUuid &id : stack->orderedNoteIDs)
            desktop->window(id)->hide();

        controller().memberMoves().dissolveAfterDeparture(stack, front.id);

        EXPECT_FALSE(controller().isLive(stack));
        EXPECT_EQ(controller().savedStacks.entryWithID(stack->id).has_value(), c.saved);
        // The remaining member is shown in the first and third cases. In the second it stays
        // hidden, and the user's hiding passes from the stack to the note itself.
        EXPECT_EQ(desktop->window(back.id)->isVisible(), !c.hiddenByUser);
        EXPECT_EQ(desktop->userHiddenNotes().contains(back.id), c.hiddenByUser);
        // Only an unsaved stack's dissolve brings every member back itself, the departed one
        // and the peeked one too.
        EXPECT_EQ(desktop->window(front.id)->isVisible(), !c.saved);
        EXPECT_EQ(desktop->window(peeked.id)->isVisible(), !c.saved);

        // Hidden notes, hidden stacks, saved entries and window visibility outlive a stack, so
        // they are reset here. Otherwise the back note marked hidden by the second case could
        // spoil the third.
        desktop->userHiddenNotes().clear();
        desktop->userHiddenStacks().clear();
        controller().savedStacks.setEntries({});
        for (const QUuid &id : {front.id, back.id, peeked.id})
            desktop->window(id)->show();
    }
}

TEST_F(StackDissolveTest, AMemberLeavingACollapsedPairShowsTheOtherOnly)
{
    NoteStack *stack = startWithStack();
    StackPersistenceFile::Entry entry = savedEntry(stack->orderedNoteIDs);
    entry.id = stack->id;
    controller().savedStacks.upsert(entry);
    stack->isCollapsed = true;
    desktop->window(front.id)->hide();
    desktop->window(back.id)->hide();

    // Taking one of two members leaves too few for a stack, so the removal ends in a dissolve. The
    // saved entry survives, the remaining note is shown, and the departed one stays hidden.
    controller().memberMoves().removeNoteFromStack(front.id, *stack, false, false);

    EXPECT_FALSE(controller().isLive(stack));
    EXPECT_TRUE(controller().savedStacks.entryWithID(entry.id));
    EXPECT_TRUE(desktop->window(back.id)->isVisible());
    EXPECT_FALSE(desktop->window(front.id)->isVisible());
}

TEST_F(StackDissolveTest, TheAnnouncementIsMadeOnceOnTheFirstMembersWindow)
{
    NoteStack *heard = startWithStack();
    QSignalSpy announced(&controller(), &StackController::announced);
    LogCapture log("com.mirvo.app.Windows");

    controller().stackLifecycle().dissolveStack(heard, false, false, false);

    // The signal carries the text first and then the window it belongs to, which is the front
    // member's.
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.first().at(0).toString(), QStringLiteral("Stack dissolved"));
    EXPECT_EQ(announced.first().at(1).value<QWidget *>(), desktop->window(front.id));
    // Nothing listens under the offscreen platform, so nothing is logged as spoken.
    EXPECT_TRUE(log.lines().filter(QStringLiteral("announce:")).isEmpty());

    // A stack without members says nothing.
    NoteStack *empty = registeredStack({});
    // With no first member there is no window to announce on, so the count stays at one.
    controller().stackLifecycle().dissolveStack(empty, false, false, false);
    EXPECT_EQ(announced.size(), 1);
}

// The members come back only if the saved entry is not preserved and the re-show is not
// suppressed. In each of the three cases the bubble, its remembered home and the spring membership
// must be gone.
TEST_F(StackDissolveTest, ACollapsedStackDockedInTheSpringLeavesNoBubbleAndShowsItsMembersAsAsked)
{
    struct Case
    {
        const char *name;
        bool preserveSavedEntry;
        bool suppressReshow;
        bool membersShown;
    };
    startWithStack();
    setFlightsReduceMotion([] { return true; });
    FormedSpring spring(controller(), scheduler);
    for (const Case &c : {Case{"plain", false, false, true},
                          Case{"saved entry kept", true, false, false},
                          Case{"re-show suppressed", false, true, false}}) {
        SCOPED_TRACE(c.name);
        NoteStack *stack = controller().stackHolding(front.id);
        if (!stack)
            stack = stackAt({{front.id, front.frame}, {back.id, back.frame}});
        // The reference is taken while the stack is live, so the spring can still be asked about
        // it after the dissolve.
        const SpringMemberRef member = SpringMemberRef::stack(*stack);
        controller().stackBubbles().collapseStack(*stack, false);
        scheduler.advanceSeconds(0.5);
        const QPointer<StackBubblePanel> bubble = stack->bubblePanel.data();
        ASSERT_TRUE(bubble);
        // A home remembered for the panel, as a display that went away leaves one.
        const void *bubbleKey = bubble.data();
        controller().bubbles.displacedBubbleHomes.insert(bubbleKey, Point{300, 300});
        // These two checks establish the starting point: docked in the spring, with both windows
        // hidden. Otherwise the later expectations could hold without the dissolve doing anything.
        ASSERT_TRUE(controller().springDock().isSpringMember(member));
        ASSERT_FALSE(isWindowVisible(front.id) || isWindowVisible(back.id));
        controller().stackLifecycle().suppressCollapsedReshowOnDissolve = c.suppressReshow;

        controller().stackLifecycle().dissolveStack(stack, false, false, c.preserveSavedEntry);
        scheduler.advanceSeconds(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_TRUE(bubble.isNull()) << "the bubble panel went with the stack";
        EXPECT_FALSE(controller().bubbles.displacedBubbleHomes.contains(bubbleKey));
        EXPECT_FALSE(controller().springState().members().contains(member));
        for (const NoteRecord &record : {front, back}) {
            EXPECT_EQ(isWindowVisible(record.id), c.membersShown) << record.title.toStdString();
            // Opacity is expected to be 1 even for members that stay hidden, so that showing them
            // later does not bring up a transparent window.
            EXPECT_EQ(desktop->window(record.id)->windowOpacity(), 1) << record.title.toStdString();
        }
        // The switch belongs to the shared lifecycle object, not to the stack, and would carry
        // over into later dissolves.
        controller().stackLifecycle().suppressCollapsedReshowOnDissolve = false;
        for (const NoteRecord &record : {front, back})
            orderWindowFront(record.id);
    }
}

TEST_F(StackDissolveTest, ADissolveDuringTheCollapseFadeLeavesEveryMemberShownAndOpaque)
{
    NoteStack *stack = startWithStack();
    // Motion must be allowed here, since the test needs a fade it can interrupt.
    setFlightsReduceMotion([] { return false; });
    controller().stackBubbles().collapseStack(*stack, true);
    scheduler.advanceSeconds(0.1);
    // This confirms that the dissolve really lands in the middle of the fade; with the back window
    // still opaque, the test would prove nothing.
    ASSERT_LT(desktop->window(back.id)->windowOpacity(), 1);

    controller().stackLifecycle().dissolveStack(stack, false, false, false);
    // Past both fades and the covers: nothing of the collapse is left to run.
    scheduler.advanceSeconds(2);

    for (const NoteRecord &record : {front, back}) {
        EXPECT_TRUE(isWindowVisible(record.id)) << record.title.toStdString();
        EXPECT_EQ(desktop->window(record.id)->windowOpacity(), 1) << record.title.toStdString();
        // A cover left visible would hide the note's content even though the window itself is
        // shown and opaque.
        EXPECT_FALSE(desktop->room<NoteChromeStates>().contentCoverState(record.id)->isVisible())
            << record.title.toStdString();
    }
}

TEST_F(StackDissolveTest, NoteWindowsHeldAsChildWindowsComeLooseWhereTheyStandButChromeStays)
{
    const NoteRecord loose = note(QStringLiteral("loose"), {600, 100, 300, 400});
    NoteStack *stack = startWithStack({loose});
    NoteWindow *frontWindow = desktop->window(front.id);
    NoteWindow *looseWindow = desktop->window(loose.id);
    NoteWindow *backWindow = desktop->window(back.id);
    // A note window held by a member, and a member held by that note window.
    looseWindow->setParent(frontWindow, looseWindow->windowFlags());
    looseWindow->show();
    backWindow->setParent(looseWindow, backWindow->windowFlags());
    backWindow->show();
    // The tool panel hangs on the same member but is not a note window, so it must keep its parent
    // through the dissolve.
    QWidget panel(frontWindow, Qt::Tool);
    panel.show();
    const QRect looseGeometry = looseWindow->geometry();
    const QRect backGeometry = backWindow->geometry();

    controller().stackLifecycle().dissolveStack(stack, false, false, false);

    for (NoteWindow *window : {looseWindow, backWindow}) {
        EXPECT_EQ(window->parentWidget(), nullptr) << window->noteID->toString().toStdString();
        // Releasing a window also reparents it, which hides it, so visibility has to be restored
        // and is checked along with the missing parent.
        EXPECT_TRUE(window->isVisible()) << window->noteID->toString().toStdString();
    }
    EXPECT_EQ(looseWindow->geometry(), looseGeometry);
    EXPECT_EQ(backWindow->geometry(), backGeometry);
    EXPECT_EQ(panel.parentWidget(), frontWindow);
}
