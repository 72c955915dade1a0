/*
 * Feeds pointer samples to a two-note pile on a clock the tests advance by hand, then reads the
 * rail panel and the stack's chrome state. Samples 1/60 s apart build up the hover intent that
 * reveals the rail. A sample that gives a shown rail no reason to stay schedules the hide work,
 * which runs once the scheduler is advanced, so some checks come in two steps: first that the hide
 * is pending, then that it has happened. Other tests call the rail's operations directly, to hand
 * its anchor on, follow a moved layout or hide at once.
 */
#include "ActionRailFixture.h"
#include "LogCapture.h"
#include "model/preferences/AppPreferences.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/chrome/ActionRailHide.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/chrome/StackChromeRegistry.h"
#include "stacks/hover/PileHover.h"
#include "stacks/peek/MemberPeeks.h"
#include "windows/window/reach/NoteWindowAlpha.h"

// Pointer samples over a pile of two notes revealing, keeping, moving and hiding its rail, the
// pointer and the application's state lent by the test.
class ActionRailRevealTest : public ActionRailFixture
{
protected:
    // On the back note's title band, which shows above the front note.
    const Point onBackBand{650, 520};

    // Samples 1/60 s apart along the band at `speed` points per second, from its left; the
    // time the rail first stood ordered in, none within the band's length.
    std::optional<double> revealTimeMoving(double speed)
    {
        // The walk covers 260 points, so it lasts 0.325 s at 800 points per second and 0.52 s at
        // 500. The time returned is counted in steps from the first sample, whatever the clock
        // read before.
        for (int step = 0; 520 + step * speed / 60 < 780; ++step) {
            sample({520 + step * speed / 60, onBackBand.y});
            if (rail().isOrderedIn())
                return step / 60.0;
            scheduler.advanceSeconds(1.0 / 60);
        }
        return std::nullopt;
    }
    // Resting samples at `at` for `seconds`; whether the rail stood ordered in at their end.
    bool restAt(Point at, double seconds)
    {
        // The clock also advances after the last sample, so work falling due in that 1/60 s has
        // run before the rail is read.
        for (double elapsed = 0; elapsed <= seconds; elapsed += 1.0 / 60) {
            sample(at);
            scheduler.advanceSeconds(1.0 / 60);
        }
        return rail().isOrderedIn();
    }
    bool restOnBand(double seconds) { return restAt(onBackBand, seconds); }
    void revealByResting() { ASSERT_TRUE(restOnBand(0.15)); }
    void setBadgesOnLeft(bool onLeft)
    {
        // The preferences are read, changed in one field and put back whole, which leaves the
        // others as they were.
        AppPreferences preferences = store->preferences();
        preferences.chromeBadgesOnLeft = onLeft;
        store->setPreferences(preferences);
    }
};

TEST_F(ActionRailRevealTest, ASweepNeverRevealsARestingPointerDoesAfter80Ms)
{
    // The sweep stays on the band for 0.325 s, four times the 80 ms a resting pointer needs, so it
    // is the speed that keeps the rail away.
    EXPECT_FALSE(revealTimeMoving(800));
    EXPECT_FALSE(rail().isOrderedIn());

    const std::optional<double> slow = revealTimeMoving(500);
    ASSERT_TRUE(slow);
    // A single step fits these bounds: step 4 is at 0.067 s, step 5 at 0.083 s, and step 6 at 0.1
    // s is past the upper limit of 0.097 s.
    EXPECT_GE(*slow, 0.08 - 1e-9);
    EXPECT_LT(*slow, 0.08 + 1.0 / 60);
    EXPECT_EQ(rail().anchorNoteID, front.id);
    EXPECT_FALSE(rail().ignoresMouseEvents());
    EXPECT_TRUE(chrome().stackActionRailHoverIntent.isEmpty()) << "the gate starts afresh";
}

