/*
 * Carries a whole pile with a simulated button and pointer and follows its action rail from the
 * press to the settled drop. dragTo starts the drag and lets the ticker run for three frames,
 * dropAt releases and waits until the drag session is gone, and expectBesidePile compares the rail
 * with the pile's current frame. Whether the chips fade depends on stackActionRailOwnsActiveDrag,
 * which has to be set before the drag starts. All delays are measured on the scheduler's clock.
 */
#include "DropFixture.h"
#include "FakeStackHoverEnvironment.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/chrome/ChromePanelUpkeep.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/hover/PileHover.h"
#include "widgets/stackrail/RailMotion.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"

#include <chrono>

// The action rail through a whole-stack drag on the real controller, window manager and drag
// ticker: it rides with the pile without animating, its chips faded unless its own tray carries
// the pile, and its chips come back once the pile has settled.
class StackRailDragTest : public DropFixture
{
protected:
    // Front first: a pile at the left edge 300, its buried members' title bands rising to 660
    // and 700 above the front's top at 620.
    NoteRecord a = note(QStringLiteral("a"), {300, 320, 300, 300});
    NoteRecord b = note(QStringLiteral("b"), {300, 360, 300, 300});
    NoteRecord c = note(QStringLiteral("c"), {300, 400, 300, 300});
    NoteStack *stack = nullptr;
    FakeStackHoverEnvironment environment;

    void SetUp() override
    {
        DropFixture::SetUp();
        startDrops({a, b, c});
        reduceMotion(false);
        controller().pileHover().setHoverEnvironment(&environment);
        stack = stackAt({{a.id, a.frame}, {b.id, b.frame}, {c.id, c.frame}});
        controller().stackChrome().refreshStackChrome(*stack, 0, true);
        // The panel must exist before rail() may be used. It is placed provisionally and ordered
        // in, and the sync then moves it to the pile and anchors it to a, the front member.
        controller().ensureActionRailPanel(*stack);
        rail().placeImmediately(true, {0, 0, 40, 160});
        rail().setAlpha(1);
        rail().orderFront();
        controller().stackActionRails().syncActionRailWithPile(*stack, std::nullopt, false);
        ASSERT_EQ(rail().anchorNoteID, a.id);
    }
    void TearDown() override
    {
        // Reduce motion is a static setting and would otherwise outlive the test that turned it
        // on.
        AccessibilitySettings::setReduceMotion(false);
        DropFixture::TearDown();
    }

    void reduceMotion(bool on)
    {
        setFlightsReduceMotion([on] { return on; });
        AccessibilitySettings::setReduceMotion(on);
    }
    StackActionRailPanel &rail() const { return *stack->chrome.stackActionRailPanel; }
    static void finish(RailMotion &motion) { motion.setCurrentTime(motion.duration()); }
    double now() const
    {
        return std::chrono::duration<double>(scheduler.clock().monotonicNow().time_since_epoch())
            .count();
    }

    // Pressed at (500, 500), carried to the point for a few frames with the button down.
    void dragTo(Point to)
    {
        // The button and pointer are set before dragStack so the drag begins at its press point.
        // The pointer moves afterwards, which gives the ticker a travel to follow: from (500, 500)
        // to (560, 470) is 60 right and 30 down.
        button.held = true;
        screens.pointer = {500, 500};
        controller().stackDrag().dragStack(*stack, true, {500, 500});
        screens.pointer = to;
        scheduler.advanceSeconds(3.0 / 60);
    }
    // Let go there; an expanded pile settles 0.4 s later.
    void dropAt(Point at)
    {
        // The button is up before the drag is ended. The session lasts through the settling, so
        // its absence after 0.4 s shows that the pile has come to rest.
        button.held = false;
        controller().stackDrag().endStackDrag(*stack, at);
        scheduler.advanceSeconds(0.4);
        ASSERT_FALSE(stack->drag.dragSession);
    }
    // The rail stands left of the pile where the windows are now, 45.5 pt out.
    void expectBesidePile()
    {
        // The pile is measured rather than assumed, so the check holds wherever the drag has taken
        // it.
        const std::optional<Rect> pile = controller().pileGeometry().pileFrame(*stack, true);
        ASSERT_TRUE(pile);
        EXPECT_TRUE(rail().displayedOnLeft());
        // For a pile whose left edge is at 360 the rail would start at 314.5: 40 points of rail
        // and a gap of 5.5. Its top lies 1 point below the pile's.
        EXPECT_NEAR(rail().frame().minX(), pile->minX() - 45.5, 1);
        EXPECT_NEAR(rail().frame().maxY(), pile->maxY() - 1, 1);
        EXPECT_FALSE(rail().frameMotion().isRunning()) << "it follows without a flight";
    }
};

