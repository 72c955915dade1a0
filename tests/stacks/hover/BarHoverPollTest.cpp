/*
 * Runs the hover poll of a real stack controller against a lent pointer and a scheduler that fires
 * only when the test moves time on. A tick reads the pointer, settles or hides what it finds on
 * the two piles and books the next tick, soon while something is going on and a quarter of a
 * second later when all is still. The count of pointer reads serves as proof that a tick ran. The
 * tests alter the piles by hand to make them eligible for hover chrome or not, and get a resting
 * or stopped poll going again by a start, a mouse move or a revival.
 */
#include "HoverPollFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/StackLifecycle.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/monitoring/StackApplicationEvents.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "stacks/press/StackTitleTaps.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "windows/window/reach/NoteWindowFrame.h"

#include <QtTest/QTest>

// The bar hover poll on the real controller: when it stops, how it paces itself, what wakes and
// revives it, and what each tick does to the bars and rails of the stacks.
class BarHoverPollTest : public HoverPollFixture
{
protected:
    void SetUp() override
    {
        HoverPollFixture::SetUp();
        // A fatal failure inside startPile would only leave that call, so it is checked here
        // before stackAt looks for the second pile.
        ASSERT_NO_FATAL_FAILURE(startPile({third, fourth}));
        other = stackAt({{third.id, third.frame}, {fourth.id, fourth.frame}});
    }

    // Started and brought to rest: the first tick sees the pointer move, the second idles.
    void idlePoll()
    {
        controller().pileHover().startBarHoverPoll();
        tick();
        tick();
        // A failed ASSERT returns from this helper alone, which is why the tests wrap their calls
        // in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(pollIdles());
    }

    // Enters a flight in the controller's registry and counts it in two counters of the stack. The
    // three go together: ending the flights has to empty the registry and bring both counters back
    // to zero.
    void addHoverFlight(const QUuid &noteID, const Rect &target)
    {
        controller().hover.memberHoverFrameFlights.insert(
            noteID,
            {noteID, stack->id, noteWindowFrame(*desktop->window(noteID)), target, now(), 10});
        ++stack->inFlightAnimations;
        ++stack->hover.memberLiftInFlight;
    }

    // Fourth stands 30 points higher than third, their tops at 530 and 500, so its title strip
    // reaches out above third's.
    NoteRecord third = note(QStringLiteral("third"), {700, 100, 300, 400});
    NoteRecord fourth = note(QStringLiteral("fourth"), {700, 130, 300, 400});
    NoteStack *other = nullptr;
};

TEST_F(BarHoverPollTest, WithNoEligibleStackTheFirstTickSettlesEveryFlightAndStops)
{
    // Back is lifted on its way up; front is peeked out at the screen side.
    const Rect lifted = back.frame.offsetBy(0, 6);
    const Rect peeked(1200, 300, 300, 400);
    placeWindow(back.id, lifted);
    placeWindow(front.id, peeked);
    stack->peekedOutIDs = {front.id};
    // Back stands 6 points above its resting frame and is flying to 8. Stopping the poll must
    // leave it at neither height but bring it back to 0.
    addHoverFlight(back.id, lifted.offsetBy(0, 2));
    addHoverFlight(front.id, peeked);
    // One pile is collapsed and the other is down to a single member, so no stack is left that may
    // show hover chrome.
    stack->isCollapsed = true;
    other->orderedNoteIDs = {third.id};
    // Given a value here so that its return to 0 when the poll stops can be seen.
    controller().pileHover().barAlphaLastRun = now();

    controller().pileHover().startBarHoverPoll();
    tick();
    EXPECT_TRUE(controller().hover.memberHoverFrameFlights.isEmpty());
    EXPECT_EQ(noteWindowFrame(*desktop->window(back.id)), back.frame)
        << "settled at its resting frame";
    EXPECT_EQ(noteWindowFrame(*desktop->window(front.id)), peeked)
        << "a peeked member only ends its flight";
    EXPECT_EQ(stack->inFlightAnimations, 0);
    EXPECT_EQ(stack->hover.memberLiftInFlight, 0);
    EXPECT_FALSE(pollRuns());
    EXPECT_EQ(controller().pileHover().barAlphaLastRun, 0);

    const int reads = environment.pointerReads;
    // A poll still running, even at its idle pace, would read the pointer about four times in this
    // second.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(environment.pointerReads, reads) << "stopped";
}