TEST_F(ActionRailRevealTest, AHeldButtonKeepsAHiddenRailHiddenAndAShownOneShown)
{
    // Without the button, a rest of 0.3 s would be ample to reveal the rail.
    environment.current.anyButtonPressed = true;
    EXPECT_FALSE(restOnBand(0.3));

    environment.current.anyButtonPressed = false;
    EXPECT_TRUE(restOnBand(0.1));
    // Pressed with the rail already up, the button must neither take it down nor leave a hide
    // waiting.
    environment.current.anyButtonPressed = true;
    EXPECT_TRUE(restOnBand(0.3));
    EXPECT_FALSE(chrome().stackActionRailHideWork.isPending());
}

TEST_F(ActionRailRevealTest, WithAnotherApplicationInFrontAndNoNoteInSightTheRailHides)
{
    revealByResting();
    // Two conditions must hold before the rail goes: the application is inactive and its notes
    // can't be seen. The first sample meets only one of them.
    environment.active = false;
    sample(onBackBand);
    EXPECT_FALSE(chrome().stackActionRailHideWork.isPending()) << "our notes are still in sight";

    for (const QUuid &id : {front.id, back.id})
        setNoteWindowAlpha(*desktop->window(id), 0);
    sample(onBackBand);
    EXPECT_TRUE(chrome().stackActionRailHideWork.isPending());
    // The hide waits out a delay that 0.1 s covers. What is checked is that the hide is under way,
    // as this test doesn't ask for reduced motion.
    scheduler.advanceSeconds(0.1);
    EXPECT_TRUE(chrome().stackActionRailIsHiding);
}

TEST_F(ActionRailRevealTest, TheWayFromATitleBandToTheRailKeepsIt)
{
    reduceMotion(true);
    revealByResting();
    ASSERT_TRUE(rail().displayedOnLeft());
    // A negative inset grows the frame, here by 14 points on each side.
    const Rect grown = rail().visualFrame().insetBy(-14, -14);
    // Toward a point between the grown rail's lower corner and its right edge's middle, below
    // the title bands.
    const Point aim(grown.maxX(), (grown.minY() + grown.midY()) / 2);
    // Six tenths of the way from the band to the aim. No member may lie under this point, or the
    // note itself could keep the rail and the corridor would go untested.
    const Point onTheWay(onBackBand.x + 0.6 * (aim.x - onBackBand.x),
                         onBackBand.y + 0.6 * (aim.y - onBackBand.y));
    ASSERT_FALSE(controller().pileHover().memberUnderPointer(*stack, onTheWay));

    sample(onTheWay);
    EXPECT_EQ(chrome().stackActionRailCorridorOrigin, onTheWay);
    EXPECT_FALSE(chrome().stackActionRailHideWork.isPending());
    // The rail stands to the left, so 20 points left and 8 down still leads toward it.
    sample({onTheWay.x - 20, onTheWay.y - 8});
    EXPECT_FALSE(chrome().stackActionRailHideWork.isPending());

    // Straight down from there the pointer has left the corridor.
    sample({onTheWay.x, onTheWay.y - 150});
    EXPECT_FALSE(chrome().stackActionRailCorridorOrigin);
    EXPECT_TRUE(chrome().stackActionRailHideWork.isPending());
}

TEST_F(ActionRailRevealTest, ARailRevealsOnThePreferredSide)
{
    reduceMotion(true);
    for (const bool badgesOnLeft : {false, true}) {
        SCOPED_TRACE(badgesOnLeft);
        // The rail is taken down before the preference changes, so that a fresh reveal picks the
        // side.
        controller().stackActionRails().hideActionRail(*stack, ActionRailHide::atOnce());
        setBadgesOnLeft(badgesOnLeft);
        revealByResting();
        // The rail takes the side the badges leave free. The pile spans 500 to 800 across, so a
        // rail on the left ends by 500 and one on the right starts at 800 or beyond.
        EXPECT_EQ(rail().displayedOnLeft(), !badgesOnLeft);
        const Rect railFrame = rail().frame();
        EXPECT_TRUE(badgesOnLeft ? railFrame.minX() >= 800 : railFrame.maxX() <= 500);
    }
}

