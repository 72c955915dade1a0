/*
 * Drives the rail's panel through placement, side changes, reveals, hides, slot growth, pile
 * reflow and the return after a stack drag, without waiting for real time. Deferred work runs when
 * a test steps the manual scheduler, and motions advance when a test sets their current time. The
 * tests then read the frame, alpha, content opacity and phase the panel is left in. The fixture
 * starts them with a fully opaque rail standing on the left.
 */
#include "FakeRailOwner.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/stackrail/RailMotion.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "widgets/stackrail/StackActionRailView.h"

#include <QtCore/QUuid>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Phase = StackActionRailPanel::SidePhase;

// Screen space, y up: the rail left of a note, and where it stands on the note's right.
const Rect leftRest(300, 300, 40, 160);
// The left rail ends at x 340 and this one starts at 660, so the two places never overlap.
const Rect rightRest(660, 300, 40, 160);
// Ten points from the left resting place toward the note; tests can tell by it whether the rail is
// at rest or still in a side change.
const Rect leftTransition(310, 300, 40, 160);

struct RailPanelFixture : ::testing::Test
{
    void SetUp() override
    {
        // The setting is static and outlives a fixture, so it is cleared on both ends: a test that
        // turns it on would otherwise change the durations in those after it.
        AccessibilitySettings::setReduceMotion(false);
        stack = std::make_unique<QObject>();
        panel = std::make_unique<StackActionRailPanel>(owner, stack.get(), scheduler);
        // A side change flips, and a dragged rail fades back, only while an anchor is set; tests
        // of the missing anchor reset it.
        panel->anchorNoteID = QUuid::createUuid();
        // Placed, opaque and ordered in, the rail counts as shown. A hidden or faded one would
        // take each later placement at once and skip the fades under test.
        panel->placeImmediately(true, leftRest);
        panel->setAlpha(1);
        panel->orderFront();
    }
    void TearDown() override { AccessibilitySettings::setReduceMotion(false); }

    // Reaching the duration ends the motion and runs its follow-up within this call. The same
    // motion may then already be running the next part, so a duration read afterwards can belong
    // to that part.
    static void finish(RailMotion &motion) { motion.setCurrentTime(motion.duration()); }

    // Members are destroyed in reverse order, so the panel goes first, while the owner, scheduler
    // and stack it was built with still exist.
    FakeRailOwner owner;
    ManualScheduler scheduler;
    std::unique_ptr<QObject> stack;
    std::unique_ptr<StackActionRailPanel> panel;
};

} // namespace

TEST_F(RailPanelFixture, SameSidePlacementSnapsWithoutAFade)
{
    const Rect moved(300, 280, 40, 160);
    panel->place(true, true, moved, moved);
    EXPECT_EQ(panel->frame(), moved);
    EXPECT_FALSE(panel->alphaMotion().isRunning());
    EXPECT_FALSE(panel->sidePhase());
    // Within the tolerance the window stays where it is.
    panel->place(true, true, Rect(300.5, 280.5, 40, 160), moved);
    // The request was half a point off on both axes, and the old frame is kept rather than the new
    // one.
    EXPECT_EQ(panel->frame(), moved);
}

TEST_F(RailPanelFixture, SideChangeFadesOutMovesAndFadesIn)
{
    // The first argument is the wanted side, true for left. The first frame is where the rail ends
    // up, the second where it stands while it fades out.
    panel->place(false, true, rightRest, leftTransition);
    EXPECT_EQ(panel->frame(), leftTransition) << "it fades where it stands";
    EXPECT_EQ(panel->sidePhase(), Phase::FadingOut);
    EXPECT_EQ(panel->alphaMotion().duration(), 80);
    panel->alphaMotion().setCurrentTime(40);
    // At 0.01 a rail counts as faded out, so halfway through the 80 ms it must still be above
    // that.
    EXPECT_GT(panel->alpha(), 0.01);
    EXPECT_LT(panel->alpha(), 1);
    // The displayed side is the old one until the fade out has ended, so nobody sees the rail
    // jump.
    EXPECT_TRUE(panel->displayedOnLeft());

    // Ending the fade out does the whole flip at once: side, frame and chips change while the rail
    // is unseen, and the 120 ms fade in starts in the same motion.
    finish(panel->alphaMotion());
    EXPECT_FALSE(panel->displayedOnLeft());
    EXPECT_EQ(panel->frame(), rightRest);
    EXPECT_EQ(panel->sidePhase(), Phase::FadingIn);
    EXPECT_EQ(panel->alphaMotion().duration(), 120);
    EXPECT_EQ(panel->railView().chip(StackActionRailView::Kind::Library).railOnLeft(), false);
    EXPECT_TRUE(panel->isOrderedIn());

    finish(panel->alphaMotion());
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_TRUE(panel->isVisible());
    // Both optionals are empty again, which is how the panel says no side change is under way.
    EXPECT_FALSE(panel->sidePhase());
    EXPECT_FALSE(panel->transitionTargetOnLeft());
}

