/*
 * Checks where the members' frames end up, how long the flight takes and what becomes of the stack
 * when a pile is laid out again. A test opens notes, stacks them, calls the relayout helper with
 * an anchor and then reads the controller's layout, the legs the animator recorded, or the title
 * state after moving the clock. The windows must be open before the stack is built, and the
 * animator must be installed before a relayout is asked for. Y grows upward, so maxY is a window's
 * top edge.
 */
#include "FakeFrameAnimator.h"
#include "StacksFixture.h"
#include "model/stacks/PileLayoutMath.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/StackLifecycle.h"
#include "stacks/geometry/PileLayout.h"
#include "stacks/geometry/StackCompression.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/window/reach/NoteWindowFrame.h"

#include <cmath>

// The pile laid out afresh after its members changed, on the real controller and window manager
// over a 1440 x 900 screen; the flight goes to a fake animator, the follow-ups to the manual
// clock.
class MembershipRelayoutTest : public StacksFixture
{
protected:
    QList<NoteRecord> notes;
    FakeFrameAnimator *animator = nullptr;
    const Rect visible{0, 0, 1440, 900};

    void start(int count, const Size &size)
    {
        for (int i = 0; i < count; ++i)
            notes.append(note(QStringLiteral("note %1").arg(i),
                              {100.0 + 10 * i, 100.0 + 5 * i, size.width, size.height}));
        openNotes(notes);
        // A fatal assertion inside openNotes only leaves openNotes, so the failure is looked up
        // here before the setup goes on.
        if (testing::Test::HasFatalFailure())
            return;
        animator = installFakeAnimator();
    }

    // Index order is pile order: note 0 becomes the front and the last note the back.
    NoteStack *stackOfAll()
    {
        QList<std::pair<QUuid, Rect>> members;
        for (const NoteRecord &record : std::as_const(notes))
            members.append({record.id, record.frame});
        return stackAt(members);
    }

    // Leaving frontSize out passes an empty size and has the layout work the size out; giving one
    // passes it on and turns that computation off.
    void relayout(NoteStack &stack, const Rect &anchor, bool topAnchored = false,
                  std::optional<Size> frontSize = std::nullopt, const QSet<QUuid> &newcomers = {})
    {
        controller().pileLayout().relayoutAfterMembershipChange(
            stack, {visible, visible, {}}, newcomers, topAnchored, frontSize.value_or(Size{}),
            anchor, !frontSize);
    }

    Rect laidOut(int i) { return controller().layout().value(notes.at(i).id); }
};

struct StepCase
{
    const char *name;
    int tucked;
    double memberHeight;
    // True leaves the front size to the layout, false hands over 300 x memberHeight.
    bool computeSize;
    double step;
};

class MembershipRelayoutStepTest : public MembershipRelayoutTest,
                                   public ::testing::WithParamInterface<StepCase>
{
};

TEST_P(MembershipRelayoutStepTest, BuriedMembersShowTheStepTheFreeHeightAllows)
{
    const StepCase &c = GetParam();
    start(c.tucked, {300, c.memberHeight});
    NoteStack *stack = stackOfAll();
    const std::optional<Size> frontSize =
        c.computeSize ? std::nullopt : std::optional(Size{300, c.memberHeight});
    relayout(*stack, {200, 100, 300, c.memberHeight}, false, frontSize);

    EXPECT_EQ(laidOut(0).height(), c.memberHeight);
    // Only the front and back tops are compared: 4 steps of 42.5 make 170 and 9 of 17 make 153,
    // both whole, so storing frames on whole points does not blur the result.
    const double spread = laidOut(c.tucked - 1).maxY() - laidOut(0).maxY();
    EXPECT_DOUBLE_EQ(spread, (c.tucked - 1) * c.step);
    ASSERT_EQ(animator->legs.size(), 1);
    EXPECT_DOUBLE_EQ(animator->legs[0].seconds, 0.45);
}