TEST_F(ActionRailRevealTest, PeekingTheAnchorOutHandsTheRailToTheNextMember)
{
    reduceMotion(true);
    revealByResting();
    ASSERT_EQ(rail().anchorNoteID, front.id);

    // Front is both the anchor and the member that leaves, so back is the one left to take the
    // rail over.
    controller().memberPeeks().peekMemberOut(front.id, *stack, false, {});
    ASSERT_TRUE(stack->peekedOutIDs.contains(front.id));
    EXPECT_EQ(rail().anchorNoteID, back.id);
    EXPECT_TRUE(railShown());
    EXPECT_FALSE(chrome().stackActionRailIsHiding);
    EXPECT_FALSE(chrome().stackActionRailHideWork.isPending());
}

TEST_F(ActionRailRevealTest, ARailLeftOnAnotherDesktopIsTakenDown)
{
    reduceMotion(true);
    revealByResting();
    // Reports all windows but the rail as being on the current desktop: the pile is here and its
    // rail alone is not.
    controller().chrome.stackChromeIsOnActiveSpace = [this](const QWidget &window) {
        return &window != &rail();
    };
    // The capture has to exist before the sample that logs the line.
    LogCapture log("com.mirvo.app.Windows");
    sample(onBackBand);
    EXPECT_FALSE(rail().isOrderedIn());
    EXPECT_TRUE(log.lines().contains(
        QStringLiteral("Stack rail was on another desktop; presenting it again with its pile")));
}

TEST_F(ActionRailRevealTest, TheRailHandsItsAnchorOnAndKeepsShowing)
{
    reduceMotion(true);
    revealByResting();
    // A waiting hide is set up first, so that the hand-off can be seen to cancel it.
    controller().stackActionRails().scheduleActionRailHide(*stack);

    // Another member leaving only stops the hide.
    controller().stackActionRails().handOffActionRailAnchor(*stack, back.id);
    EXPECT_FALSE(chrome().stackActionRailHideWork.isPending());
    EXPECT_EQ(rail().anchorNoteID, front.id);

    // Now the anchor itself leaves, and back takes its place.
    controller().stackActionRails().handOffActionRailAnchor(*stack, front.id);
    EXPECT_EQ(rail().anchorNoteID, back.id);
    EXPECT_TRUE(railShown());

    // A hidden rail has nothing to hand on.
    controller().stackActionRails().hideActionRail(*stack, ActionRailHide::atOnce());
    controller().stackActionRails().handOffActionRailAnchor(*stack, back.id);
    EXPECT_FALSE(rail().anchorNoteID);
}

TEST_F(ActionRailRevealTest, AShownRailFliesWithAReflowingPile)
{
    revealByResting();
    // Brings the rail to rest, so that `before` is not taken in the middle of its reveal.
    rail().settleAtRest(true);
    const Rect before = rail().restingFrame();

    QHash<QUuid, Rect> layout = controller().layout();
    for (const QUuid &id : {front.id, back.id})
        layout[id] = layout.value(id).offsetBy(0, -100);
    controller().setLayout(layout);
    controller().stackChrome().refreshStackChrome(*stack, 0.2, false);

    // The resting frame jumps to the goal at once, 100 points lower, while the frame on screen is
    // still within a point of where it started.
    EXPECT_EQ(rail().restingFrame(), before.offsetBy(0, -100));
    EXPECT_TRUE(rail().frameMotion().isRunning()) << "it flies there with the pile";
    EXPECT_NEAR(rail().frame().y(), before.y(), 1);

    // With no pile left to stand by, the rail lands where it was heading, fully shown.
    ASSERT_TRUE(rail().isCoordinatingPileReflow());
    // Half faded on purpose, so the last check shows that landing also restores the alpha.
    rail().setAlpha(0.5);
    stack->peekedOutIDs = {front.id, back.id};
    controller().stackActionRails().repositionActionRail(*stack);
    EXPECT_FALSE(rail().frameMotion().isRunning());
    EXPECT_NEAR(rail().frame().y(), before.y() - 100, 1);
    EXPECT_EQ(rail().alpha(), 1);
}