TEST_F(RailPanelFixture, RequestBackToTheLeavingSideAbortsTheChange)
{
    panel->place(false, true, rightRest, leftTransition);
    panel->alphaMotion().setCurrentTime(40);
    // The target is the side the rail still shows, so there is nothing to flip: the change is
    // dropped and the rail goes back to its resting frame.
    panel->place(true, true, leftRest, leftRest);
    EXPECT_FALSE(panel->sidePhase());
    // The way back to full opacity is a fade of its own, with neither the 80 nor the 120 ms of a
    // side change.
    EXPECT_EQ(panel->alphaMotion().duration(), 100);
    finish(panel->alphaMotion());
    EXPECT_TRUE(panel->displayedOnLeft());
    EXPECT_EQ(panel->frame(), leftRest);
    EXPECT_EQ(panel->alpha(), 1);
}

TEST_F(RailPanelFixture, SecondRequestForTheSameNewSideOnlyMovesTheTransitionFrame)
{
    panel->place(false, true, rightRest, leftTransition);
    panel->alphaMotion().setCurrentTime(40);
    // Same place across, 50 points lower, as when the note moves while its rail is fading.
    const Rect lower(310, 250, 40, 160);
    panel->place(false, true, rightRest, lower);
    EXPECT_EQ(panel->frame(), lower);
    // A restarted fade would stand at 0 here; if each new request did that, a steadily moving note
    // could hold up the flip for good.
    EXPECT_EQ(panel->alphaMotion().currentTime(), 40) << "the fade goes on";
    finish(panel->alphaMotion());
    EXPECT_FALSE(panel->displayedOnLeft());
}

TEST_F(RailPanelFixture, HiddenOrFadedRailIsPlacedAtOnce)
{
    panel->orderOut();
    // An ordered out rail has nothing to fade, so it goes straight to the resting frame and the
    // transition frame is not used.
    panel->place(false, true, rightRest, leftTransition);
    EXPECT_FALSE(panel->displayedOnLeft());
    EXPECT_EQ(panel->frame(), rightRest);

    panel->orderFront();
    // Ordered in but at the faded out level: treated just like a hidden rail.
    panel->setAlpha(0.01);
    panel->place(true, true, leftRest, rightRest);
    EXPECT_TRUE(panel->displayedOnLeft());
    EXPECT_EQ(panel->frame(), leftRest);
    EXPECT_FALSE(panel->sidePhase());
}

TEST_F(RailPanelFixture, FlipWithoutAnAnchorStaysFadedAtTheTransitionFrame)
{
    panel->place(false, true, rightRest, leftTransition);
    // The anchor goes while the fade out runs, so the check for it has to come at the flip and not
    // only when the change is requested.
    panel->anchorNoteID.reset();
    finish(panel->alphaMotion());
    EXPECT_TRUE(panel->displayedOnLeft());
    EXPECT_EQ(panel->frame(), leftTransition);
    EXPECT_LE(panel->alpha(), StackChromePanel::fadedOutAlpha);
    // The two calls differ here: isVisible turns false at the faded out alpha, while isOrderedIn
    // still holds because orderOut was not called.
    EXPECT_FALSE(panel->isVisible()) << "faded out is ordered out";
    EXPECT_TRUE(panel->isOrderedIn());
}

