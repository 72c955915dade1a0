/*
 * Plays whole drags against the drop session: each `dragTo` places the window, lists the stacking
 * order and reports the move, and the fake scheduler supplies the time that dwelling and polling
 * need. A release only ends the session; the stack appears when the scheduler next runs its due
 * work, so tests call `runDue()` before they look for it. The held button is shared state: once
 * released it stays up, and no new session starts until a test sets it again.
 */
#include "DropFixture.h"
#include "TestSupport.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/drop/StackDrops.h"
#include "windows/window/NoteWindow.h"

// One drag of a note window from its first move to its release, through the real controller:
// when the drop takes place, when it does not, and how the session ends.
class DropSessionTest : public DropFixture
{
protected:
    // Wide notes, so that whole points give overlaps to the thousandth.
    NoteRecord a = note(QStringLiteral("a"), {1200, 500, 1000, 300});
    // B and C lie apart in height, so a drag at B's height overlaps B alone.
    NoteRecord b = note(QStringLiteral("b"), {0, 100, 1000, 300});
    NoteRecord c = note(QStringLiteral("c"), {0, 500, 1000, 300});

    void SetUp() override
    {
        // The base fixture has to be set up before `startDrops` seeds the notes and opens their
        // windows.
        DropFixture::SetUp();
        startDrops({a, b, c});
    }

    // A over B, `offset` points to the right: 1000 - offset thousandths of it overlap.
    void dragAOverB(double offset) { dragTo(a.id, {offset, 100, 1000, 300}, {b.id}); }

    // The hand-off runs a turn after the release.
    bool releaseStacks()
    {
        // This leaves the button up; a test that drags again has to set `held` first.
        release(a.id);
        EXPECT_FALSE(controller().stackDrops().dropSession) << "the release ends the session";
        scheduler.runDue();
        return controller().stackHolding(a.id) != nullptr;
    }
};

TEST_F(DropSessionTest, AReleaseHalfwayOverTheNoteDropsOnlyFromThreshold)
{
    // A then spans 450 to 1450 and B 0 to 1000: 550 of 1000 points overlap, and A's centre at 950
    // is inside B. No time passes, so the note cannot have armed.
    dragAOverB(450);
    ASSERT_TRUE(controller().stackDrops().dropSession);
    ASSERT_TRUE(controller().stackDrops().dropSession->lastCandidate);
    EXPECT_DOUBLE_EQ(controller().stackDrops().dropSession->lastCandidate->overlap, 0.55);
    EXPECT_TRUE(controller().stackDrops().dropSession->lastCandidate->centerInside);
    EXPECT_TRUE(releaseStacks()) << "0.55 with the centre inside drops without arming";
}

TEST_F(DropSessionTest, AReleaseJustShortOfThresholdDropsOnlyWhenArmed)
{
    // One point further gives 0.549. The centre, at 951, is still inside, so the overlap alone
    // makes the difference.
    dragAOverB(451);
    EXPECT_EQ(controller().stackDrops().dropSession->phase.kind,
              StackDropMath::IntentPhase::Kind::Tracking);
    EXPECT_FALSE(releaseStacks());

    // The first release left the button up, and without it the next move would start no session.
    button.held = true;
    dragAOverB(450);
    // Longer than the 0.14 s after which a fresh dwell is checked again, so the note arms.
    scheduler.advanceSeconds(0.15);
    EXPECT_EQ(controller().stackDrops().dropSession->phase,
              StackDropMath::IntentPhase::armed(b.id));
    // Armed, the note may slide a little off before it lets go.
    dragAOverB(451);
    EXPECT_EQ(controller().stackDrops().dropSession->phase,
              StackDropMath::IntentPhase::armed(b.id));
    // The same 0.549 that failed above now drops, because the phase was armed before the slide.
    EXPECT_TRUE(releaseStacks());
}

