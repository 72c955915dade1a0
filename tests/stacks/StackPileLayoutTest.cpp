/*
 * Checks the steps between the members of a pile when it is laid out again or its title bands are
 * refitted. Each test sets frames and a band for the front note, calls the layout or refit code,
 * and compares two results: the controller's layout, which says where members belong, and the legs
 * given to the fake animator, which say which windows were sent flying. The two can differ on
 * purpose, for example when a stack is collapsed or a window is already close enough. Stacks must
 * be started before the animator is put in, as SetUp does.
 */
#include "FakeFrameAnimator.h"
#include "StacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/geometry/MemberResizes.h"
#include "stacks/geometry/PileLayout.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "windows/window/NoteWindow.h"

#include <algorithm>

// Laying a pile out again and refitting its title bands, on the real controller and window
// manager over one 1440 x 900 screen whose visible frame is the whole screen; flights run on a
// fake animator.
class StackPileLayoutTest : public StacksFixture
{
protected:
    NoteRecord a = note(QStringLiteral("a"), {100, 100, 300, 400});
    NoteRecord b = note(QStringLiteral("b"), {100, 142, 300, 400});
    NoteRecord c = note(QStringLiteral("c"), {700, 100, 300, 400});
    FakeFrameAnimator *animator = nullptr;

    void SetUp() override
    {
        StacksFixture::SetUp();
        seedNotes({a, b, c});
        startStacks();
        animator = installFakeAnimator();
    }

    // The front's window reports this title band.
    void setBand(const NoteRecord &record, std::optional<double> band)
    {
        // An empty band stands for one not yet measured; the piles below then use a step of 42.5.
        desktop->window(record.id)->currentTitleBandHeight = band;
    }
    // A note without a layout entry gives a default rectangle, so a comparison fails instead of
    // reading a missing value.
    Rect laidOut(const NoteRecord &record) { return controller().layout().value(record.id); }
    Rect frameOf(const NoteRecord &record) { return desktop->window(record.id)->frame(); }
    // The windows of every leg flown so far.
    QList<const QWidget *> flownWindows() const
    {
        // A window appears once for each move, so it can be listed several times.
        QList<const QWidget *> flown;
        for (const FakeFrameAnimator::Leg &leg : animator->legs) {
            for (const FrameMove &move : leg.moves)
                flown.append(move.window);
        }
        return flown;
    }
    // Where the first leg takes the note's window; none when it does not fly.
    std::optional<Rect> flightTarget(const NoteRecord &record) const
    {
        // Later legs are ignored, as the first one shows where a flight starts out to.
        if (animator->legs.isEmpty())
            return std::nullopt;
        for (const FrameMove &move : animator->legs.constFirst().moves) {
            if (move.window == desktop->window(record.id))
                return move.to;
        }
        return std::nullopt;
    }
};

struct PileCase
{
    const char *name;
    Rect front;
    std::optional<double> band;
    // Where the front lands and how far the second member rises above it.
    Rect landed;
    // Also the expected distance between the two bottom edges, as both members have the same
    // height.
    double step;
};

class StackPileStepTest : public StackPileLayoutTest,
                          public ::testing::WithParamInterface<PileCase>
{
};

TEST_P(StackPileStepTest, ThePileStepsByItsBandWithinTheScreenMargins)
{
    const PileCase &p = GetParam();
    // The second member starts just 5 points above the front, while the smallest expected step is
    // 17, so it has to fly in every case.
    NoteStack *stack = stackAt({{a.id, p.front}, {b.id, p.front.offsetBy(0, 5)}});
    setBand(a, p.band);
    const double before = stack->hover.memberHoverSuppressedUntil;

    // The 0.22 seconds given here must reach the first leg unchanged.
    controller().pileLayout().relayoutPile(*stack, std::nullopt, 0.22, 0);
    EXPECT_EQ(laidOut(a), p.landed);
    EXPECT_EQ(laidOut(b), p.landed.offsetBy(0, p.step));
    ASSERT_FALSE(animator->legs.isEmpty());
    EXPECT_DOUBLE_EQ(animator->legs.constFirst().seconds, 0.22);
    EXPECT_EQ(flightTarget(b), laidOut(b));
    EXPECT_GT(stack->hover.memberHoverSuppressedUntil, before) << "hover waits for the flight";
}