TEST_F(RailPanelFixture, RevealSlidesInFromTheNoteAndEndsAtRest)
{
    // Without animation the reveal just makes the rail opaque; the source frame leaves no trace.
    panel->beginReveal(false, leftTransition);
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_FALSE(panel->revealAnimationActive());

    // The call above left alpha at 1, so it is lowered again for the animated reveal to fade in
    // from nothing.
    panel->setAlpha(0);
    const Rect source(316, 300, 40, 160);
    panel->beginReveal(true, source);
    EXPECT_TRUE(panel->revealAnimationActive());
    EXPECT_EQ(panel->alpha(), 0);
    EXPECT_EQ(panel->frame(), leftRest) << "the window already stands at rest";
    // The window does not move; its content is drawn shifted by source minus rest, 316 - 300 = 16,
    // and slides back to zero.
    EXPECT_EQ(panel->railView().contentOffset(), (Point{16, 0}));
    EXPECT_EQ(panel->railView().visibleChipArea(panel->frame()).x(), 316);

    // The motions start on the next scheduler turn, so their durations can be read only after
    // this.
    scheduler.runDue();
    EXPECT_EQ(panel->alphaMotion().duration(), 220);
    // The fade and the slide of the whole content share 220 ms. The bottom chip's motion below
    // includes its wait: three steps of 27.5 make 82.5, rounded to 83, then a slide of 137.5,
    // rounded to 138.
    EXPECT_EQ(panel->railView().contentMotion().duration(), 220);
    // 4 chips: each 0.1375 s, 0.0275 s apart.
    EXPECT_EQ(panel->railView().chipMotion(StackActionRailView::Kind::CloseStack).duration(),
              83 + 138);
    finish(panel->alphaMotion());
    EXPECT_FALSE(panel->revealAnimationActive());
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_EQ(panel->railView().contentOffset(), (Point{}));
    EXPECT_EQ(panel->railView().visibleChipArea(panel->frame()).x(), 300);
}

TEST_F(RailPanelFixture, SideChangeDuringARevealEndsItAtFullOpacityFirst)
{
    panel->setAlpha(0);
    panel->beginReveal(true, Rect(316, 300, 40, 160));
    scheduler.runDue();
    // The rail is 50 ms into a 220 ms reveal, partly faded in and still shifted, when the side
    // change comes.
    panel->alphaMotion().setCurrentTime(50);
    panel->place(false, true, rightRest, leftTransition);
    EXPECT_FALSE(panel->revealAnimationActive());
    EXPECT_EQ(panel->railView().contentOffset(), (Point{}));
    EXPECT_EQ(panel->sidePhase(), Phase::FadingOut);
    // The fade out starts from full opacity.
    panel->alphaMotion().setCurrentTime(1);
    // One ms into the fade out the rail is still nearly opaque. Had the fade begun from the half
    // finished reveal, it would have started lower.
    EXPECT_GT(panel->alpha(), 0.9);
}

TEST_F(RailPanelFixture, PartlyFadedRailRecoversUnlessTheStackIsDragged)
{
    panel->setAlpha(0.5);
    // During a stack drag the rail is meant to be faded, so recovery must leave it alone.
    panel->isSuppressedForWholeStackDrag = true;
    panel->recoverFadedRail();
    EXPECT_FALSE(panel->alphaMotion().isRunning());

    panel->isSuppressedForWholeStackDrag = false;
    panel->recoverFadedRail();
    // Recovery counts as a reveal while it runs, but takes 140 ms instead of 220.
    EXPECT_TRUE(panel->revealAnimationActive());
    EXPECT_EQ(panel->alphaMotion().duration(), 140);
    finish(panel->alphaMotion());
    EXPECT_FALSE(panel->revealAnimationActive());
    EXPECT_EQ(panel->alpha(), 1);
    panel->recoverFadedRail();
    EXPECT_FALSE(panel->alphaMotion().isRunning()) << "a shown rail needs no recovery";
}

TEST_F(RailPanelFixture, SettlingEndsASideChangeOnItsTargetSide)
{
    panel->place(false, true, rightRest, leftTransition);
    panel->alphaMotion().setCurrentTime(40);
    // The rail still shows its left side here, yet settling takes it to the side the change was
    // heading for, at its resting frame.
    panel->settleAtRest(true);
    EXPECT_FALSE(panel->displayedOnLeft());
    EXPECT_EQ(panel->frame(), rightRest);
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_FALSE(panel->sidePhase());
    // Pushes the stopped fade to its end, to show that its follow-up no longer flips the side or
    // lowers the alpha.
    finish(panel->alphaMotion());
    EXPECT_EQ(panel->alpha(), 1) << "the old fade's flip does nothing";
}

