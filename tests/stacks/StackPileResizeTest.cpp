/*
 * Drives user resizes of stacked notes through the real controller and compares the stack's stored
 * layout with the frames the windows really have. A test goes through resize() or a window's
 * corner overlay, which leads to the member-resize code; that rewrites the layout, moves the other
 * windows and holds a count on the stack while the resize is open. Time passes only when a test
 * advances the scheduler, and animated moves land only when it tells the fake animator. The tests
 * therefore read the state between a step and its settling, then after it. Transitions asked for
 * in between are counted to show that they wait their turn.
 */
#include "FakeFrameAnimator.h"
#include "StacksFixture.h"
#include "model/stacks/StackDragSession.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/displays/StackDisplays.h"
#include "stacks/geometry/GeometryGuard.h"
#include "stacks/geometry/MemberResizes.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "windows/chrome/NoteResizeCornerOverlay.h"
#include "windows/window/NoteRootView.h"
#include "windows/window/NoteWindow.h"

#include <functional>

// Resizing stacked members on the real controller and window manager: the front carries its
// pile, a peeked-out member keeps its peek in step, and a resize holds the stack's geometry
// transitions until it settles.
class StackPileResizeTest : public StacksFixture
{
protected:
    // Front first, each member rising 45 above the one in front of it: looser than the 42.5
    // step a 400-point front asks for, so no refit follows.
    NoteRecord a = note(QStringLiteral("a"), {100, 100, 300, 400});
    // Frames are x, y, width, height with y growing upward, so a top edge is y plus height: 500
    // for the front, 545 here and 590 for the last. The strip showing above each front neighbour
    // is thus 45.
    NoteRecord b = note(QStringLiteral("b"), {100, 145, 300, 400});
    NoteRecord c = note(QStringLiteral("c"), {100, 190, 300, 400});
    FakeFrameAnimator *animator = nullptr;
    NoteStack *stack = nullptr;

    void SetUp() override
    {
        // The base set-up has to run first, since the seeding and the start below work on what it
        // prepares. The fake animator goes in before the pile is built, so flights started by a
        // test are recorded in its legs and wait to be landed.
        StacksFixture::SetUp();
        seedNotes({a, b, c});
        startStacks();
        animator = installFakeAnimator();
        stack = stackAt({{a.id, a.frame}, {b.id, b.frame}, {c.id, c.frame}});
        for (const NoteRecord *record : {&a, &b, &c})
            desktop->window(record->id)->currentTitleBandHeight = std::nullopt;
    }

    // An id the layout does not hold gives a default Rect instead of failing, so a member dropped
    // from the layout shows up as a mismatch in the comparison.
    Rect laidOut(const NoteRecord &record) { return controller().layout().value(record.id); }
    // The user sized the member's window: the window takes the frame, then tells its stack.
    void resize(const NoteRecord &record, const Rect &frame)
    {
        // The notification below carries only the id, so the new frame has to be on the window
        // before the stack is told. In the other order the stack would read the old size.
        placeWindow(record.id, frame);
        controller().memberResizes().memberWindowDidResize(record.id);
    }
    Rect frameOf(const NoteRecord &record) { return desktop->window(record.id)->frame(); }
    NoteResizeCornerOverlay &cornerOf(const NoteRecord &record)
    {
        // Both pointers are followed unchecked: the note's window must exist and already hold its
        // root view.
        return *desktop->window(record.id)->findChild<NoteRootView *>()->resizeCorner();
    }
    // A transition asked for now; it is refused while the resize runs and rerun after.
    bool askTransition(int &runs)
    {
        // The counter is captured by reference and a refused transition is queued, so the caller's
        // variable must outlive the run that comes later.
        return controller().geometryGuard().runGeometryTransition(*stack, QStringLiteral("peek"),
                                                                  [&runs] { ++runs; });
    }
};