TEST_F(DropSessionTest, ASizeChangeEndsTheSessionWithoutADrop)
{
    dragAOverB(100);
    scheduler.advanceSeconds(0.15);
    ASSERT_EQ(controller().stackDrops().dropSession->phase,
              StackDropMath::IntentPhase::armed(b.id));
    // Same place, but 320 high instead of 300. The note was already armed, so only the change of
    // size can prevent the drop.
    dragTo(a.id, {100, 100, 1000, 320}, {b.id});
    EXPECT_FALSE(controller().stackDrops().dropSession) << "a resize is not a drag";
    EXPECT_FALSE(releaseStacks());
}

TEST_F(DropSessionTest, TheDwellRechecksJustAfterItHasLastedLongEnough)
{
    dragAOverB(100);
    const double since = controller().stackDrops().dropSession->phase.since;
    scheduler.advanceSeconds(0.05);
    // A slow move keeps the dwell and schedules its re-check anew: 0.07 s left, then 0.02.
    dragAOverB(101);
    EXPECT_EQ(controller().stackDrops().dropSession->phase,
              StackDropMath::IntentPhase::dwelling(b.id, since));
    // 0.05 + 0.085 = 0.135 s since the dwell began: short of the re-check at 0.14, so the note is
    // not armed yet. The next 0.01 s passes that point.
    scheduler.advanceSeconds(0.085);
    EXPECT_EQ(controller().stackDrops().dropSession->phase.kind,
              StackDropMath::IntentPhase::Kind::Dwelling);
    scheduler.advanceSeconds(0.01);
    EXPECT_EQ(controller().stackDrops().dropSession->phase,
              StackDropMath::IntentPhase::armed(b.id));

    struct Case
    {
        double begunAgo;
        double recheckIn;
    };
    // The delay is 0.14 s less the time already dwelt, but here no shorter than 0.03: 0.14 - 0.05
    // = 0.09, while 0.2 s ago would give a negative wait. Inside the loop `c` is the case, not the
    // note.
    for (const Case &c : {Case{0.05, 0.09}, Case{0.2, 0.03}, Case{0, 0.14}})
        EXPECT_NEAR(StackDropSession::dwellRecheckDelay(10 - c.begunAgo, 10), c.recheckIn, 1e-9)
            << "begun " << c.begunAgo << " s ago";
}

TEST_F(DropSessionTest, TheReleasePollFinishesADragWhoseEndWasNeverReported)
{
    dragAOverB(100);
    // Long enough to arm, and the polls that run meanwhile leave the session alone while the
    // button is held.
    scheduler.advanceSeconds(0.2);
    ASSERT_TRUE(controller().stackDrops().dropSession);
    button.held = false;
    scheduler.advanceSeconds(StackDropSession::releasePollSeconds);
    EXPECT_FALSE(controller().stackDrops().dropSession);
    // The drag's own end, coming after, finds nothing to finish.
    controller().stackDrops().finishDropSession(a.id);
    scheduler.runDue();
    ASSERT_NE(controller().stackHolding(a.id), nullptr);
    // One stack only: the late end must not run the same drop twice.
    EXPECT_EQ(controller().stacks.size(), 1);
}

TEST_F(DropSessionTest, AReleaseWhileTheButtonIsHeldLeavesTheSession)
{
    dragAOverB(100);
    // Called directly, since `release()` would let the button go first.
    controller().stackDrops().finishDropSession(a.id);
    EXPECT_TRUE(controller().stackDrops().dropSession);
    controller().stackDrops().finishDropSession(b.id);
    EXPECT_TRUE(controller().stackDrops().dropSession) << "another note's release";
}