TEST_F(RailPanelFixture, HidePreparationSlidesTowardTheNoteBottomChipFirst)
{
    panel->prepareHide(true, false, 0.24);
    EXPECT_EQ(panel->railView().contentMotion().duration(), 240);
    const StackActionRailView &view = panel->railView();
    // The bottom chip has no wait, so its motion is the bare slide: 240 ms less three steps of 30
    // leaves 150.
    EXPECT_EQ(view.chipMotion(StackActionRailView::Kind::CloseStack).duration(), 150);
    // The backdrop waits one step per chip, four in all, and then slides, so it ends at 270 ms, 30
    // after the content.
    EXPECT_EQ(view.backdropMotion().duration(), 4 * 30 + 150);
    finish(view.contentMotion());
    EXPECT_EQ(view.contentOffset(), (Point{16, 0}));

    // Resetting puts all offsets back to zero and stops the chip motions, so a rail shown again
    // does not start out shifted.
    panel->resetTransientState();
    EXPECT_EQ(view.contentOffset(), (Point{}));
    EXPECT_EQ(view.backdropOffset(), (Point{}));
    EXPECT_FALSE(view.chipMotion(StackActionRailView::Kind::CloseStack).isRunning());
}

TEST_F(RailPanelFixture, RecallSlotGrowsOverTimeKeepingTheTopEdge)
{
    panel->requestRecallSlot(true, true);
    // One more chip adds 37: the height goes from 160 to 197. With y up, the bottom drops from 300
    // to 263 and the top stays at 460. The resting frame has the new size before the window grows.
    EXPECT_EQ(panel->restingFrame(), Rect(300, 263, 40, 197));
    EXPECT_EQ(panel->frame(), leftRest) << "the growth starts on the next turn";
    scheduler.runDue();
    EXPECT_EQ(panel->frameMotion().duration(), 220);
    panel->frameMotion().setCurrentTime(110);
    const Rect halfway = panel->frame();
    EXPECT_GT(halfway.height(), 160);
    EXPECT_LT(halfway.height(), 197);
    // The bottom edge and the height must change together in every step, or the top edge would
    // wobble.
    EXPECT_EQ(halfway.maxY(), leftRest.maxY());
    finish(panel->frameMotion());
    EXPECT_EQ(panel->frame(), Rect(300, 263, 40, 197));
    EXPECT_FALSE(panel->railView().chip(StackActionRailView::Kind::RecallStackNotes).isHidden());

    // A hidden rail changes at once.
    panel->orderOut();
    panel->requestRecallSlot(false, true);
    // No scheduler turn was needed: with nobody watching, the height, the pending value and the
    // chip all change inside the request.
    EXPECT_EQ(panel->frame(), leftRest);
    EXPECT_FALSE(panel->pendingSlotHeight());
    EXPECT_TRUE(panel->railView().chip(StackActionRailView::Kind::RecallStackNotes).isHidden());
}

TEST_F(RailPanelFixture, RecallSlotWaitsForThePileReflowToFly)
{
    // The reflow has to be announced before the slot is requested; that is what makes the height
    // wait for the flight.
    panel->beginPileReflow(0.3);
    panel->requestRecallSlot(true, true, 0.3);
    scheduler.runDue();
    EXPECT_EQ(panel->frame().height(), 160) << "the height waits for the reflow";
    // The wanted height is kept aside until the flight has landed.
    EXPECT_EQ(panel->pendingSlotHeight(), 197);

    // The pile's new place, still at the rail's old height.
    const Rect lower(300, 200, 40, 160);
    panel->place(true, true, lower, lower);
    // A placement on the same side normally snaps. While a pile reflow is under way it flies
    // instead, for the 0.3 s given to beginPileReflow.
    EXPECT_EQ(panel->frameMotion().duration(), 300);
    // Landing ends the reflow and starts the growth in the same motion, so it is running again
    // right after it was finished.
    finish(panel->frameMotion());
    EXPECT_FALSE(panel->isCoordinatingPileReflow());
    EXPECT_EQ(panel->frame(), lower) << "it flies first";
    EXPECT_TRUE(panel->frameMotion().isRunning()) << "then the height grows";
    EXPECT_EQ(panel->frameMotion().duration(), 300);
    finish(panel->frameMotion());
    EXPECT_EQ(panel->frame().height(), 197);
    // The growth starts from where the flight landed: the top stays at 360 and the bottom goes
    // down to 163.
    EXPECT_EQ(panel->frame().maxY(), lower.maxY());
}

TEST_F(RailPanelFixture, SmallPileReflowSnapsInsteadOfFlying)
{
    panel->beginPileReflow(0.3);
    EXPECT_TRUE(panel->isCoordinatingPileReflow());
    const Rect nudged(300.5, 299.5, 40, 160);
    panel->place(true, true, nudged, nudged);
    // Half a point on each axis is within the tolerance, so there is no flight. The reflow must
    // still end here, as no landing will come to end it.
    EXPECT_FALSE(panel->frameMotion().isRunning());
    EXPECT_FALSE(panel->isCoordinatingPileReflow());

    // A cancel stops a flight where it stands.
    panel->beginPileReflow(0.3);
    panel->place(true, true, Rect(300, 100, 40, 160), Rect(300, 100, 40, 160));
    panel->frameMotion().setCurrentTime(150);
    const Rect midway = panel->frame();
    panel->cancelPileReflow(false);
    EXPECT_FALSE(panel->frameMotion().isRunning());
    // The rail neither jumps on to the target nor goes back to its start.
    EXPECT_EQ(panel->frame(), midway);
}