TEST_F(BarHoverPollTest, AStillPointerIdlesAtFourTicksASecondUntilItMoves)
{
    controller().pileHover().startBarHoverPoll();
    tick();
    EXPECT_TRUE(pollRuns());
    EXPECT_FALSE(pollIdles()) << "the first tick counts as a move";
    // The pointer hasn't moved since the first tick, so this one drops to the idle pace.
    tick();
    ASSERT_TRUE(pollIdles());

    int reads = environment.pointerReads;
    // 0.24 s stops just short of the quarter second; the 0.011 s that follow make 0.251 s, just
    // past it.
    scheduler.advanceSeconds(0.24);
    EXPECT_EQ(environment.pointerReads, reads) << "the next firing is 0.25 s away";
    scheduler.advanceSeconds(0.011);
    EXPECT_GT(environment.pointerReads, reads);
    EXPECT_TRUE(pollIdles());

    // The idle tick that sees the move runs fast again, the one after at 1/60 s.
    environment.moveTo({1010, 800});
    // One whole idle interval is enough to hold the next idle tick, the first to find the pointer
    // at its new place.
    scheduler.advanceSeconds(0.25);
    EXPECT_FALSE(pollIdles());
    reads = environment.pointerReads;
    tick();
    EXPECT_GT(environment.pointerReads, reads);
    EXPECT_TRUE(pollIdles());
}

TEST_F(BarHoverPollTest, StartingWakesAnIdlePollAtOnceAndLeavesAFastOneAlone)
{
    ASSERT_NO_FATAL_FAILURE(idlePoll());
    const int reads = environment.pointerReads;
    controller().pileHover().startBarHoverPoll();
    // Runs what is due without moving the clock, so a new read means the tick was brought forward
    // from its quarter-second wait.
    scheduler.runDue();
    EXPECT_GT(environment.pointerReads, reads);

    environment.moveTo({1010, 800});
    // The last tick saw no move and left the poll idle, so this start wakes it once more.
    controller().pileHover().startBarHoverPoll();
    scheduler.runDue();
    ASSERT_FALSE(pollIdles()) << "the tick saw the move";
    // Once the poll is fast, further starts must not book ticks of their own, or several would run
    // side by side.
    const qsizetype pending = scheduler.pendingCount();
    controller().pileHover().startBarHoverPoll();
    controller().pileHover().startBarHoverPoll();
    EXPECT_EQ(scheduler.pendingCount(), pending) << "still one tick pending";
}

TEST_F(BarHoverPollTest, MovesOverAStackedNoteWakeTheIdlePoll)
{
    // Dissolving the second pile makes third a loose note, to set against back, which is still
    // stacked.
    controller().stackLifecycle().dissolveStack(other, false, false, false);
    // Two points give a move inside the window after the one that enters it. Due work then runs
    // with the clock standing still, so only a woken tick can add a pointer read.
    const auto moveOver = [&](QWidget &window) {
        for (const QPoint point : {QPoint(60, 30), QPoint(70, 30)})
            QTest::mouseMove(window.windowHandle(), point);
        scheduler.runDue();
    };
    // The platform reports the pointer entering a window only once it comes from another one.
    QWidget elsewhere;
    elsewhere.setGeometry(1200, 600, 100, 100);
    elsewhere.show();
    ASSERT_TRUE(waitUntilExposed(elsewhere));
    moveOver(elsewhere);

    ASSERT_NO_FATAL_FAILURE(idlePoll());
    int reads = environment.pointerReads;
    moveOver(*desktop->windowWidget(third.id));
    EXPECT_EQ(environment.pointerReads, reads) << "a loose note's moves leave the poll alone";
    moveOver(*desktop->windowWidget(back.id));
    EXPECT_GT(environment.pointerReads, reads);
}