TEST_F(ActionRailRevealTest, PushingAgainstTheScreenEdgeByTheRailHidesItUntilThePointerLeaves)
{
    reduceMotion(true);
    // The pile 46 pt from the left edge: its rail on the left touches the edge.
    QHash<QUuid, Rect> layout = controller().layout();
    // Moved by -454, the pile goes from 500 to 800 across to 46 to 346. The windows are moved
    // along with the layout.
    for (const QUuid &id : {front.id, back.id}) {
        layout[id] = layout.value(id).offsetBy(-454, 0);
        placeWindow(id, layout[id]);
    }
    controller().setLayout(layout);
    controller().stackChrome().refreshStackChrome(*stack, 0, true);
    // The usual band point, 650 across, moved by the same 454 points.
    const Point band(196, 520);
    ASSERT_TRUE(restAt(band, 0.1));
    ASSERT_TRUE(rail().displayedOnLeft());
    ASSERT_LE(rail().frame().minX(), 1.5);

    sample({0.5, rail().frame().midY()});
    EXPECT_TRUE(chrome().barRevealSuppressedUntilPointerExit);
    EXPECT_TRUE(chrome().stackActionRailHideWork.isPending());
    scheduler.advanceSeconds(0.1);
    EXPECT_FALSE(rail().isOrderedIn());

    // Back on the pile the rail stays away; once the pointer has left, it may come again.
    EXPECT_FALSE(restAt(band, 0.2));
    sample({900, 800});
    EXPECT_FALSE(chrome().barRevealSuppressedUntilPointerExit);
    EXPECT_TRUE(restAt(band, 0.1));
}

TEST_F(ActionRailRevealTest, AnotherProgramsWindowOverThePileHidesTheRail)
{
    reduceMotion(true);
    revealByResting();
    const auto listed = [this](const QUuid &noteID) {
        return StackedWindow{windowNumber(noteID), StackedWindow::Kind::Own,
                             *desktop->noteWindowFrame(noteID)};
    };
    probe.available = true;
    // Listed from the top. The foreign window covers 600 to 800 across and 450 to 600 up, which
    // takes in the sampled point at 650, 520.
    probe.topmostFirst = {{9001, StackedWindow::Kind::Foreign, Rect(600, 450, 200, 150)},
                          listed(front.id), listed(back.id)};
    // Lets an earlier reading of the window list go stale, as one is kept for a quarter of a
    // second.
    scheduler.advanceSeconds(0.3);

    sample(onBackBand);
    EXPECT_TRUE(chrome().stackActionRailHideWork.isPending());
    scheduler.advanceSeconds(0.1);
    EXPECT_FALSE(rail().isOrderedIn());
    EXPECT_FALSE(restOnBand(0.2)) << "nor does it come back under the window";
}

TEST_F(ActionRailRevealTest, APileLeftOnAnotherDesktopHidesItsRailKeepingItOrdered)
{
    reduceMotion(true);
    revealByResting();
    for (const QUuid &id : {front.id, back.id})
        desktops.elsewhere.insert(desktop->windowWidget(id)->windowHandle());
    sample(onBackBand);
    // With the pile itself away, the rail loses its alpha and its anchor but stays ordered in,
    // unlike a rail that was left on another desktop by itself.
    EXPECT_EQ(rail().alpha(), 0);
    EXPECT_TRUE(rail().isOrderedIn());
    EXPECT_FALSE(rail().anchorNoteID);
}
