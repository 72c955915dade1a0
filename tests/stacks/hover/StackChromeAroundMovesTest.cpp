/*
 * Moves note windows from outside the chrome and checks what becomes of the rail, bar and catcher
 * strips of a three-note pile. SetUp starts the controller, stacks a, b and c, refreshes the
 * chrome and runs the scheduler for half a second; each case then puts the rail or bar on screen
 * where it needs one, moves a window or calls chromeAroundMoves(), and reads the panels back. Bar
 * fades and deadlines run on the scheduler's clock, while the rail's chip fade is jumped to its
 * end by hand.
 */
#include "DropFixture.h"
#include "FakeStackHoverEnvironment.h"
#include "TestShell.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/windows/RecordingWindowStacking.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/chrome/ChromePanelUpkeep.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/hover/PileHover.h"
#include "stacks/monitoring/ChromeAroundMoves.h"
#include "stacks/ordering/StackZOrder.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stackbar/StackBarView.h"
#include "widgets/stackrail/RailMotion.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/window/reach/NoteWindowFrame.h"

#include <algorithm>
#include <chrono>
#include <functional>

// The stack chrome kept with windows that something other than the chrome moves, on the real
// controller and window manager: a pile's one tucked window dragged by the user carries its
// rail, a note drag or a returning peek hides the bars and rails, and the catcher strips go
// back above the pile after a whole-stack drag.
class StackChromeAroundMovesTest : public DropFixture
{
protected:
    // The three share a left edge and stand 30 points apart, so their tops are at 500, 530 and
    // 560. Frames count upwards from the bottom, and a comes first in stack order, which makes it
    // the front member.
    NoteRecord a = note(QStringLiteral("a"), {300, 100, 300, 400});
    NoteRecord b = note(QStringLiteral("b"), {300, 130, 300, 400});
    NoteRecord c = note(QStringLiteral("c"), {300, 160, 300, 400});
    NoteRecord loose = note(QStringLiteral("loose"), {900, 100, 300, 400});
    NoteStack *stack = nullptr;
    FakeStackHoverEnvironment environment;
    RecordingWindowStacking stacking;

    void SetUp() override
    {
        DropFixture::SetUp();
        startDrops({a, b, c, loose},
                   [this](TestShell &shell) { shell.windowOrder.windowStacking = &stacking; });
        reduceMotion(false);
        controller().pileHover().setHoverEnvironment(&environment);
        stack = stackAt({{a.id, a.frame}, {b.id, b.frame}, {c.id, c.frame}});
        controller().stackChrome().refreshStackChrome(*stack, 0, true);
        // The strips' first orders have run.
        scheduler.advanceSeconds(0.5);
    }
    void TearDown() override
    {
        // The setting is static, so left on it would carry over into the next test in the same
        // process.
        AccessibilitySettings::setReduceMotion(false);
        DropFixture::TearDown();
    }

    // Flights ask a callable and the rest reads AccessibilitySettings, so both are set together;
    // changing one alone would leave half of the motion animated.
    void reduceMotion(bool on)
    {
        setFlightsReduceMotion([on] { return on; });
        AccessibilitySettings::setReduceMotion(on);
    }
    // Seconds on the scheduler's monotonic clock, the same scale as the chrome's reveal deadlines,
    // so a deadline can be compared exactly as long as no time is advanced in between.
    double now() const
    {
        return std::chrono::duration<double>(scheduler.clock().monotonicNow().time_since_epoch())
            .count();
    }
    // Puts the motion at its end value without advancing the scheduler, so deadlines taken from
    // now() do not shift.
    static void finish(RailMotion &motion) { motion.setCurrentTime(motion.duration()); }

    // Both accessors dereference their panel unchecked. showRail makes sure of the rail's panel
    // first; showBar relies on the refresh in SetUp.
    StackActionRailPanel &rail() const { return *stack->chrome.stackActionRailPanel; }
    StackBarPanel &bar() const { return *stack->chrome.stackBarPanel; }
    // On screen beside the pile at `alpha`.
    void showRail(double alpha)
    {
        controller().ensureActionRailPanel(*stack);
        // This rectangle merely gives the rail a size and a start; the sync below moves it beside
        // the pile and picks its anchor. The requested alpha is applied after the sync, so the
        // sync runs on a fully visible rail even when a case asks for 0.01.
        rail().placeImmediately(true, {0, 0, 40, 160});
        rail().setAlpha(1);
        rail().orderFront();
        controller().stackActionRails().syncActionRailWithPile(*stack, std::nullopt, false);
        rail().setAlpha(alpha);
        ASSERT_TRUE(rail().anchorNoteID);
    }
    void showBar(double alpha)
    {
        bar().show();
        bar().setWindowOpacity(alpha);
    }
    // b and c peek out: a is the pile's only tucked window.
    void leaveOnlyTheFrontTucked()
    {
        // The two are marked as peeked out before their windows move, so those moves already
        // concern windows that no longer count as tucked.
        stack->peekedOutIDs = {b.id, c.id};
        setNoteWindowFrame(window(b.id), {800, 100, 300, 400});
        setNoteWindowFrame(window(c.id), {1100, 100, 300, 400});
    }
};