TEST_F(RailPanelFixture, DragReturnFadesBackAfterTheDelay)
{
    panel->isSuppressedForWholeStackDrag = true;
    panel->setWholeStackDragFade(true, 0);
    // A stack drag fades the content, which has its own motion and opacity, apart from the alpha
    // used by reveals and side changes.
    EXPECT_EQ(panel->contentFadeMotion().duration(), 140);
    finish(panel->contentFadeMotion());
    EXPECT_EQ(panel->contentOpacity(), 0);
    EXPECT_FALSE(panel->isVisible()) << "a faded rail is ordered out";

    panel->endWholeStackDragSuppression(true, 0.3);
    EXPECT_TRUE(panel->isAwaitingWholeStackDragReveal());
    // Just short of the 0.3 s delay; the next step brings it to 0.31 and the return starts.
    scheduler.advanceSeconds(0.29);
    EXPECT_FALSE(panel->contentFadeMotion().isRunning());
    scheduler.advanceSeconds(0.02);
    EXPECT_FALSE(panel->isAwaitingWholeStackDragReveal());
    // Coming back takes 550 ms, against 140 for fading away.
    EXPECT_EQ(panel->contentFadeMotion().duration(), 550);
    finish(panel->contentFadeMotion());
    EXPECT_EQ(panel->contentOpacity(), 1);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->alpha(), 1) << "the window's own alpha is untouched";
}

TEST_F(RailPanelFixture, DragReturnEdgeCases)
{
    // A new drag before the return runs: the return does nothing.
    panel->isSuppressedForWholeStackDrag = true;
    panel->setWholeStackDragFade(false, 0);
    panel->endWholeStackDragSuppression(true, 0.3);
    panel->isSuppressedForWholeStackDrag = true;
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(panel->contentOpacity(), 0);
    // The waiting flag is cleared even though the return was dropped, so the panel does not wait
    // for ever.
    EXPECT_FALSE(panel->isAwaitingWholeStackDragReveal());

    // No delay: at once, animated.
    panel->endWholeStackDragSuppression(true, 0);
    // No scheduler step comes before this check: a zero delay does not go through the scheduler.
    EXPECT_TRUE(panel->contentFadeMotion().isRunning());

    // Without an anchor: opaque at once, no return.
    panel->isSuppressedForWholeStackDrag = true;
    panel->setWholeStackDragFade(false, 0);
    panel->anchorNoteID.reset();
    panel->endWholeStackDragSuppression(true, 0.3);
    EXPECT_EQ(panel->contentOpacity(), 1);
    EXPECT_FALSE(panel->isAwaitingWholeStackDragReveal());
    // Nothing may stay queued, or a later turn could fade a rail that has no anchor.
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // Reduce Motion: opaque at once.
    panel->anchorNoteID = QUuid::createUuid();
    AccessibilitySettings::setReduceMotion(true);
    panel->isSuppressedForWholeStackDrag = true;
    panel->setWholeStackDragFade(false, 0);
    panel->endWholeStackDragSuppression(true, 0.3);
    EXPECT_EQ(panel->contentOpacity(), 1);
    EXPECT_FALSE(panel->contentFadeMotion().isRunning());
}

TEST(RailPanelWithoutOwner, BuildsWithTheStacksPeekedOutState)
{
    FakeRailOwner owner;
    // Set before the panel is built, because the constructor asks the owner for this state.
    owner.peekedOut = true;
    QObject stack;
    ManualScheduler scheduler;
    StackActionRailPanel panel(owner, &stack, scheduler);
    EXPECT_TRUE(panel.railView().isRecallShown());
    // Five chips of 37 and a margin of 6 at each end make 5 * 37 + 12 = 197; four make 160.
    EXPECT_EQ(panel.size(), QSize(40, 197));

    // Built with no owner or stack, there is nobody to ask, so the recall slot starts shut.
    StackActionRailPanel unkept;
    EXPECT_FALSE(unkept.railView().isRecallShown());
    EXPECT_EQ(unkept.size(), QSize(40, 160));
}
