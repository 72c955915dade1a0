/*
 * Exercises the hand-over between asking for a geometry transition and draining a refused one. A
 * refusal keeps one re-run on the stack with its event name, plus an expiry if a sheet caused it;
 * a drain passes it to the scheduler, where it runs a turn later unless something newer has
 * replaced it. A true answer means the caller goes ahead itself, and its re-run is not called.
 * Tests cause refusals by setting the stack's counters and drag work directly, then read `runs`
 * for what ran and in which order.
 */
#include "FakeFrameAnimator.h"
#include "LogCapture.h"
#include "StacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/StackLifecycle.h"
#include "stacks/geometry/GeometryGuard.h"
#include "stacks/hover/NoteStackHoverState.h"

// The guard every change of a whole stack's geometry asks first, on the real controller: a
// sheet is a shown modal widget, flights go to a fake animator, the manual clock drives the
// drains and their queued re-runs.
class GeometryGuardTest : public StacksFixture
{
protected:
    NoteRecord a = note(QStringLiteral("a"), {100, 100, 300, 400});
    NoteRecord b = note(QStringLiteral("b"), {100, 120, 300, 400});
    NoteRecord c = note(QStringLiteral("c"), {100, 140, 300, 400});
    FakeFrameAnimator *animator = nullptr;
    NoteStack *stack = nullptr;
    QWidget sheet;
    QStringList runs;

    void SetUp() override
    {
        StacksFixture::SetUp();
        seedNotes({a, b, c});
        startStacks();
        animator = installFakeAnimator();
        stack = stackAt({{a.id, a.frame}, {b.id, b.frame}, {c.id, c.frame}});
        // Set while the sheet is hidden, because Qt applies a changed modality only when a widget
        // is next shown.
        sheet.setWindowModality(Qt::ApplicationModal);
    }

    // A re-run that records its name when it runs.
    std::function<void()> rerun(const QString &name)
    {
        // The name is captured by value, since the re-run may be called long after the argument is
        // gone.
        return [this, name] { runs.append(name); };
    }

    // Event and re-run share one name, so the pending event and the entries in `runs` can be
    // compared directly.
    bool ask(const QString &name)
    {
        return controller().geometryGuard().runGeometryTransition(*stack, name, rerun(name));
    }

    // The drain hands the re-run to the next turn, which the scheduler then runs.
    void drainAndRun()
    {
        controller().geometryGuard().drainPendingGeometryTransition(*stack);
        scheduler.runDue();
    }
};

struct SheetHold
{
    // Becomes part of the test's name, so it may hold only letters and digits.
    const char *name;
    // In seconds on the manual clock, counted from the refusal.
    double heldFor;
    bool runs;
};

class GeometryGuardSheetTest : public GeometryGuardTest,
                               public ::testing::WithParamInterface<SheetHold>
{
};

TEST_P(GeometryGuardSheetTest, ATransitionPutOffForASheetRunsOnlyWithinItsLifetime)
{
    const SheetHold &c = GetParam();
    // Created before the request, so that the line logged for a dropped transition is caught.
    const LogCapture log("com.mirvo.app.Windows");
    sheet.show();
    EXPECT_FALSE(ask(QStringLiteral("compress")));
    EXPECT_EQ(stack->pendingGeometryTransitionEvent, QStringLiteral("compress"));
    // The ordering retries meanwhile find the sheet still up and drain nothing.
    scheduler.advanceSeconds(c.heldFor);
    EXPECT_TRUE(runs.isEmpty());
    sheet.hide();

    drainAndRun();
    EXPECT_EQ(runs.size(), c.runs ? 1 : 0);
    // Cleared either way: an expired transition is discarded, not kept for a later drain. Held for
    // 1 second it runs; at 2 seconds it is already stale.
    EXPECT_FALSE(stack->pendingGeometryTransition);
    EXPECT_EQ(log.lines().contains(QStringLiteral("dropped stale geometry transition compress")),
              !c.runs);
}

