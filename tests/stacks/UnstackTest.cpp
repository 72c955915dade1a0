/*
 * Follows a stack from the unstack command to loose notes: where the members fly, when they lose
 * their stacked look, and what happens when the stack is flying, collapsed or has a single open
 * note. start() opens the notes and then installs the fake animator, so a pile must be made after
 * it. The unstack's targets can be read from the recorded legs before anything lands, through
 * flownTo(). Landing moves the windows, while the change of look waits for the manual clock, so
 * tests step the two separately.
 */
#include "FakeFrameAnimator.h"
#include "StacksFixture.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/arrange/ArrangeCommands.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/geometry/GeometryGuard.h"
#include "stacks/settings/StackWindowSettings.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/chrome/NoteResizeCornerOverlay.h"
#include "windows/window/NoteRootView.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowNote.h"
#include "windows/window/reach/NoteWindowPresence.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtCore/QPointer>
#include <QtWidgets/QMenu>

// Unstacking through the real controller and window manager on one 1440 x 900 screen; the
// flights go to a fake animator the test lands, the finish to the manual clock.
class UnstackTest : public StacksFixture
{
protected:
    // A, B and C stand as a pile does, 30 apart with the back one highest: bottoms at 440, 470 and
    // 500, y growing upwards. D stands clear of them as a loose note.
    NoteRecord a = note(QStringLiteral("a"), {100, 440, 300, 300});
    NoteRecord b = note(QStringLiteral("b"), {100, 470, 300, 300});
    NoteRecord c = note(QStringLiteral("c"), {100, 500, 300, 300});
    NoteRecord d = note(QStringLiteral("d"), {900, 100, 300, 300});
    FakeFrameAnimator *animator = nullptr;

    void start(QList<NoteRecord> records = {})
    {
        if (records.isEmpty())
            records = {a, b, c, d};
        seedNotes(records);
        startStacks();
        qsizetype open = 0;
        // A closed note gets no window, so waiting for every record would never succeed; with one
        // open and one closed note the loop waits for one window.
        for (const NoteRecord &record : std::as_const(records))
            open += record.isOpen ? 1 : 0;
        for (int turn = 0; turn < 50 && desktop->openWindowIDs().size() < open; ++turn)
            scheduler.advanceSeconds(0.1);
        ASSERT_EQ(desktop->openWindowIDs().size(), open);
        // Installed after the launch, so the legs hold nothing from opening the windows.
        animator = installFakeAnimator();
    }

    NoteWindow &window(const NoteRecord &record) { return *desktop->window(record.id); }

    // Front A, then B, back C, each resting at `frames`, their pre-stack sizes the same.
    NoteStack *pileOfThree(const QList<Rect> &frames)
    {
        const QList<std::pair<QUuid, Rect>> piled{
            {a.id, frames.at(0)}, {b.id, frames.at(1)}, {c.id, frames.at(2)}};
        NoteStack *stack = stackAt(piled);
        // With the size before stacking equal to the size in the pile, an unstack changes
        // positions only and the expected targets are plain offsets.
        for (const auto &[id, frame] : piled)
            stack->preStackFrames.insert(id, frame);
        return stack;
    }

    // Where the unstack's flight sends each window.
    QHash<QUuid, Rect> flownTo()
    {
        // Keyed by note, so a later leg for the same window replaces an earlier one; moves of
        // windows that are not note windows are left out. These are destinations, which the
        // windows reach only once the leg is landed.
        QHash<QUuid, Rect> targets;
        for (const FakeFrameAnimator::Leg &leg : std::as_const(animator->legs)) {
            for (const FrameMove &move : leg.moves) {
                if (const auto *noteWindow = asNoteWindow(move.window.data()))
                    targets.insert(*noteWindowNoteID(*noteWindow), move.to);
            }
        }
        return targets;
    }
};

struct CascadeCase
{
    const char *name;
    // The back member's resting frame, from which the test derives the other two, 30 and 60 lower.
    Rect back;
    // Each member's step from its own pile place.
    double dx;
    double dy;
};

class UnstackCascadeTest : public UnstackTest, public ::testing::WithParamInterface<CascadeCase>
{};

