/*
 * Checks bringStackToScreen, which moves an expanded stack to another display by folding it up,
 * unfolding it there and then running a continuation. A false return means that no move was
 * started and the continuation stays unused; true means that it is pending, and it is dropped if
 * the stack changes meanwhile. The helpers lay a pile on the left display and drive the simulated
 * scheduler, on which the timing rests. Expected waits count from the moment isCollapsed turns
 * false again, so waiting for that makes sense only once a collapse has begun.
 */
#include "StacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/StackLifecycle.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "windows/window/reach/NoteWindowFrame.h"

#include <algorithm>

// Two displays side by side; the notes open on the left one.
class StackDisplayMoveTest : public StacksFixture
{
protected:
    const ScreenInfo left{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 875), QStringLiteral("DP-1")};
    const ScreenInfo right{Rect(1440, 0, 1440, 900), Rect(1440, 0, 1440, 875),
                           QStringLiteral("DP-2")};

    NoteStack *startWithStack(int members)
    {
        screens = ScreenLayout{{left, right}, 0, Point(10, 10)};
        QList<NoteRecord> notes;
        QList<std::pair<QUuid, Rect>> pile;
        for (int i = 0; i < members; ++i) {
            // Each note sits 10 points further along y than the one before: member 0 at 100,
            // member 1 at 110. Even with twelve members the last frame ends at 610, well inside
            // the left display.
            notes.append(note(QStringLiteral("note %1").arg(i), {100, 100.0 + 10 * i, 300, 400}));
            pile.append({notes.last().id, notes.last().frame});
        }
        seedNotes(notes);
        startStacks();
        return stackAt(pile);
    }

    // Runs the clock until the stack has unfolded again; false when it does not within a second.
    bool waitUntilExpanded(const NoteStack &stack)
    {
        // Millisecond steps stop the clock within about 1 ms of the unfolding, which the 20 ms
        // margins of the wait test depend on. A stack that is already expanded returns true at
        // once without moving the clock.
        for (int step = 0; step < 1000 && stack.isCollapsed; ++step)
            scheduler.advanceSeconds(0.001);
        return !stack.isCollapsed;
    }
};

TEST_F(StackDisplayMoveTest, NoMoveWhereNoneIsNeeded)
{
    NoteStack *stack = startWithStack(2);
    int continued = 0;
    const auto count = [&] {
        ++continued;
    };
    ScreenInfo leftAgain = left;
    // Only the visible area differs, 900 points high instead of 875, so comparing whole ScreenInfo
    // values would take this for another display.
    leftAgain.visibleFrame = left.frame;
    EXPECT_FALSE(controller().stackMonitoring().bringStackToScreen(*stack, left, count))
        << "already there";
    EXPECT_FALSE(controller().stackMonitoring().bringStackToScreen(*stack, leftAgain, count))
        << "the same display by its number";
    stack->isCollapsed = true;
    EXPECT_FALSE(controller().stackMonitoring().bringStackToScreen(*stack, right, count))
        << "collapsed";
    stack->isCollapsed = false;
    AppPreferences preferences = store->preferences();
    preferences.springEnabled = false;
    store->setPreferences(preferences);
    EXPECT_FALSE(controller().stackMonitoring().bringStackToScreen(*stack, right, count))
        << "no bubble to fold into: the caller goes on";
    controller().setLayout({});
    EXPECT_FALSE(controller().stackMonitoring().bringStackToScreen(*stack, right, count))
        << "no frames";
    // Two seconds give a wrongly scheduled continuation time to show itself; the false returns
    // alone would not reveal one.
    scheduler.advanceSeconds(2);
    EXPECT_EQ(continued, 0);
    EXPECT_FALSE(stack->isCollapsed);
}

// Members, and how long after the expansion the continuation runs.
class StackDisplayMoveWaitTest : public StackDisplayMoveTest,
                                 public ::testing::WithParamInterface<std::pair<int, double>>
{};

TEST_P(StackDisplayMoveWaitTest, TheContinuationRunsOnceTheExpandedMembersHaveLanded)
{
    const auto [members, wait] = GetParam();
    NoteStack *stack = startWithStack(members);
    int continued = 0;
    ASSERT_TRUE(
        controller().stackMonitoring().bringStackToScreen(*stack, right, [&] { ++continued; }));
    EXPECT_TRUE(stack->isCollapsed) << "the collapse started";
    // The members fade out one after the other, 0.18 s each, before the stack unfolds.
    scheduler.advanceSeconds(0.35);
    EXPECT_TRUE(stack->isCollapsed) << "folded into its bubble first";
    ASSERT_TRUE(waitUntilExpanded(*stack));
    // The two advances bracket the expected moment: for two members nothing has run 0.32 s after
    // the unfolding, and exactly one call has by 0.36 s.
    scheduler.advanceSeconds(wait - 0.02);
    EXPECT_EQ(continued, 0);
    scheduler.advanceSeconds(0.04);
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(std::ranges::all_of(stack->orderedNoteIDs, [&](const QUuid &id) {
        return noteWindowFrame(*desktop->window(id)).minX() >= right.frame.minX();
    })) << "on the target screen";
}

// The wait grows by 0.04 s a member from 0.34 s at two: five give 0.46 and nine give 0.62. Twelve
// expect 0.62 as well, so the growth has stopped by then.
INSTANTIATE_TEST_SUITE_P(Members, StackDisplayMoveWaitTest,
                         ::testing::Values(std::pair{2, 0.34}, std::pair{5, 0.46},
                                           std::pair{9, 0.62}, std::pair{12, 0.62}));

TEST_F(StackDisplayMoveTest, AStackThatChangedMeanwhileDropsTheMove)
{
    NoteStack *stack = startWithStack(2);
    int continued = 0;
    ASSERT_TRUE(
        controller().stackMonitoring().bringStackToScreen(*stack, right, [&] { ++continued; }));
    // The collapse has begun but the stack has not unfolded yet, so the dissolve hits the first
    // half of the move.
    controller().stackLifecycle().dissolveStack(stack, false, false, false);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(continued, 0) << "dissolved while collapsing";

    NoteStack *other = stackAt({{windowNoteIDs().at(0), {100, 100, 300, 400}},
                                {windowNoteIDs().at(1), {100, 110, 300, 400}}});
    ASSERT_TRUE(
        controller().stackMonitoring().bringStackToScreen(*other, right, [&] { ++continued; }));
    ASSERT_TRUE(waitUntilExpanded(*other));
    // This hits the second half: the stack has unfolded, but the 0.34 s wait for a pair is still
    // running. The following second outlasts it.
    controller().stackBubbles().collapseStack(*other, false);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(continued, 0) << "collapsed again while the continuation waited";
}
