/*
 * Checks the state that a stack gives its notes: revisions bumped by layout changes, the chip and
 * sliding flags, the lift of a hovered member, and title taps that wait out a double click. The
 * tests call the controller's parts directly and read the results from the chrome states, the view
 * models or the parts' own fields. Time and pointer position come from the scheduler and the
 * screens of the fixture, so taps are timed by advancing a clock rather than by waiting.
 */
#include "StacksFixture.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/press/StackTitleTaps.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/window/NoteWindow.h"

class StackMemberChromeTest : public StacksFixture
{
protected:
    int stateRevision(const QUuid &noteID)
    {
        const NoteViewModel *model = desktop->viewModel(noteID);
        // -1 sets a note without a view model apart from one whose revision is still 0.
        return model ? model->nwmStateRevision() : -1;
    }

    NoteRecord front = note(QStringLiteral("front"), {100, 100, 300, 400});
    NoteRecord behind = note(QStringLiteral("behind"), {100, 110, 300, 400});
};

TEST_F(StackMemberChromeTest, SignaturesChangeOnlyForNotesEnteringOrLeavingTheLayout)
{
    seedNotes({front, behind});
    startStacks();
    const QHash<QUuid, Rect> layout = {{front.id, front.frame}, {behind.id, behind.frame}};
    // A deferred note entering the layout gets its signature cached but no bump: behind stays at
    // revision 0 while front goes to 1.
    controller().memberChrome().deferredStackChromeBumpIDs = {behind.id};

    controller().setLayout(layout);
    EXPECT_EQ(stateRevision(front.id), 1);
    EXPECT_EQ(stateRevision(behind.id), 0);
    EXPECT_EQ(controller().memberChrome().chromeSigCache.value(behind.id),
              MemberChrome::ChromeSig{true});

    controller().setLayout(layout);
    // Front moves from x 100 to 120 here. The signature does not depend on the frame, so neither
    // this nor the repeated layout before it raises the revision.
    controller().setLayout({{front.id, {120, 100, 300, 400}}, {behind.id, behind.frame}});
    EXPECT_EQ(stateRevision(front.id), 1);

    // Leaving counts as a change too: front goes from 1 to 2, and its cached signature is dropped
    // with it.
    controller().setLayout({{behind.id, behind.frame}});
    EXPECT_EQ(stateRevision(front.id), 2);
    EXPECT_FALSE(controller().memberChrome().chromeSigCache.contains(front.id));
}

TEST_F(StackMemberChromeTest, OneNoteAtATimeHidesItsChip)
{
    startStacks();
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    controller().memberChrome().setChipSuppressedNoteID(a);
    // A single note holds the suppression, so giving it to b must also release a.
    controller().memberChrome().setChipSuppressedNoteID(b);
    EXPECT_FALSE(desktop->room<NoteChromeStates>().chromeState(a)->chipSuppressed());
    EXPECT_TRUE(desktop->room<NoteChromeStates>().chromeState(b)->chipSuppressed());
    int changes = 0;
    // Connected after b was suppressed, so the count covers just the repeated call below, which
    // must publish nothing.
    QObject::connect(desktop->room<NoteChromeStates>().chromeState(b), &NoteChromeState::changed,
                     [&changes] { ++changes; });
    controller().memberChrome().setChipSuppressedNoteID(b);
    EXPECT_EQ(changes, 0);
    controller().memberChrome().setChipSuppressedNoteID(std::nullopt);
    EXPECT_FALSE(desktop->room<NoteChromeStates>().chromeState(b)->chipSuppressed());
}

TEST_F(StackMemberChromeTest, SlidingPeekFlagsFollowTheSlidingSet)
{
    startStacks();
    const QUuid a = QUuid::createUuid();
    // One call has to keep two places in step: the set of sliding notes and the flag in the note's
    // own chrome state.
    controller().memberChrome().setNoteChromeFlag(true, a);
    EXPECT_TRUE(controller().memberChrome().slidingPeekIDs.contains(a));
    EXPECT_TRUE(desktop->room<NoteChromeStates>().chromeState(a)->isSlidingPeek());
    controller().memberChrome().setNoteChromeFlag(false, a);
    EXPECT_FALSE(controller().memberChrome().slidingPeekIDs.contains(a));
    EXPECT_FALSE(desktop->room<NoteChromeStates>().chromeState(a)->isSlidingPeek());
    // Each call hands out the note's next number, starting at 1, so a caller can tell its own
    // cover from a later one.
    EXPECT_EQ(controller().memberChrome().nextContentCoverGeneration(a), 1);
    EXPECT_EQ(controller().memberChrome().nextContentCoverGeneration(a), 2);
}