TEST_F(StackRailDragTest, ADragByTheHandleFadesTheChipsTheRailFollowsAndTheChipsReturnAfterTheDrop)
{
    dragTo({560, 470});
    EXPECT_TRUE(rail().isFollowingAuthoritativeDrag);
    EXPECT_TRUE(rail().isSuppressedForWholeStackDrag);
    EXPECT_TRUE(rail().ignoresMouseEvents());
    EXPECT_EQ(rail().alpha(), 1);
    EXPECT_EQ(rail().contentFadeMotion().duration(), 140) << "the chips fade out";
    finish(rail().contentFadeMotion());
    EXPECT_EQ(rail().contentOpacity(), 0);

    scheduler.advanceSeconds(5.0 / 60);
    expectBesidePile();
    const QHash<QUuid, Rect> stripFrames =
        controller().stackStrips().memberStripFrames(*stack, true);
    ASSERT_FALSE(stripFrames.isEmpty());
    // Each computed strip frame is matched with the panel of the same member, so a strip left
    // behind at its old place fails here.
    for (auto it = stripFrames.cbegin(); it != stripFrames.cend(); ++it) {
        const StackMemberStripPanel *strip = stack->chrome.memberStripPanels.value(it.key());
        ASSERT_TRUE(strip);
        EXPECT_TRUE(ChromePanelUpkeep::standsAt(*strip, *it)) << "the strips keep up";
    }

    dropAt({560, 470});
    // Taken after the 0.4 s of settling, not at the release of the button; the 0.75 s and 0.1 s
    // below both count from this moment.
    const double dropped = now();
    expectBesidePile();
    EXPECT_FALSE(rail().isFollowingAuthoritativeDrag);
    EXPECT_DOUBLE_EQ(stack->chrome.stackActionRailDragRevealUntil, dropped + 0.75);
    EXPECT_TRUE(rail().isAwaitingWholeStackDragReveal());
    // At 0.09 s the rail is still empty and lets clicks through. At 0.11 s it accepts them,
    // although the 550 ms fade has yet to finish: clicks return when the chips start to appear,
    // not when they are fully in.
    scheduler.advanceSeconds(0.09);
    EXPECT_EQ(rail().contentOpacity(), 0);
    EXPECT_TRUE(rail().ignoresMouseEvents());
    scheduler.advanceSeconds(0.02);
    EXPECT_FALSE(rail().ignoresMouseEvents()) << "0.1 s after the drop";
    EXPECT_EQ(rail().contentFadeMotion().duration(), 550);
    finish(rail().contentFadeMotion());
    EXPECT_EQ(rail().contentOpacity(), 1);
}

TEST_F(StackRailDragTest, UnderReduceMotionTheChipsGoAtOnce)
{
    reduceMotion(true);
    dragTo({560, 470});
    // No finish() is needed here or after the drop, as the chips jump between 0 and 1 instead of
    // fading.
    EXPECT_EQ(rail().contentOpacity(), 0);
    EXPECT_FALSE(rail().contentFadeMotion().isRunning());
    dropAt({560, 470});
    scheduler.advanceSeconds(0.11);
    EXPECT_EQ(rail().contentOpacity(), 1);
    EXPECT_FALSE(rail().ignoresMouseEvents());
}

