/*
 * A pile of three open notes is compressed into a tight cascade, expanded again, refitted and
 * recalled, and each test compares three records that must agree: the controller's layout, the
 * frames of the real windows, and the frames kept in the stack's `compress` state. Compressing
 * fills `compressedRestore` with the layout from before and `compressedFrames` with the cascade,
 * and expanding reads the way back from these and clears both. The layout holds a move's target as
 * soon as the move starts, while windows in an animated move arrive only when the fake animator
 * lands them. Y grows upwards, so a frame's top edge is its `maxY()`.
 */
#include "FakeFrameAnimator.h"
#include "StacksFixture.h"
#include "model/stacks/RestoredPileGeometry.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/geometry/GeometryGuard.h"
#include "stacks/geometry/StackCompression.h"
#include "windows/window/NoteWindow.h"

#include <cmath>

// Compressing, expanding, refitting and recalling a stack on the real controller and window
// manager; instant forms set the windows at once, animated ones fly on a fake animator.
class CompressStackTest : public StacksFixture
{
protected:
    // Front first; the deepest member's top edge is at 800, its left edge at 120.
    NoteRecord a = note(QStringLiteral("a"), {100, 300, 300, 400});
    // The tops are at 700, 750 and 800 from front to back, and the sizes differ, so a wrong anchor
    // or a mixed-up size shows in the expected frames.
    NoteRecord b = note(QStringLiteral("b"), {110, 350, 280, 400});
    NoteRecord c = note(QStringLiteral("c"), {120, 420, 320, 380});
    // Open but left out of the stack, so that tests can join it later or build a second stack
    // around it.
    NoteRecord d = note(QStringLiteral("d"), {600, 200, 300, 400});
    FakeFrameAnimator *animator = nullptr;
    NoteStack *stack = nullptr;

    void SetUp() override
    {
        StacksFixture::SetUp();
        seedNotes({a, b, c, d});
        startStacks();
        animator = installFakeAnimator();
        stack = stackAt({{a.id, a.frame}, {b.id, b.frame}, {c.id, c.frame}});
    }

    // Where the controller says the note belongs; a note the layout doesn't hold gives a default
    // rectangle instead of failing.
    Rect laidOut(const NoteRecord &record) { return controller().layout().value(record.id); }
    Rect frameOf(const NoteRecord &record) { return desktop->window(record.id)->frame(); }
    // Rises when the note's view model is told to redraw, so a difference between two readings
    // counts redraws.
    int stateRevision(const NoteRecord &record)
    {
        return desktop->viewModel(record.id)->nwmStateRevision();
    }
};

TEST_F(CompressStackTest, CompressingThreeClosesThemUpBelowTheDeepestTopAtItsLeftEdge)
{
    // Copied first, because compressing replaces the layout and this copy is what
    // `compressedRestore` must equal.
    const QHash<QUuid, Rect> before = controller().layout();
    controller().stackCompression().compressStack(*stack, false);

    ASSERT_TRUE(stack->isCompressed);
    // Steps of 8 points down from the deepest top: c stays at 800, b goes to 792 and a to 784.
    // With its height of 400, a ends at (120, 384, 300, 400).
    const QList<std::pair<const NoteRecord *, double>> tops{{&a, 784}, {&b, 792}, {&c, 800}};
    for (const auto &[record, top] : tops) {
        EXPECT_EQ(laidOut(*record), Rect(120, top - record->frame.height(),
                                         record->frame.width(), record->frame.height()));
        EXPECT_EQ(frameOf(*record), laidOut(*record));
    }
    EXPECT_EQ(stack->compress.compressedRestore, before);
    EXPECT_EQ(stack->compress.compressedFrames, controller().layout());
    EXPECT_TRUE(animator->legs.isEmpty());
}

TEST_F(CompressStackTest, AnAnimatedCompressFliesAndOneWithASingleTuckedMemberChangesNothing)
{
    controller().stackCompression().compressStack(*stack, true);
    ASSERT_FALSE(animator->legs.isEmpty());
    // Nothing has landed yet, so this shows the layout taking the target when the flight starts.
    EXPECT_DOUBLE_EQ(laidOut(a).maxY(), 784);

    // With a peeked out, d is the only tucked member left, and one note makes no cascade.
    NoteStack *other = stackAt({{d.id, d.frame}, {a.id, a.frame}});
    other->peekedOutIDs = {a.id};
    controller().stackCompression().compressStack(*other, false);
    EXPECT_FALSE(other->isCompressed);
    EXPECT_EQ(frameOf(d), d.frame);
}