TEST_F(StackMemberChromeTest, TheHoveredMemberLiftsUntilItsTitleBandShows)
{
    NoteRecord farBehind = note(QStringLiteral("far"), {100, 150, 300, 400});
    seedNotes({front, behind, farBehind});
    startStacks();
    NoteStack *stack = registeredStack({front.id, behind.id, farBehind.id});
    // The tops are 100, 110 and 150, so behind stands 10 points above front and farBehind 40 above
    // behind. These gaps, set against the title band height, decide the lift.
    controller().setLayout(
        {{front.id, front.frame}, {behind.id, behind.frame}, {farBehind.id, farBehind.frame}});
    ASSERT_TRUE(desktop->window(behind.id));
    desktop->window(behind.id)->currentTitleBandHeight = 40;
    desktop->window(farBehind.id)->currentTitleBandHeight = 40;

    // With no member hovered the amount is the plain 6. Hovering the front gives the same, as no
    // member lies in front of it.
    EXPECT_EQ(controller().memberChrome().memberHoverLiftAmount(*stack), 6);
    controller().hover.hoveredMemberID = front.id;
    EXPECT_EQ(controller().memberChrome().memberHoverLiftAmount(*stack), 6);
    // Its top stands 10 points above the member in front of it.
    controller().hover.hoveredMemberID = behind.id;
    // Of the 40 point band, 40 - 10 = 30 points are still covered; the expected 32 is those 30 and
    // 2 more.
    EXPECT_EQ(controller().memberChrome().memberHoverLiftAmount(*stack), 32);
    // 40 or 50 points above the one in front: the band already shows.
    controller().hover.hoveredMemberID = farBehind.id;
    // 40 is the boundary: a gap equal to the band height already counts as showing it, so the lift
    // falls back to 6.
    for (const double above : {40.0, 50.0}) {
        QHash<QUuid, Rect> layout = controller().layout();
        layout.insert(farBehind.id, behind.frame.offsetBy(0, above));
        controller().setLayout(layout);
        EXPECT_EQ(controller().memberChrome().memberHoverLiftAmount(*stack), 6) << above;
    }
    // Without a recorded height a built-in one takes over. With the same 10 point gap the lift is
    // 34.5, which is 2.5 more than for a band of 40.
    desktop->window(behind.id)->currentTitleBandHeight.reset();
    controller().hover.hoveredMemberID = behind.id;
    EXPECT_EQ(controller().memberChrome().memberHoverLiftAmount(*stack), 34.5);
    stack->isCompressed = true;
    // Compression overrides the hover: behind is still the hovered member, yet the amount is 7.
    EXPECT_EQ(controller().memberChrome().memberHoverLiftAmount(*stack), 7);
}

TEST_F(StackMemberChromeTest, ATapSoonAfterAnotherAtTheSameSpotContinuesItsClickSequence)
{
    startStacks();
    // Fixes the interval at half a second, so the result does not hang on the desktop's own
    // setting.
    controller().stackTitleTaps().doubleClickInterval = [] {
        return 0.5;
    };
    scheduler.advanceSeconds(10);
    screens.pointer = {200, 200};
    EXPECT_TRUE(controller().stackTitleTaps().isFreshStackTap());
    scheduler.advanceSeconds(0.2);
    // Asking also records the tap, so each call is judged against the one before it. Here that was
    // 0.2 seconds ago at the same spot, which is within the 0.5.
    EXPECT_FALSE(controller().stackTitleTaps().isFreshStackTap());

    scheduler.advanceSeconds(1);
    EXPECT_TRUE(controller().stackTitleTaps().isFreshStackTap());
    scheduler.advanceSeconds(0.2);
    // Soon enough at 0.2 seconds, but 9 points away from the last tap, so a new sequence starts.
    screens.pointer = {209, 200};
    EXPECT_TRUE(controller().stackTitleTaps().isFreshStackTap());
}

TEST_F(StackMemberChromeTest, ACancelledTitleTapNeverRuns)
{
    startStacks();
    controller().stackTitleTaps().doubleClickInterval = [] {
        return 0.5;
    };
    const QUuid a = QUuid::createUuid();
    int taps = 0;
    controller().stackTitleTaps().deferStackTitleTap(a, [&taps] { ++taps; });
    // 0.6 seconds outlasts the 0.5 second wait, so the tap runs once and the pending note is
    // cleared.
    scheduler.advanceSeconds(0.6);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(controller().stackTitleTaps().pendingStackTitleTapNoteID);

    controller().stackTitleTaps().deferStackTitleTap(a, [&taps] { ++taps; });
    // Read before the cancel, so that the late run below carries the number of the cancelled tap.
    // It must be turned away, which leaves the count at 1.
    const quint64 generation = controller().stackTitleTaps().pendingStackTitleTapGeneration;
    controller().stackTitleTaps().cancelPendingStackTitleTap();
    scheduler.advanceSeconds(0.6);
    // As if its work had already been dequeued when it was cancelled.
    StackTitleTaps::runPendingStackTitleTap(&controller().stackTitleTaps(), generation, a,
                                            [&taps] { ++taps; });
    EXPECT_EQ(taps, 1);
}