TEST_P(UnstackCascadeTest, TheBackMemberStaysAndTheOthersStepTowardsTheMiddle)
{
    const CascadeCase &cascade = GetParam();
    start();
    const Rect cFrame = cascade.back;
    const Rect bFrame = cFrame.offsetBy(0, -30);
    const Rect aFrame = cFrame.offsetBy(0, -60);
    const QPointer<NoteStack> stack = pileOfThree({aFrame, bFrame, cFrame});
    // Copied out before the unstack, after which the stack may be gone; the QPointer turns null if
    // it is destroyed.
    const QUuid stackID = stack->id;
    controller().arrangeCommands().unstackNoteStack(b.id);

    // The stack ends at once; its notes fly.
    EXPECT_FALSE(controller().isLive(stack));
    EXPECT_FALSE(controller().stackHolding(a.id));
    EXPECT_FALSE(controller().savedStacks.entryWithID(stackID));
    // C is where it goes already.
    EXPECT_EQ(noteWindowFrame(window(c)), cFrame);
    // The front note steps once and the next one twice. In the upper-left case A goes from (100,
    // 440) to (136, 404) and B from (100, 470) to (172, 398).
    EXPECT_EQ(flownTo(),
              (QHash<QUuid, Rect>{{a.id, aFrame.offsetBy(cascade.dx, cascade.dy)},
                                  {b.id, bFrame.offsetBy(2 * cascade.dx, 2 * cascade.dy)}}));
    ASSERT_EQ(animator->legs.size(), 1);
    EXPECT_EQ(animator->legs.first().seconds, 0.48);
    animator->landNew();
    EXPECT_EQ(noteWindowFrame(window(b)), bFrame.offsetBy(2 * cascade.dx, 2 * cascade.dy));
}