// 900 - 56 - 41.9 - 400 leaves a quarter of 100.5, capped at the band; 102.1 over 9 is
// raised to the least step.
INSTANTIATE_TEST_SUITE_P(
    Steps, MembershipRelayoutStepTest,
    ::testing::Values(StepCase{"FiveOf400CappedAtTheBand", 5, 400, true, 42.5},
                      StepCase{"TenOf700RaisedToTheLeastStep", 10, 700, false, 17}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MembershipRelayoutTest, FramesAreStoredOnWholePointsOutward)
{
    start(2, {300, 400});
    NoteStack *stack = stackOfAll();
    relayout(*stack, {100.6, 200.2, 300.3, 400.1}, false, Size{300.3, 400.1});
    // The left edge 100.6 goes down to 100 and the bottom 200.2 to 200, while the right edge 400.9
    // goes up to 401 and the top 600.3 to 601, which gives 301 x 401.
    EXPECT_EQ(laidOut(0), Rect(100, 200, 301, 401));
}

TEST_F(MembershipRelayoutTest, TopAnchoredTheBackMostTopTakesTheAnchorsTop)
{
    start(3, {300, 400});
    NoteStack *stack = stackOfAll();
    const double step = PileLayoutMath::titleBand(titleBandHeight(notes.at(0).id));
    // The anchor's top is 300 + 400 = 700; the back member takes it and the front hangs two steps
    // lower.
    relayout(*stack, {200, 300, 300, 400}, true);
    EXPECT_DOUBLE_EQ(laidOut(2).maxY(), 700);
    EXPECT_DOUBLE_EQ(laidOut(0).maxY(), std::floor(700 - 2 * step));

    // Without top anchoring the same anchor belongs to the front member, so the 700 top passes
    // from the back of the pile to its front.
    relayout(*stack, {200, 300, 300, 400}, false);
    EXPECT_DOUBLE_EQ(laidOut(0).maxY(), 700);
    EXPECT_DOUBLE_EQ(laidOut(0).minX(), 200);
}

TEST_F(MembershipRelayoutTest, APeekedOutWindowStaysAndTheOneTuckedMemberIsLaidOutAlone)
{
    start(2, {300, 400});
    NoteStack *stack = stackOfAll();
    // A member whose window is closed.
    stack->orderedNoteIDs.append(QUuid::createUuid());
    // Two members still have windows, which keeps the stack alive, but only note 0 is tucked, so
    // it takes the anchor as it is and the leg has a single move.
    stack->peekedOutIDs = {notes.at(1).id};
    const Rect peeked = noteWindowFrame(*desktop->window(notes.at(1).id));

    relayout(*stack, {200, 100, 300, 400});
    EXPECT_TRUE(controller().isLive(stack));
    EXPECT_EQ(laidOut(0), Rect(200, 100, 300, 400));
    ASSERT_EQ(animator->legs.size(), 1);
    EXPECT_EQ(animator->legs[0].moves.size(), 1);
    EXPECT_EQ(noteWindowFrame(*desktop->window(notes.at(1).id)), peeked);
}

TEST_F(MembershipRelayoutTest, AStackWithOneOpenMemberWindowDissolvesAndNothingFlies)
{
    start(1, {300, 400});
    NoteStack *stack = stackOfAll();
    // This id has no window, so the stack lists two members but only one is open, too few to stay
    // a stack.
    stack->orderedNoteIDs.append(QUuid::createUuid());
    relayout(*stack, {200, 100, 300, 400});
    EXPECT_TRUE(controller().stacks.isEmpty());
    EXPECT_TRUE(animator->legs.isEmpty());
}

TEST_F(MembershipRelayoutTest, ACompressedStackComesBackAsAPileAndItsMembersRedraw)
{
    start(2, {300, 400});
    NoteStack *stack = stackOfAll();
    controller().stackCompression().compressStack(*stack, false);
    ASSERT_TRUE(stack->isCompressed);
    // Read after compressing, so that a redraw caused by the compression itself is not counted as
    // the relayout's.
    const int before = desktop->viewModel(notes.at(0).id)->nwmStateRevision();

    relayout(*stack, {200, 100, 300, 400});
    EXPECT_FALSE(stack->isCompressed);
    EXPECT_FALSE(stack->compress.compressedRestore);
    EXPECT_FALSE(stack->compress.compressedFrames);
    EXPECT_GT(desktop->viewModel(notes.at(0).id)->nwmStateRevision(), before);
}

TEST_F(MembershipRelayoutTest, TitlesAreForcedOnceTheFlightHasLandedOnlyWhileTheStackLives)
{
    start(3, {300, 400});
    NoteStack *stack = stackOfAll();
    // Emptied first, so that a title found forced later was forced by the relayout and not by
    // building the stack.
    desktop->room<NoteChromeStates>().setForceTitleVisibleNoteIDs({});
    relayout(*stack, {200, 100, 300, 400});
    // The follow-up comes after 0.46 s and by 0.48 s, just past the 0.45 s flight. It runs on the
    // clock alone, as the fake flight is not landed here.
    scheduler.advanceSeconds(0.46);
    EXPECT_FALSE(desktop->room<NoteChromeStates>().isTitleForcedVisible(notes.at(0).id));
    scheduler.advanceSeconds(0.02);
    for (const NoteRecord &record : std::as_const(notes))
        EXPECT_TRUE(desktop->room<NoteChromeStates>().isTitleForcedVisible(record.id));

    relayout(*stack, {300, 100, 300, 400});
    // The second follow-up is still pending here. Note 0 was forced by the first one, so the last
    // check needs that force to be gone and the late follow-up not to bring it back.
    controller().stackLifecycle().dissolveStack(stack, false, false, false);
    scheduler.advanceSeconds(0.5);
    EXPECT_FALSE(desktop->room<NoteChromeStates>().isTitleForcedVisible(notes.at(0).id));
}