TEST_F(StackChromeAroundMovesTest, DraggingThePilesOnlyTuckedWindowMovesItsRestingFrame)
{
    // With the button down, a window move reads as the user's drag rather than as a placement by
    // the program.
    environment.current.leftButtonPressed = true;
    leaveOnlyTheFrontTucked();
    const Rect moved = a.frame.offsetBy(40, -20);
    setNoteWindowFrame(window(a.id), moved);
    EXPECT_EQ(controller().layout().value(a.id), moved);

    // With nobody peeked out all three are tucked again. The same kind of move now leaves a's
    // layout entry at {340, 80} instead of taking it to {380, 80}.
    stack->peekedOutIDs.clear();
    setNoteWindowFrame(window(a.id), moved.offsetBy(40, 0));
    EXPECT_EQ(controller().layout().value(a.id), moved) << "a pile of three stays where it rests";
}

TEST_F(StackChromeAroundMovesTest, TheRailRidesAlongFadedAndClickThroughThenComesBackAfterTheDrag)
{
    leaveOnlyTheFrontTucked();
    showRail(1);
    environment.current.leftButtonPressed = true;
    const Rect moved = a.frame.offsetBy(40, -20);
    setNoteWindowFrame(window(a.id), moved);
    EXPECT_EQ(rail().alpha(), 1);
    // The panel itself stays at full alpha and just its chips fade, so it must let clicks through
    // explicitly while it is carried.
    EXPECT_TRUE(rail().ignoresMouseEvents());
    EXPECT_TRUE(rail().isFollowingAuthoritativeDrag);
    EXPECT_TRUE(rail().isSuppressedForWholeStackDrag);
    finish(rail().contentFadeMotion());
    EXPECT_EQ(rail().contentOpacity(), 0) << "no chips while dragged";
    EXPECT_TRUE(ChromePanelUpkeep::hangsOff(rail(), *desktop->windowWidget(a.id)));
    // The rail is 40 wide and leaves a gap of 5.5, hence 45.5: with the window's left edge at 340
    // it stands at 294.5. The tolerance of 1 allows for widgets sitting on whole pixels.
    EXPECT_NEAR(rail().frame().minX(), moved.minX() - 45.5, 1);

    // Each further move takes the rail along.
    const Rect further = moved.offsetBy(60, 0);
    setNoteWindowFrame(window(a.id), further);
    EXPECT_NEAR(rail().frame().minX(), further.minX() - 45.5, 1);

    // The last move comes after the release; the drag's end brings the chips back.
    environment.current.leftButtonPressed = false;
    // The end comes in two steps. A move with the button up detaches the rail from the window and
    // stops the following; memberWindowMoveEnded then lifts the suppression, takes clicks again
    // and sets the reveal deadline.
    setNoteWindowFrame(window(a.id), further.offsetBy(2, 0));
    EXPECT_FALSE(ChromePanelUpkeep::hangsOff(rail(), *desktop->windowWidget(a.id)));
    EXPECT_FALSE(rail().isFollowingAuthoritativeDrag);
    controller().chromeAroundMoves().memberWindowMoveEnded(a.id);
    EXPECT_FALSE(rail().isSuppressedForWholeStackDrag);
    EXPECT_FALSE(rail().ignoresMouseEvents());
    EXPECT_DOUBLE_EQ(stack->chrome.stackActionRailDragRevealUntil, now() + 0.65)
        << "it may show while its chips come back";
    finish(rail().contentFadeMotion());
    EXPECT_EQ(rail().contentOpacity(), 1);
}