TEST_F(CompressStackTest, ACompressRefusedDuringAFlightRunsOnceTheFlightHasLanded)
{
    // Only c's left edge flies, from 120 to 150. Its top stays at 800, so the later compress still
    // puts a's top at 784.
    controller().frameFlights().flyFrames({{desktop->window(c.id), Rect(150, 420, 320, 380)}}, 0.5,
                                          std::nullopt, {}, 0);
    ASSERT_GT(stack->inFlightAnimations, 0);
    controller().stackCompression().compressStack(*stack, false);
    EXPECT_FALSE(stack->isCompressed);
    // The flight has to land before the due work runs; the refused compress then goes through
    // without a second call.
    animator->landNew();
    scheduler.runDue();
    EXPECT_TRUE(stack->isCompressed);
    EXPECT_DOUBLE_EQ(laidOut(a).maxY(), 784);
}

struct ExpandCase
{
    const char *name;
    // Points the compressed set travels to the right between compressing and expanding.
    double movedBy;
    // The set would leave the screen: it comes back to 28 points inside its right edge.
    bool pastTheEdge;
};

class CompressStackExpandTest : public CompressStackTest,
                                public ::testing::WithParamInterface<ExpandCase>
{
};

TEST_P(CompressStackExpandTest, ExpandingFollowsTheCompressedStacksMoveAndStaysOnScreen)
{
    const ExpandCase &e = GetParam();
    // Low enough to stand on the screen the windows are on.
    QHash<QUuid, Rect> before = controller().layout();
    // Windows and layout go down together, because the test compares them with each other
    // afterwards. The top of c, for instance, goes from 800 to 550.
    for (auto it = before.begin(); it != before.end(); ++it) {
        it.value() = it.value().offsetBy(0, -250);
        placeWindow(it.key(), it.value());
    }
    controller().setLayout(before);
    controller().stackCompression().compressStack(*stack, false);
    // The move is made after compressing, so the layout differs from `compressedFrames` by exactly
    // `movedBy`. Expanding has to carry that difference over to the restore frames.
    QHash<QUuid, Rect> moved = controller().layout();
    for (Rect &frame : moved)
        frame = frame.offsetBy(e.movedBy, 0);
    controller().setLayout(moved);

    controller().stackCompression().decompressStack(*stack, false);
    EXPECT_FALSE(stack->isCompressed);
    EXPECT_FALSE(stack->compress.compressedRestore);
    EXPECT_FALSE(stack->compress.compressedFrames);
    // Read from the window after expanding, so the limit is that of the screen the set ended on.
    const Rect screen = *FlightWindowFrames::visibleScreenFrame(*desktop->window(a.id));
    // The set spans 100 to 440 before it moves.
    const double shift = e.pastTheEdge ? screen.maxX() - 28 - 440 : e.movedBy;
    // One shift holds for all three, so the pile keeps its shape even when it is pulled back. With
    // a right edge at 1440, say, 3000 shrinks to 972 and the set's right side, from c at 120 +
    // 320, ends at 1412.
    for (const NoteRecord *record : {&a, &b, &c}) {
        EXPECT_EQ(laidOut(*record), before.value(record->id).offsetBy(shift, 0));
        EXPECT_EQ(frameOf(*record), laidOut(*record));
    }
}