INSTANTIATE_TEST_SUITE_P(Holds, GeometryGuardSheetTest,
                         ::testing::Values(SheetHold{"DrainedAfterOneSecond", 1.0, true},
                                           SheetHold{"DrainedAfterTwoSeconds", 2.0, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(GeometryGuardTest, ASheetTestedBeforeADragStillGivesTheTransitionItsExpiry)
{
    // Pending work here counts as a drag still settling. The clock never reaches 60 seconds, so
    // the hold lasts for the whole test.
    stack->drag.dragSettleWork = scheduler.schedule(Clock::seconds(60), stack, [] {});
    sheet.show();
    EXPECT_FALSE(ask(QStringLiteral("sort")));
    // Two reasons hold at once, and the expiry shows that the sheet was noticed. A refusal for
    // flights alone carries none.
    EXPECT_TRUE(stack->pendingGeometryTransitionExpiresAt);
    EXPECT_TRUE(stack->ordering.orderingRefreshPending);
}

TEST_F(GeometryGuardTest, OnlyTheLatestRefusalRunsEvenWhenAnOlderOneWasAlreadyHandedOn)
{
    stack->inFlightAnimations = 1;
    EXPECT_FALSE(ask(QStringLiteral("compress")));
    EXPECT_FALSE(stack->pendingGeometryTransitionExpiresAt);
    stack->inFlightAnimations = 0;
    controller().geometryGuard().drainPendingGeometryTransition(*stack);
    // Refused again before the handed-on re-run gets its turn.
    stack->inFlightAnimations = 1;
    EXPECT_FALSE(ask(QStringLiteral("decompress")));
    // The turn queued for "compress" comes up now, finds that "decompress" has replaced it and
    // does nothing.
    scheduler.runDue();
    EXPECT_TRUE(runs.isEmpty());

    stack->inFlightAnimations = 0;
    drainAndRun();
    // The second drain finds nothing left, so "decompress" is recorded once and not twice.
    drainAndRun();
    EXPECT_EQ(runs, QStringList{QStringLiteral("decompress")});
}

TEST_F(GeometryGuardTest, AskingWithoutARerunLeavesThePendingOneAndAPermittedRerunReplacesIt)
{
    stack->drag.dragSettleWork = scheduler.schedule(Clock::seconds(60), stack, [] {});
    EXPECT_FALSE(ask(QStringLiteral("unstack")));
    // With no re-run to store, this refusal must not overwrite the waiting "unstack" with
    // something that cannot be run.
    EXPECT_FALSE(
        controller().geometryGuard().runGeometryTransition(*stack, QStringLiteral("new-note"), {}));
    EXPECT_EQ(stack->pendingGeometryTransitionEvent, QStringLiteral("unstack"));

    stack->drag.dragSettleWork.cancel();
    EXPECT_TRUE(
        controller().geometryGuard().runGeometryTransition(*stack, QStringLiteral("new-note"), {}));
    EXPECT_EQ(stack->pendingGeometryTransitionEvent, QStringLiteral("unstack"));
    // Permission for a request that brings a re-run clears the older pending one. "collapse" is
    // not recorded either, because its caller was told to proceed.
    EXPECT_TRUE(ask(QStringLiteral("collapse")));
    EXPECT_FALSE(stack->pendingGeometryTransition);
    drainAndRun();
    EXPECT_TRUE(runs.isEmpty());
}

TEST_F(GeometryGuardTest, AMemberLiftAloneDoesNotHoldTheGeometry)
{
    // Both counters are 1, so the only flight is the member's lift and none remains to block the
    // stack.
    stack->inFlightAnimations = 1;
    stack->hover.memberLiftInFlight = 1;
    EXPECT_TRUE(ask(QStringLiteral("compress")));
}

TEST_F(GeometryGuardTest, APutOffReflowRunsFirstAndItsFlightDefersTheTransitionUntilItLands)
{
    stack->pendingMemberRemovalReflow = NoteStack::MemberRemovalReflow{a.frame, 0.3};
    // Asking starts the waiting reflow, and the flight this launches is itself the reason for the
    // refusal.
    EXPECT_FALSE(ask(QStringLiteral("compress")));
    EXPECT_FALSE(stack->pendingMemberRemovalReflow);
    ASSERT_EQ(animator->legs.size(), 1);
    EXPECT_FALSE(stack->pendingGeometryTransitionExpiresAt);
    EXPECT_TRUE(runs.isEmpty());

    // The landing drains the stack; the re-run follows a turn later.
    animator->land(0);
    EXPECT_TRUE(runs.isEmpty());
    scheduler.runDue();
    EXPECT_EQ(runs, QStringList{QStringLiteral("compress")});
}

TEST_F(GeometryGuardTest, ADissolvedStackRunsNothingItLeftPending)
{
    stack->inFlightAnimations = 1;
    EXPECT_FALSE(ask(QStringLiteral("compress")));
    stack->inFlightAnimations = 0;
    controller().geometryGuard().drainPendingGeometryTransition(*stack);
    // Dissolved after the re-run was handed on, so the queued turn itself must notice that its
    // stack has gone. Only `runs` is read from here on.
    controller().stackLifecycle().dissolveStack(stack, false, false, false);
    scheduler.runDue();
    EXPECT_TRUE(runs.isEmpty());
}