TEST_F(StackChromeAroundMovesTest, HidingAllChromeWhenNothingShowsDoesNothingElseTheBarsFade)
{
    showRail(0.01);
    showBar(0.01);
    // QWidget stores window opacity in steps of 1/255, so 0.01 does not read back exactly; the
    // stored value is what the later check compares with.
    const double barAlpha = bar().windowOpacity();
    // The 5 is a marker: it survives a call that finds nothing to hide and is reset to 0 by one
    // that hides the bar.
    stack->chrome.barRevealGraceUntil = 5;
    controller().chromeAroundMoves().hideAllStackChrome();
    EXPECT_EQ(rail().alpha(), 0.01);
    EXPECT_TRUE(rail().isOrderedIn());
    EXPECT_TRUE(rail().anchorNoteID);
    EXPECT_FALSE(stack->chrome.stackActionRailIsHiding);
    EXPECT_EQ(bar().windowOpacity(), barAlpha);
    EXPECT_EQ(stack->chrome.barRevealGraceUntil, 5);

    // The rail is still at 0.01 here, yet it is put away too at the end: one visible bar is enough
    // for the hide to go ahead.
    showBar(1);
    controller().chromeAroundMoves().hideAllStackChrome();
    EXPECT_EQ(stack->chrome.barRevealGraceUntil, 0);
    // Halfway through the 0.14 s fade the bar is between its ends; another 0.1 s makes 0.17 s,
    // past the end.
    scheduler.advanceSeconds(0.07);
    EXPECT_GT(bar().windowOpacity(), 0);
    EXPECT_LT(bar().windowOpacity(), 1);
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(bar().windowOpacity(), 0) << "over 0.14 s";
    EXPECT_EQ(bar().barView().y(), 6) << "the bar sinks as it goes";
    // The hide may be running or already over by now. The flag covers the first state and the
    // ordered-out panel the second.
    EXPECT_TRUE(stack->chrome.stackActionRailIsHiding || !rail().isOrderedIn());
}

TEST_F(StackChromeAroundMovesTest, CarryingANoteWindowHidesTheBarsAndRails)
{
    showRail(1);
    showBar(1);
    // Motion is reduced after the panels are up, so the bar reads 0 straight after the move
    // without any time being advanced.
    reduceMotion(true);
    // The user takes the window along, its button held.
    QWidget &carried = *desktop->windowWidget(loose.id);
    carried.move(carried.pos() + QPoint(30, 0));
    EXPECT_EQ(bar().windowOpacity(), 0);
    EXPECT_TRUE(stack->chrome.stackActionRailIsHiding || !rail().isOrderedIn());
}

TEST_F(StackChromeAroundMovesTest, UnderReduceMotionBothHidesTakeTheBarAwayAtOnce)
{
    reduceMotion(true);
    const QList<std::pair<const char *, std::function<void()>>> hides = {
        {"all chrome",
         [this] {
             controller().chromeAroundMoves().hideAllStackChrome();
         }},
        {"bar and rail",
         [this] {
             controller().chromeAroundMoves().hideStackBarAndRail(*stack);
         }},
    };
    for (const auto &[name, hide] : hides) {
        SCOPED_TRACE(name);
        showBar(1);
        // The previous hide left the view at 6. Without this reset the second round would pass
        // even if its hide did not move the bar.
        bar().barView().move(0, 0);
        hide();
        EXPECT_EQ(bar().windowOpacity(), 0);
        EXPECT_EQ(bar().barView().y(), 6);
    }
    EXPECT_TRUE(stack->chrome.barRevealSuppressedUntilPointerExit)
        << "a returned peek keeps the bar away until the pointer has left";
}

TEST_F(StackChromeAroundMovesTest, AStripNotShownAtADragsEndGetsOneFirstOrderReplacingTheOlder)
{
    ASSERT_FALSE(stack->chrome.memberStripPanels.isEmpty());
    StackMemberStripPanel *strip = stack->chrome.memberStripPanels.begin()->data();
    ASSERT_TRUE(strip);
    strip->hide();
    // The older request is anchored on c, so a replacement can be told from a leftover: a kept one
    // would show as a second entry or as the wrong anchor.
    controller().stackZOrder().enqueueCatcherFirstOrder(*strip, true, *desktop->windowWidget(c.id),
                                                        *stack);

    controller().chromeAroundMoves().handOffCatchersAfterStackDrag(*stack);
    QList<StackCatcherFirstOrderRequest> forStrip;
    // Requests for other strips may be queued as well, so the count is taken for this strip alone.
    for (const StackCatcherFirstOrderRequest &request :
         std::as_const(controller().stackZOrder().pendingCatcherFirstOrders)) {
        if (request.moving == strip)
            forStrip.append(request);
    }
    ASSERT_EQ(forStrip.size(), 1);
    EXPECT_EQ(forStrip.constFirst().anchor, desktop->windowWidget(a.id))
        << "above the front member";
    EXPECT_TRUE(strip->isVisible());
}