TEST_F(BarHoverPollTest, AnEngagedRailAPendingTapOrAFlightKeepsThePollFast)
{
    // Each entry sets one thing going that must keep the poll fast under a still pointer. They are
    // tried one at a time, so that none can stand in for another.
    const std::vector<std::pair<const char *, std::function<void()>>> keepers = {
        {"a rail fading out",
         [&] {
             stack->chrome.stackActionRailIsHiding = true;
         }},
        {"a title tap waiting",
         [&] {
             controller().stackTitleTaps().pendingStackTitleTapNoteID = back.id;
         }},
        {"a member hover flight",
         [&] {
             addHoverFlight(back.id, back.frame.offsetBy(0, 6));
         }},
    };
    for (const auto &[what, keepBusy] : keepers) {
        SCOPED_TRACE(what);
        ASSERT_NO_FATAL_FAILURE(idlePoll());
        keepBusy();
        // The poll was idle when the condition was set, so it takes up to a full idle interval for
        // a tick to notice. The tick after it would fall back to idle if nothing held it.
        scheduler.advanceSeconds(BarHoverPollPace::idleInterval);
        EXPECT_FALSE(pollIdles());
        tick();
        EXPECT_FALSE(pollIdles());
        // All three are undone, whichever was set, because idlePoll has to come to rest in the
        // next round.
        stack->chrome.stackActionRailIsHiding = false;
        controller().stackTitleTaps().pendingStackTitleTapNoteID.reset();
        controller().pileHover().endMemberHoverFlights();
    }
}

TEST_F(BarHoverPollTest, ARevivalRestartsThePollOnlyWhileTheApplicationIsPresent)
{
    stopPoll();
    environment.active = false;
    for (const QUuid &id : desktop->noteWindowIDs())
        setWindowAlpha(*desktop->windowWidget(id), 0);
    controller().pileHover().scheduleBarHoverPollRevival(BarHoverPollPace::revivalDelay);
    scheduler.advanceSeconds(BarHoverPollPace::revivalDelay);
    // The revival has run and is spent, but found no reason to start the poll.
    EXPECT_FALSE(controller().pileHover().barHoverPollRevivalWork.isPending());
    EXPECT_FALSE(pollRuns()) << "inactive, and no note shows on the desktop";

    // A note showing on the desktop is enough; a second revival replaces the first.
    setWindowAlpha(*desktop->windowWidget(third.id), 1);
    // A value other than zero, so that the reset made by the revival shows.
    controller().hover.lastMemberHoverCursor = {5, 5};
    controller().pileHover().scheduleBarHoverPollRevival(BarHoverPollPace::revivalDelay);
    scheduler.advanceSeconds(0.1);
    controller().pileHover().scheduleBarHoverPollRevival(BarHoverPollPace::revivalDelay);
    // The second revival was booked at 0.1 s, so this makes 0.27 s in all. The first, due by 0.18
    // s, would have run by now had it not been replaced.
    scheduler.advanceSeconds(0.17);
    EXPECT_FALSE(pollRuns());
    scheduler.advanceSeconds(0.01);
    EXPECT_TRUE(pollRuns());
    EXPECT_EQ(controller().hover.lastMemberHoverCursor, (Point{0, 0}));
}

TEST_F(BarHoverPollTest, SystemEventsReviveThePollAMomentLater)
{
    // A name, the event and the wait that comes before the revival's own delay. A desktop switch
    // has to settle first; the two application events have no such wait.
    const std::vector<std::tuple<const char *, std::function<void()>, double>> events = {
        {"the application became active",
         [&] {
             Q_EMIT controller().stackMonitoring().applicationEvents->applicationBecameActive();
         },
         0},
        {"the application became visible",
         [&] {
             Q_EMIT controller().stackMonitoring().applicationEvents->applicationBecameVisible();
         },
         0},
        {"a desktop switch settled",
         [&] { controller().stackMonitoring().handleActiveSpaceChange(); },
         StackMonitoring::activeSpaceSettleDelay},
    };
    // Two of the entries emit through this pointer, so the test ends here if it is null.
    ASSERT_TRUE(controller().stackMonitoring().applicationEvents);
    // A stack's reconcile, asked for by the same events, starts the poll itself once it has
    // settled the stack; only the revival is measured here.
    for (NoteStack *stack : controller().stacks)
        stack->ordering.reconcileSuppressedUntil = 1e12;
    for (const auto &[what, happen, settle] : events) {
        SCOPED_TRACE(what);
        // The event before has just revived the poll, so it is stopped again for the next one.
        stopPoll();
        happen();
        // Stops 0.01 s short of the full wait and then covers the rest, so a revival that comes
        // early or late fails.
        scheduler.advanceSeconds(settle + BarHoverPollPace::revivalDelay - 0.01);
        EXPECT_FALSE(pollRuns());
        scheduler.advanceSeconds(0.01);
        EXPECT_TRUE(pollRuns());
    }
}