// The screen's middle is (720, 450). The first back frame has its centre at (250, 650), left of it
// and above, so the step is +36, -36; the second has it at (1150, 300), right of it and below, so
// the signs turn round.
INSTANTIATE_TEST_SUITE_P(
    Quarters, UnstackCascadeTest,
    ::testing::Values(CascadeCase{"UpperLeftRunsRightAndDown", {100, 500, 300, 300}, 36, -36},
                      CascadeCase{"LowerRightRunsLeftAndUp", {1000, 150, 300, 300}, -36, 36}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(UnstackTest, MembersLeaveAtTheirPeekSizeElseTheirPreStackSizeClampedOntoTheScreen)
{
    start();
    NoteStack *stack = stackAt(
        {{a.id, {100, 440, 300, 300}}, {b.id, {100, 470, 300, 300}}, {c.id, {100, 500, 300, 300}}});
    // A has both sizes, and the peek size must win: it leaves at 250 x 200, not 400 x 400. Its
    // bottom-left corner takes the step, from (100, 440) to (136, 404).
    stack->peekSizes.insert(a.id, {250, 200});
    stack->preStackFrames.insert(a.id, {700, 100, 400, 400});
    // B, with no peek size, leaves at its size from before; too wide to step right, it stops
    // at the screen's right edge.
    stack->peekSizes.remove(b.id);
    // Two steps would put B's left edge at 172, but a width of 1400 on a 1440 screen leaves room
    // up to 40 only. Its y is not held back: 470 - 72 = 398. The origin stored here plays no part
    // in the target.
    stack->preStackFrames.insert(b.id, {0, 0, 1400, 260});
    controller().arrangeCommands().unstack(*stack);

    // C, already at its place and size, does not fly.
    EXPECT_EQ(flownTo(),
              (QHash<QUuid, Rect>{{a.id, {136, 404, 250, 200}}, {b.id, {40, 398, 1400, 260}}}));
}

TEST_F(UnstackTest, TheNotesKeepTheirStackedLookUntilTheyHaveLanded)
{
    start();
    NoteStack *stack = pileOfThree({a.frame, b.frame, c.frame});
    // D is in no stack yet, so its level is the one the members must come back to.
    const std::optional<int> looseLevel = windowLevel(d.id);
    controller().stackWindowSettings().setMembersFloatOnTop(stack, true);
    const std::optional<int> memberLevel = windowLevel(a.id);
    // The level checks below can tell a member from a loose note only if the two differ.
    ASSERT_NE(memberLevel, looseLevel);
    controller().memberChrome().forceTitlesVisible({a.id, b.id, c.id});
    controller().arrangeCommands().unstack(*stack);
    // D joins B in a new stack while the notes fly: B keeps a member's look.
    stackAt({{b.id, b.frame}, {d.id, d.frame}});
    controller().memberChrome().forceTitlesVisible({b.id});

    animator->landNew();
    // The windows have landed, yet the look stays: it changes between 0.45 s and 0.51 s on the
    // manual clock, around the flight's 0.48 s.
    scheduler.advanceSeconds(0.45);
    EXPECT_TRUE(desktop->room<NoteChromeStates>().isTitleForcedVisible(a.id));
    EXPECT_EQ(windowLevel(a.id), memberLevel);
    EXPECT_TRUE(controller().memberChrome().deferredStackChromeBumpIDs.contains(c.id));

    scheduler.advanceSeconds(0.06);
    EXPECT_FALSE(desktop->room<NoteChromeStates>().isTitleForcedVisible(a.id));
    EXPECT_FALSE(desktop->room<NoteChromeStates>().isTitleForcedVisible(c.id));
    EXPECT_EQ(windowLevel(a.id), looseLevel);
    // B belongs to the new stack by now, so the finish of the old unstack must pass it over.
    EXPECT_TRUE(desktop->room<NoteChromeStates>().isTitleForcedVisible(b.id));
    EXPECT_TRUE(controller().memberChrome().deferredStackChromeBumpIDs.isEmpty());
}

TEST_F(UnstackTest, AStackWithOneOpenMemberFliesNothingAndLooksLooseAtOnce)
{
    NoteRecord closed = note(QStringLiteral("closed"), {500, 500, 300, 300}, false);
    start({a, closed});
    NoteStack *stack = registeredStack({a.id, closed.id});
    // Only A gets a place in the layout, as the closed member has no window to rest anywhere.
    controller().setLayout({{a.id, a.frame}});
    controller().memberChrome().forceTitlesVisible({a.id});
    controller().arrangeCommands().unstack(*stack);

    EXPECT_FALSE(controller().stackHolding(a.id));
    EXPECT_TRUE(animator->legs.isEmpty());
    EXPECT_FALSE(desktop->room<NoteChromeStates>().isTitleForcedVisible(a.id));
    EXPECT_TRUE(controller().memberChrome().deferredStackChromeBumpIDs.isEmpty());
    EXPECT_EQ(noteWindowFrame(window(a)), a.frame);
}

TEST_F(UnstackTest, AStackInFlightUnstacksOnceItIsFree)
{
    start();
    const QPointer<NoteStack> stack = pileOfThree({a.frame, b.frame, c.frame});
    // Stands in for a running flight: the unstack is noted on the stack as pending, and the stack
    // stays live.
    stack->inFlightAnimations = 1;
    controller().arrangeCommands().unstack(*stack);

    ASSERT_TRUE(controller().isLive(stack));
    EXPECT_EQ(stack->pendingGeometryTransitionEvent, QStringLiteral("unstack"));
    EXPECT_TRUE(animator->legs.isEmpty());
    stack->inFlightAnimations = 0;
    // Setting the count back to zero starts nothing by itself; the pending unstack is taken up by
    // this call and the scheduler's due work.
    controller().geometryGuard().drainPendingGeometryTransition(*stack);
    scheduler.runDue();
    EXPECT_FALSE(controller().isLive(stack));
    EXPECT_EQ(flownTo().keys().size(), 2);
}

TEST_F(UnstackTest, ACollapsedStackIsExpandedFirst)
{
    start();
    const QPointer<NoteStack> stack = pileOfThree({a.frame, b.frame, c.frame});
    controller().stackCollapsing().collapseStack(*stack, false);
    ASSERT_TRUE(stack->isCollapsed);
    ASSERT_FALSE(isNoteWindowVisible(window(a)));
    controller().arrangeCommands().unstackNoteStack(a.id);
    // Lands what flew first, lets the clock run on and lands again, since expanding the stack and
    // unstacking it come one after the other.
    animator->landNew();
    scheduler.advanceSeconds(0.5);
    animator->landNew();

    EXPECT_FALSE(controller().isLive(stack));
    EXPECT_TRUE(isNoteWindowVisible(window(a)));
    EXPECT_TRUE(isNoteWindowVisible(window(c)));
}

TEST_F(UnstackTest, TheResizeCornerOffersUnstackNotesForAStackedNote)
{
    start();
    const QPointer<NoteStack> stack = pileOfThree({a.frame, b.frame, c.frame});
    const std::unique_ptr<QMenu> menu(
        asWidget(&window(a))->findChild<NoteRootView *>()->resizeCorner()->makeArrangementMenu());
    // value(0) gives null for an empty menu, which the next line catches, where at(0) would be out
    // of range.
    QAction *unstack = menu->actions().value(0);
    ASSERT_TRUE(unstack);
    EXPECT_EQ(unstack->text(), QStringLiteral("Unstack Notes"));
    ASSERT_TRUE(unstack->isEnabled());
    unstack->trigger();
    EXPECT_FALSE(controller().isLive(stack));
    // A and B fly; C, the back member, is already where it goes.
    EXPECT_EQ(flownTo().keys().size(), 2);
}