TEST_F(StackRailDragTest, ADragByTheRailsOwnTrayKeepsItsChipsInSight)
{
    // As the rail's tray starts its drag.
    controller().stackActionRails().stackActionRailOwnsActiveDrag = true;
    dragTo({560, 470});
    EXPECT_TRUE(rail().isFollowingAuthoritativeDrag);
    EXPECT_FALSE(rail().isSuppressedForWholeStackDrag);
    EXPECT_EQ(rail().contentOpacity(), 1);
    EXPECT_FALSE(rail().contentFadeMotion().isRunning());

    // As the tray's release clears its claim, before the pile has settled.
    controller().stackActionRails().stackActionRailOwnsActiveDrag = false;
    // The claim is already gone when the drag ends, but the chips were never suppressed. The rail
    // therefore takes clicks as soon as the pile has settled, without the 0.1 s wait that follows
    // a drag by the handle.
    dropAt({560, 470});
    EXPECT_FALSE(rail().isFollowingAuthoritativeDrag);
    EXPECT_FALSE(rail().ignoresMouseEvents());
    EXPECT_EQ(rail().contentOpacity(), 1);
    expectBesidePile();
}

TEST_F(StackRailDragTest, ADropThatLeavesTheRailNoMemberToStandBesideHidesIt)
{
    dragTo({560, 470});
    // The pile is left with one tucked note whose window is gone.
    const QUuid gone = QUuid::createUuid();
    // The unknown note becomes the front member and the others are peeked out, so it alone is
    // tucked. Its layout entry still gives the pile a frame, but there is no window for the rail
    // to anchor to.
    stack->orderedNoteIDs.prepend(gone);
    stack->peekedOutIDs = {a.id, b.id, c.id};
    QHash<QUuid, Rect> layout = controller().layout();
    layout.insert(gone, {700, 300, 300, 300});
    controller().setLayout(layout);

    // Called directly, so the rail meets the altered stack without endStackDrag running first.
    controller().stackActionRails().actionRailWholeStackDragEnded(*stack);
    EXPECT_TRUE(stack->chrome.stackActionRailIsHiding || !rail().isOrderedIn());
    EXPECT_FALSE(rail().isFollowingAuthoritativeDrag);
    EXPECT_FALSE(rail().isSuppressedForWholeStackDrag);
    // Half a second is well past the 0.1 s after which a normal drop would let the rail take
    // clicks again.
    scheduler.advanceSeconds(0.5);
    EXPECT_TRUE(rail().ignoresMouseEvents()) << "nothing brings it back";
}

TEST_F(StackRailDragTest, ATrayDragStartedWhileTheLastDropStillSettlesKeepsItsChips)
{
    dragTo({560, 470});
    button.held = false;
    // dropAt is not used because it would wait for the settling to finish; with no time advanced,
    // the first drag's session is still there.
    controller().stackDrag().endStackDrag(*stack, {560, 470});
    ASSERT_TRUE(stack->drag.dragSession) << "the pile still settles";

    // The tray takes hold of the pile again; starting, the drag settles the last one first.
    controller().stackActionRails().stackActionRailOwnsActiveDrag = true;
    button.held = true;
    controller().stackDrag().dragStack(*stack, false, {560, 470});
    ASSERT_TRUE(stack->drag.dragSession);
    EXPECT_FALSE(rail().isSuppressedForWholeStackDrag);
    EXPECT_EQ(rail().contentOpacity(), 1);
}

TEST_F(StackRailDragTest, ForThreeQuartersOfASecondAfterTheDropTheRailStaysWhereverThePointerIs)
{
    dragTo({560, 470});
    dropAt({560, 470});
    const Point away{1300, 880};
    environment.current.location = away;
    // The two steps make 0.74 s, just inside the 0.75 s window, so even a pointer reported far
    // away schedules no hide.
    scheduler.advanceSeconds(0.7);
    controller().stackActionRails().updateActionRailForPointer(*stack, std::nullopt, away);
    scheduler.advanceSeconds(0.04);
    EXPECT_FALSE(stack->chrome.stackActionRailHideWork.isPending());
    EXPECT_FALSE(stack->chrome.stackActionRailIsHiding);

    // This reaches 0.76 s. The earlier report left no hide pending, so the pointer is reported
    // again at the same place, and the hide begins within the next 0.11 s.
    scheduler.advanceSeconds(0.02);
    controller().stackActionRails().updateActionRailForPointer(*stack, std::nullopt, away);
    scheduler.advanceSeconds(0.11);
    EXPECT_TRUE(stack->chrome.stackActionRailIsHiding || !rail().isOrderedIn())
        << "past the window the pointer away hides it";
}