TEST_F(DropSessionTest, NoSessionWithoutThePreferenceOrTheButtonOrForATuckedMember)
{
    AppPreferences preferences = store->preferences();
    preferences.stackNotesByDraggingEnabled = false;
    store->setPreferences(preferences);
    dragAOverB(100);
    EXPECT_FALSE(controller().stackDrops().dropSession);
    preferences.stackNotesByDraggingEnabled = true;
    store->setPreferences(preferences);

    button.held = false;
    dragAOverB(100);
    EXPECT_FALSE(controller().stackDrops().dropSession);
    button.held = true;

    dragAOverB(100);
    ASSERT_TRUE(controller().stackDrops().dropSession);
    // A joins a stack without being peeked out, so it counts as tucked. The one-point move after
    // it makes the controller look at the session again.
    registeredStack({a.id, b.id});
    dragAOverB(101);
    EXPECT_FALSE(controller().stackDrops().dropSession)
        << "a tucked member's move ends the session";
}

TEST_F(DropSessionTest, DraggingAnotherNoteReplacesTheSession)
{
    dragAOverB(100);
    QPointer<StackDropSession> first = controller().stackDrops().dropSession.get();
    // The button stays held and A's drag is never finished; the move of another note is enough to
    // replace its session.
    dragTo(b.id, {300, 100, 1000, 300}, {a.id});
    ASSERT_TRUE(controller().stackDrops().dropSession);
    EXPECT_EQ(controller().stackDrops().dropSession->draggedID, b.id);
    EXPECT_NE(controller().stackDrops().dropSession.get(), first.data());
}

TEST_F(DropSessionTest, APeekedOutMemberDropsBackOnlyOnceItHasLeftItsPile)
{
    NoteStack *stack = stackAt({{b.id, {0, 100, 1000, 300}}, {c.id, {0, 130, 1000, 300}}});
    stack->peekedOutIDs = {c.id};

    // Ten points to the side still overlaps B by 0.99, so only having started over its own pile
    // keeps the candidate away.
    dragTo(c.id, {10, 130, 1000, 300}, {b.id});
    ASSERT_TRUE(controller().stackDrops().dropSession);
    EXPECT_FALSE(controller().stackDrops().dropSession->lastCandidate)
        << "it started over its pile";
    // From y 600 up the note is clear of the pile, which ends at 430. The move after this repeats
    // the first frame exactly, and now finds a candidate.
    dragTo(c.id, {0, 600, 1000, 300}, {b.id});
    EXPECT_TRUE(controller().stackDrops().dropSession->hasClearedOwnPile);
    dragTo(c.id, {10, 130, 1000, 300}, {b.id});
    ASSERT_TRUE(controller().stackDrops().dropSession->lastCandidate);
    EXPECT_EQ(controller().stackDrops().dropSession->lastCandidate->id, b.id)
        << "the pile, by its front";
    EXPECT_EQ(controller().stackDrops().dropSession->phase, StackDropMath::IntentPhase::armed(b.id))
        << "a member arms without resting";
    // Armed at once, the session has no dwell to check again.
    EXPECT_FALSE(controller().stackDrops().dropSession->dwellWork.isPending());
}

TEST_F(DropSessionTest, ACarriedWindowReportsItsMovesAndItsRelease)
{
    // This test does not use `dragTo`, so the stacking order has to be listed before the window
    // moves.
    listNotesOnScreen({a.id, b.id});
    // Moves the widget itself, so the report has to come from the window; it arrives through the
    // event loop, hence the wait.
    window(a.id).move(window(a.id).pos() + QPoint(5, 0));
    ASSERT_TRUE(
        processEventsUntil([this] { return controller().stackDrops().dropSession != nullptr; }));
    EXPECT_EQ(controller().stackDrops().dropSession->draggedID, a.id);
    button.held = false;
    // Nothing here calls `finishDropSession`; letting the button go and one poll interval have to
    // be enough.
    scheduler.advanceSeconds(NoteWindow::dragReleasePollSeconds);
    scheduler.runDue();
    EXPECT_FALSE(controller().stackDrops().dropSession);
    EXPECT_FALSE(window(a.id).hasIssuedDragPause);
}