// The names become test name suffixes, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Moves, CompressStackExpandTest,
                         ::testing::Values(ExpandCase{"NotMoved", 0, false},
                                           ExpandCase{"MovedRight", 100, false},
                                           ExpandCase{"MovedPastTheScreenEdge", 3000, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// The restore frames were taken for three members and know no place for d, so they can't be used
// as they stand; the four notes must come out as a regular pile instead.
TEST_F(CompressStackTest, ExpandingAfterANoteJoinedLaysThePileOutAfresh)
{
    controller().stackCompression().compressStack(*stack, false);
    stack->orderedNoteIDs.append(d.id);
    QHash<QUuid, Rect> layout = controller().layout();
    layout.insert(d.id, d.frame);
    controller().setLayout(layout);

    controller().stackCompression().decompressStack(*stack, false);
    EXPECT_FALSE(stack->isCompressed);
    QList<Rect> pile;
    for (const NoteRecord *record : {&a, &b, &c, &d})
        pile.append(laidOut(*record));
    EXPECT_TRUE(RestoredPileGeometry::isRegularPile(pile));
}

TEST_F(CompressStackTest, OnlyMembersWhoseTextChangedWhileCompressedRedraw)
{
    controller().stackCompression().compressStack(*stack, false);
    // Read after compressing, so that redraws from the compress itself don't count.
    const int unchanged = stateRevision(a);
    const int edited = stateRevision(b);
    // Changes b's content revision while the stack is compressed; expanding must notice the
    // difference for b alone.
    store->bumpContentRevision(b.id);

    controller().stackCompression().decompressStack(*stack, false);
    EXPECT_EQ(stateRevision(a), unchanged);
    EXPECT_EQ(stateRevision(b), edited + 1);
}

TEST_F(CompressStackTest, RefittingTheFrontGivesEveryMemberItsSizeAndHoldsTheGeometryBriefly)
{
    controller().stackCompression().compressStack(*stack, false);
    const double band = desktop->window(a.id)->currentTitleBandHeight.value_or(0);
    const Rect front = laidOut(a);
    // b is not the front member, so its resize must leave the cascade alone.
    controller().stackCompression().refitCompressedStack(b.id, *stack,
                                                         Rect(front.minX(), front.minY(), 150, 90));
    EXPECT_EQ(laidOut(a), front);

    // The asked size is below the minimum: the width rises from 150 to 220 and the height from 90
    // to 130 plus the title band. The top stays at 500 + 90 = 590 and the left edge rounds to 200.
    // With a band of 28, for example, a becomes (200, 432, 220, 158).
    controller().stackCompression().refitCompressedStack(a.id, *stack, Rect(200.4, 500, 150, 90));
    const double height = std::round(std::max(130.0, 130 + band));
    EXPECT_EQ(laidOut(a), Rect(200, 590 - height, 220, height));
    // Here the front is the anchor and the others step up from it by 8, whereas compressing steps
    // down from the deepest member.
    EXPECT_EQ(laidOut(b), laidOut(a).offsetBy(0, 8));
    EXPECT_EQ(laidOut(c), laidOut(a).offsetBy(0, 16));
    EXPECT_EQ(frameOf(c), laidOut(c));
    // The stored cascade must follow the refit, or a later expand would take the resize for a
    // move. In the restore frames b keeps its rise of 350 - 300 = 50 over the front.
    EXPECT_EQ(stack->compress.compressedFrames, controller().layout());
    // Restore frames follow the front's size and left edge, keeping their rises.
    EXPECT_EQ(stack->compress.compressedRestore->value(b.id),
              Rect(200, 590 - height + 50, 220, height));

    // The refit counts as a flight for a moment, and the guard turns other geometry changes away
    // until the count is back at zero.
    EXPECT_FALSE(
        controller().geometryGuard().runGeometryTransition(*stack, QStringLiteral("sort"), {}));
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(stack->inFlightAnimations, 0);
    EXPECT_TRUE(
        controller().geometryGuard().runGeometryTransition(*stack, QStringLiteral("sort"), {}));
}

TEST_F(CompressStackTest, RecallingBringsAPeekedMemberBackAndRelaysThePile)
{
    // The peek is written straight into the stack's state; b's window itself hasn't moved.
    stack->peekedOutIDs = {b.id};
    stack->peekedOutFrames.insert(b.id, Rect(1100, 300, 280, 400));
    controller().stackCompression().recallPeekedNotes(*stack);
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
    EXPECT_TRUE(stack->peekedOutFrames.isEmpty());
    ASSERT_EQ(animator->legs.size(), 1);
    EXPECT_DOUBLE_EQ(animator->legs[0].seconds, 0.26);
    // Gathered front first, the order of the pile, and without landing the leg: the relaid pile is
    // already in the layout.
    QList<Rect> pile;
    for (const NoteRecord *record : {&a, &b, &c})
        pile.append(laidOut(*record));
    EXPECT_TRUE(RestoredPileGeometry::isRegularPile(pile));
}