TEST_F(StackPileResizeTest, TheFrontTakesTheLeastSizeKeepingItsTopAndThePileFollows)
{
    // An entry is planted for this stack so that its removal by the resize can be seen at the end.
    controller().stackDisplays().displacedStackDisplayHomes.insert(stack->id, {});
    ASSERT_TRUE(controller().memberResizes().isPileFrontMember(a.id));
    resize(a, {100.4, 400, 150, 100});

    // The asked 150 by 100 is raised to the least size, 220 by 130. With the top held at 100 + 400
    // = 500, y becomes 500 - 130 = 370, and x goes from 100.4 to the whole point 100.
    EXPECT_EQ(laidOut(a), Rect(100, 370, 220, 130)) << "its top edge stays at 500";
    // The rise of 45 is kept: 370 + 45 = 415 here, and 460 for the next member.
    EXPECT_EQ(laidOut(b), Rect(100, 415, 220, 130));
    EXPECT_EQ(laidOut(c), Rect(100, 460, 220, 130));
    for (const NoteRecord *record : {&a, &b, &c})
        EXPECT_EQ(frameOf(*record), laidOut(*record));
    EXPECT_TRUE(animator->legs.isEmpty()) << "a live step moves the windows at once";
    EXPECT_FALSE(controller().stackDisplays().displacedStackDisplayHomes.contains(stack->id));
    // Left on, this flag would make the stack ignore the user's next resize, as the re-laying out
    // case in the last test shows.
    EXPECT_FALSE(controller().monitors.isReflowingStackResize);
}

TEST_F(StackPileResizeTest, StepsWithinATenthOfASecondCountOnceUntilTheLastHasSettled)
{
    // This step opens the resize and counts once on the stack. The second one, 0.05 s later, must
    // push the settling back without adding to the count, or the stack would stay held after the
    // resize ends.
    resize(a, {100, 100, 320, 400});
    int runs = 0;
    EXPECT_FALSE(askTransition(runs));
    scheduler.advanceSeconds(0.05);
    resize(a, {100, 100, 340, 400});
    EXPECT_EQ(stack->inFlightAnimations, 1);

    scheduler.advanceSeconds(0.06);
    EXPECT_EQ(stack->inFlightAnimations, 1) << "0.11 s after the first step, 0.06 after the last";
    // Now 0.16 s after the first step and 0.11 s after the last, so the tenth of a second has run
    // out. runDue then lets the queued transition have its turn.
    scheduler.advanceSeconds(0.05);
    scheduler.runDue();
    EXPECT_EQ(stack->inFlightAnimations, 0);
    EXPECT_EQ(runs, 1) << "the queued transition ran once the resize settled";
    EXPECT_EQ(laidOut(c), Rect(100, 190, 340, 400));
}

TEST_F(StackPileResizeTest, FinishingRightAfterAStepDropsTheCountAndRefitsATightPile)
{
    // A tall front steps its pile by 17; made short again, the pile needs the whole band.
    QHash<QUuid, Rect> tall;
    // Windows and stored layout both get the tall frames, so the pile is consistent before the
    // resize and the step of 17 is what the resize finds.
    for (const auto &[id, y] :
         QList<std::pair<QUuid, double>>{{a.id, 40}, {b.id, 57}, {c.id, 74}}) {
        tall.insert(id, Rect(100, y, 300, 800));
        placeWindow(id, tall.value(id));
    }
    controller().setLayout(tall);
    resize(a, {100, 100, 300, 400});
    // While the resize is open the old step is carried over, 100 + 17 = 117, although a 400-point
    // front asks for 42.5. The refit waits for the finish.
    EXPECT_EQ(laidOut(b), Rect(100, 117, 300, 400)) << "its rise kept";
    int runs = 0;
    EXPECT_FALSE(askTransition(runs));

    // Finishing by hand replaces the wait for the tenth of a second, so the pending drain must be
    // gone; if it also fired, the same resize would be ended twice.
    controller().memberResizes().finishMemberResize(a.id);
    EXPECT_FALSE(stack->resizeMutationDrainWork.isPending());
    // The refit opens the step to 42.5: 100 + 42.5 = 142.5, and 100 + 2 × 42.5 = 185 for the last
    // member. The layout has the final places at once, while the windows are still flying there.
    EXPECT_EQ(laidOut(b), Rect(100, 142.5, 300, 400));
    EXPECT_EQ(laidOut(c), Rect(100, 185, 300, 400));
    ASSERT_FALSE(animator->legs.isEmpty());
    EXPECT_DOUBLE_EQ(animator->legs.constFirst().seconds, 0.26);
    EXPECT_EQ(runs, 0) << "the refit's flight holds the transition";
    // Landing the legs releases the flight's hold on the stack; only then can the queued
    // transition run.
    animator->landNew();
    scheduler.runDue();
    EXPECT_EQ(stack->inFlightAnimations, 0);
    EXPECT_EQ(runs, 1);
}