TEST_F(BarHoverPollTest, EachTickPutsAShownBarAwayClickThrough)
{
    controller().stackChrome().refreshStackChrome(*stack, 0, true);
    StackBarPanel *bar = stack->chrome.stackBarPanel;
    ASSERT_TRUE(bar);
    // Puts the bar in the opposite state, opaque and taking the mouse, so that the tick has both
    // to change.
    bar->setWindowOpacity(1);
    bar->setIgnoresMouseEvents(false);
    tick();
    EXPECT_EQ(bar->windowOpacity(), 0);
    EXPECT_TRUE(bar->ignoresMouseEvents());
}

TEST_F(BarHoverPollTest, AStackThatMayShowNoHoverChromeHasItsRailHiddenOnEveryTick)
{
    const std::vector<std::pair<const char *, std::function<void()>>> cases = {
        {"collapsed",
         [&] {
             other->isCollapsed = true;
         }},
        {"of one member",
         [&] {
             other->orderedNoteIDs = {third.id};
         }},
        {"peeked out as a whole",
         [&] {
             other->peekedOutIDs = {third.id, fourth.id};
         }},
        {"on another desktop",
         [&] {
             sendToOtherDesktop(third.id);
             sendToOtherDesktop(fourth.id);
         }},
    };
    controller().pileHover().startBarHoverPoll();
    for (const auto &[what, makeIneligible] : cases) {
        SCOPED_TRACE(what);
        // Undoes what the earlier cases did to the second pile, so that one reason alone makes it
        // ineligible.
        other->isCollapsed = false;
        other->orderedNoteIDs = {third.id, fourth.id};
        other->peekedOutIDs.clear();
        desktops.elsewhere.clear();
        makeIneligible();
        EXPECT_FALSE(controller().pileHover().isHoverChromeEligible(*other));
        // Makes sure there is a panel to be hidden.
        controller().ensureActionRailPanel(*other);
        StackActionRailPanel *rail = other->chrome.stackActionRailPanel;
        ASSERT_TRUE(rail);
        // Showing the rail a second time tells hiding on every tick from hiding once, when the
        // pile stops being eligible.
        for (int round = 0; round < 2; ++round) {
            rail->setAlpha(1);
            rail->orderFront();
            // Long enough for a tick at either pace.
            scheduler.advanceSeconds(BarHoverPollPace::idleInterval);
            EXPECT_EQ(rail->alpha(), 0) << "round " << round;
            EXPECT_FALSE(rail->isOrderedIn()) << "round " << round;
        }
        EXPECT_TRUE(pollRuns()) << "the eligible pile keeps it going";
    }
}

TEST_F(BarHoverPollTest, APointerThatCrossedATitleBandAndLeftLetsThePollIdle)
{
    controller().pileHover().startBarHoverPoll();
    // On the front note's title band the hidden rail starts weighing the pointer's intent...
    environment.moveTo({front.frame.midX(), front.frame.maxY() - 10});
    tick();
    ASSERT_FALSE(stack->chrome.stackActionRailHoverIntent.isEmpty());
    // ...and forgets it once the pointer is off the pile, so a still pointer idles.
    environment.moveTo({1400, 850});
    tick();
    EXPECT_TRUE(stack->chrome.stackActionRailHoverIntent.isEmpty());
    // The tick before saw a move and kept the fast pace. This one sees none, and with the intent
    // empty nothing else holds it.
    tick();
    EXPECT_TRUE(pollIdles());
}