// The 56 is two margins of 28, so the pile should fit between y 28 and 872. In NearTheTop, 872 -
// 42.5 - 400 puts the front at 429.5. In TallerThanTheMargins the free height is below zero, so
// the step is 17; the tops cannot fit either, as 28 + 850 + 17 = 895, and the bottom margin wins.
INSTANTIATE_TEST_SUITE_P(
    Piles, StackPileStepTest,
    ::testing::Values(
        // Free height 900 - 56 - 41.9 - 400 = 402.1: the whole band.
        PileCase{"FrontOf400", {100, 100, 300, 400}, std::nullopt, {100, 100, 300, 400}, 42.5},
        // Free height 2.1: the floor of 17.
        PileCase{"FrontOf800", {100, 40, 300, 800}, std::nullopt, {100, 40, 300, 800}, 17},
        PileCase{"BandOf12", {100, 100, 300, 400}, 12, {100, 100, 300, 400}, 20},
        // The second member's top would pass 872: the pile moves down.
        PileCase{"NearTheTop", {100, 480, 300, 400}, std::nullopt, {100, 429.5, 300, 400}, 42.5},
        // The front's bottom would fall below 28: the pile moves up past the top margin.
        PileCase{"TallerThanTheMargins", {100, 10, 300, 850}, std::nullopt, {100, 28, 300, 850},
                 17}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(StackPileLayoutTest, WithoutAFrameTheFrontStandsOneStepPerIndexBelowTheAnchor)
{
    NoteStack *stack = stackAt({{a.id, {100, 500, 300, 400}}, {b.id, {100, 300, 300, 400}}});
    QHash<QUuid, Rect> layout = controller().layout();
    // Removes the front from the layout while its window stays at y 500, which must not be used as
    // a substitute.
    layout.remove(a.id);
    controller().setLayout(layout);
    setBand(a, std::nullopt);

    controller().pileLayout().relayoutPile(*stack, std::nullopt, 0.26, 0);
    // The second member still has a frame at y 300 and serves as the anchor. The front lies one
    // index before it, so it goes one step of 42.5 lower, to 257.5.
    EXPECT_EQ(laidOut(a), Rect(100, 257.5, 300, 400));
    EXPECT_EQ(laidOut(b), Rect(100, 300, 300, 400));
}

TEST_F(StackPileLayoutTest, WindowsWithinHalfAPointStayUnlessTheFocusRecoils)
{
    // A step of 30 and frames a fifth of a point above the windows' whole pixels.
    NoteStack *stack = stackAt({{a.id, {100, 100, 300, 400}}, {b.id, {100, 130, 300, 400}}});
    // The layout now lies 0.2 points above the windows. That is under half a point, so relaying
    // the pile keeps the fractions in the layout and moves no window.
    controller().setLayout({{a.id, {100, 100.2, 300, 400}}, {b.id, {100, 130.2, 300, 400}}});
    setBand(a, 30);

    controller().pileLayout().relayoutPile(*stack, std::nullopt, 0.26, 0);
    EXPECT_DOUBLE_EQ(laidOut(b).minY(), 130.2);
    EXPECT_TRUE(animator->legs.isEmpty());

    // Naming b with a recoil of 1.5 makes its window fly although it is already in place; a stays
    // still.
    controller().pileLayout().relayoutPile(*stack, b.id, 0.26, 1.5);
    const QList<const QWidget *> flown = flownWindows();
    EXPECT_FALSE(flown.isEmpty());
    EXPECT_TRUE(std::ranges::all_of(
        flown, [&](const QWidget *window) { return window == desktop->window(b.id); }));
}

TEST_F(StackPileLayoutTest, PilesThatCannotShowAreOnlyLaidOut)
{
    NoteStack *stack = stackAt({{a.id, {100, 100, 300, 400}}, {b.id, {100, 110, 300, 400}}});
    setBand(a, std::nullopt);
    // With both members peeked out nobody is left in the pile, so even the tight step of 10 points
    // is kept.
    stack->peekedOutIDs = {a.id, b.id};
    controller().pileLayout().relayoutPile(*stack, std::nullopt, 0.26, 0);
    EXPECT_EQ(laidOut(b), Rect(100, 110, 300, 400)) << "every member peeked out: left alone";

    stack->peekedOutIDs.clear();
    stack->isCollapsed = true;
    // Lets earlier saves run out, so the pending save checked at the end comes from the relayout.
    scheduler.advanceSeconds(1);
    ASSERT_FALSE(controller().persistence.stackPersistWork.isPending());
    controller().pileLayout().relayoutPile(*stack, std::nullopt, 0.26, 0);
    // The layout takes the full step of 42.5 while the hidden window keeps its old frame at y 110.
    // The two are meant to differ while the stack is collapsed.
    EXPECT_EQ(laidOut(b), Rect(100, 142.5, 300, 400));
    EXPECT_EQ(frameOf(b), Rect(100, 110, 300, 400));
    EXPECT_TRUE(animator->legs.isEmpty());
    EXPECT_TRUE(controller().persistence.stackPersistWork.isPending()) << "the layout is saved";
    EXPECT_FALSE(desktop->window(a.id)->isVisible() || desktop->window(b.id)->isVisible())
        << "the members stay behind the bubble";
}

struct RefitCase
{
    const char *name;
    // How far the second member starts above the front, to be compared with the step of 42.5.
    double rise;
    bool relaid;
};

class StackTitleBandRefitTest : public StackPileLayoutTest,
                                public ::testing::WithParamInterface<RefitCase>
{
};

TEST_P(StackTitleBandRefitTest, APileTighterThanItsStepIsLaidOutAgain)
{
    const RefitCase &r = GetParam();
    const Rect front{100, 100, 300, 400};
    NoteStack *stack = stackAt({{a.id, front}, {b.id, front.offsetBy(0, r.rise)}});
    setBand(a, std::nullopt);

    controller().memberResizes().refitPileTitleBand(*stack);
    // A rise of 41.9 is 0.6 short and is widened to 42.5. At 42.0 the shortfall is exactly half a
    // point and is tolerated, and a looser pile at 80 is not pulled together.
    EXPECT_EQ(laidOut(b), front.offsetBy(0, r.relaid ? 42.5 : r.rise));
    EXPECT_EQ(animator->legs.size(), r.relaid ? 1 : 0);
    if (r.relaid) {
        EXPECT_DOUBLE_EQ(animator->legs.constFirst().seconds, 0.26);
    }
}

INSTANTIATE_TEST_SUITE_P(Rises, StackTitleBandRefitTest,
                         ::testing::Values(RefitCase{"ShortOfTheStep", 41.9, true},
                                           RefitCase{"WithinHalfAPoint", 42.0, false},
                                           RefitCase{"Looser", 80, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(StackPileLayoutTest, ASingleTuckedMemberIsNeverRefitted)
{
    NoteStack *stack = stackAt({{a.id, {100, 100, 300, 400}}, {b.id, {100, 101, 300, 400}}});
    // With a peeked out, b is alone in the pile and has no neighbour to step from, so its rise of
    // 1 point is left as it is.
    stack->peekedOutIDs = {a.id};
    controller().memberResizes().refitPileTitleBand(*stack);
    EXPECT_EQ(laidOut(b), Rect(100, 101, 300, 400));
    EXPECT_TRUE(animator->legs.isEmpty());
}

TEST_F(StackPileLayoutTest, ACompressedStackRefitsTheFramesItExpandsTo)
{
    NoteStack *stack = stackAt({{a.id, {100, 100, 300, 400}}, {b.id, {100, 110, 300, 400}},
                                {c.id, {100, 120, 300, 400}}});
    setBand(a, std::nullopt);
    controller().stackCompression().compressStack(*stack, false);
    // A copy of the compressed layout, which the refit must leave untouched.
    const QHash<QUuid, Rect> compressed = controller().layout();
    // Forgets any leg from compressing, so an empty list below speaks for the refit alone.
    animator->legs.clear();

    controller().memberResizes().refitPileTitleBand(*stack);
    // While compressed, the refit works on the frames kept for expanding: b goes to 100 + 42.5 and
    // c to 100 + 85. Refitting the visible layout instead would pull the compressed pile apart.
    EXPECT_EQ(stack->compress.compressedRestore,
              (QHash<QUuid, Rect>{{a.id, {100, 100, 300, 400}},
                                  {b.id, {100, 142.5, 300, 400}},
                                  {c.id, {100, 185, 300, 400}}}));
    EXPECT_EQ(controller().layout(), compressed);
    EXPECT_TRUE(animator->legs.isEmpty());

    controller().stackCompression().decompressStack(*stack, false);
    EXPECT_EQ(laidOut(c), Rect(100, 185, 300, 400)) << "expanding uses the refitted frames";
}