TEST_F(StackPileResizeTest, OnlyTheFrontsCornerCarriesThePile)
{
    EXPECT_FALSE(controller().memberResizes().isPileFrontMember(b.id));
    // The corner moves the window itself. The layout keeps the member's old frame, so window and
    // layout differ here on purpose.
    ASSERT_TRUE(cornerOf(b).resizeBy(40, 0));
    EXPECT_EQ(frameOf(b).size.width, 340) << "a buried member resizes alone";
    EXPECT_EQ(laidOut(b), b.frame);
    EXPECT_EQ(frameOf(a), a.frame);

    ASSERT_TRUE(cornerOf(a).resizeBy(40, 0));
    for (const NoteRecord *record : {&a, &b, &c}) {
        // The buried member is already 340 wide from its own resize, and the front's step brings
        // its layout entry to the same width. Only widths change; each member keeps its own y.
        EXPECT_EQ(laidOut(*record), Rect(100, record->frame.minY(), 340, 400));
        EXPECT_EQ(frameOf(*record), laidOut(*record));
    }
    EXPECT_EQ(stack->inFlightAnimations, 0) << "a single step ends its resize at once";

    // A peeked-out member no longer counts for the front, so the role passes to the next one in
    // order.
    stack->peekedOutIDs = {a.id};
    EXPECT_TRUE(controller().memberResizes().isPileFrontMember(b.id))
        << "the first tucked member is the front";
}

TEST_F(StackPileResizeTest, APeekedOutMemberKeepsItsNewSizeAndLeavesThePile)
{
    stack->peekedOutIDs = {c.id};
    const Rect peek{900, 100, 300, 400};
    stack->peekedOutFrames.insert(c.id, peek);
    // The remembered frame differs from the peek in both place and size, so the check below can
    // tell which half was replaced.
    stack->preStackFrames.insert(c.id, {40, 60, 200, 250});
    placeWindow(c.id, peek);
    const QHash<QUuid, Rect> pile = controller().layout();
    const qint64 saves = controller().persistence.scheduledSaveRequests;

    resize(c, {900, 50, 350, 450});
    EXPECT_EQ(stack->peekedOutFrames.value(c.id), Rect(900, 50, 350, 450));
    EXPECT_EQ(stack->peekSizes.value(c.id), (Size{350, 450}));
    EXPECT_TRUE(stack->dragPoppedIDs.contains(c.id)) << "the user placed it";
    EXPECT_EQ(stack->preStackFrames.value(c.id), Rect(40, 60, 350, 450))
        << "the frame from before the stack keeps its place and takes the size";
    EXPECT_EQ(controller().persistence.scheduledSaveRequests, saves + 1);
    EXPECT_EQ(stack->inFlightAnimations, 1);
    // The pile's layout must not move: the peeked member's size belongs to its peek and not to the
    // tucked members.
    EXPECT_EQ(controller().layout(), pile);

    controller().memberResizes().finishPeekedMemberResize(c.id);
    EXPECT_EQ(stack->inFlightAnimations, 0);
}

// A collapsed stack, a dragged one and the resizes a re-layout makes itself are no user's.
TEST_F(StackPileResizeTest, ACollapsedOrDraggedStackOrARelayoutsOwnResizeChangesNothing)
{
    stack->peekedOutIDs = {c.id};
    placeWindow(c.id, {900, 100, 300, 400});
    // Each case pairs a name for the trace with a switch that turns one blocking state on or off,
    // so the same steps run under each state alone.
    const QList<std::pair<const char *, std::function<void(bool)>>> cases = {
        {"collapsed", [this](bool on) { stack->isCollapsed = on; }},
        {"dragged",
         [this](bool on) {
             stack->drag.dragSession = on ? std::optional(StackDragSession{}) : std::nullopt;
         }},
        {"re-laying out", [this](bool on) { controller().monitors.isReflowingStackResize = on; }},
    };
    for (const auto &[name, hold] : cases) {
        SCOPED_TRACE(name);
        const QHash<QUuid, Rect> pile = controller().layout();
        const QHash<QUuid, Size> peekSizes = stack->peekSizes;
        // The state is on only around the two resizes, one of the front and one of the peeked
        // member, and is cleared before the checks so that it cannot leak into the next case.
        hold(true);
        resize(a, {100, 100, 340, 400});
        resize(c, {900, 100, 350, 400});
        hold(false);
        EXPECT_EQ(controller().layout(), pile);
        EXPECT_EQ(frameOf(b), b.frame);
        EXPECT_EQ(stack->peekSizes, peekSizes);
        EXPECT_EQ(stack->inFlightAnimations, 0);
        // resize() placed the front's window directly, and an ignored resize does not put it back,
        // so the test restores it for the next case.
        placeWindow(a.id, a.frame);
    }
}
