/*
 * Checks what happens to a stack when displays are unplugged, come back or are rearranged. Each
 * test builds a pile of three on the right display and feeds new screen lists through
 * changeScreens, then compares the real window frames with the controller's layout and the
 * remembered homes. A stack that loses its display is moved over and its old frames are kept under
 * its id, to be used when the display returns. A stack that is busy is retried every 0.35 s, up to
 * twenty times, so those tests also depend on the simulated clock.
 */
#include "LogCapture.h"
#include "StacksFixture.h"
#include "platform/desktop/DisplayNumber.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/displays/StackDisplays.h"
#include "windows/window/reach/NoteWindowFrame.h"

namespace {

// Two displays side by side, each with a 25-point panel along its top.
ScreenInfo monitor(const QString &name, double x, double y)
{
    return {Rect(x, y, 1440, 900), Rect(x, y, 1440, 875), name};
}
const ScreenInfo leftMonitor = monitor(QStringLiteral("L"), 0, 0);
const ScreenInfo rightMonitor = monitor(QStringLiteral("R"), 1440, 0);

// A pile of three on the right display, front first.
const QList<Rect> pileOnRight = {
    {1600, 300, 300, 400}, {1600, 320, 300, 400}, {1600, 340, 300, 400}};

} // namespace

class StackDisplayRelocationTest : public StacksFixture
{
protected:
    void SetUp() override
    {
        StacksFixture::SetUp();
        screens = ScreenLayout{{leftMonitor, rightMonitor}, 0, Point(10, 10)};
    }

    // The pile reuses the frames of the seeded records, so windows and stack start out in the same
    // place. The order of the frames becomes the member order that the tests index into.
    NoteStack *startWithPile(const QList<Rect> &frames)
    {
        QList<NoteRecord> notes;
        for (qsizetype i = 0; i < frames.size(); ++i)
            notes.append(note(QStringLiteral("note %1").arg(i), frames.at(i)));
        seedNotes(notes);
        startStacks();
        QList<std::pair<QUuid, Rect>> pile;
        for (const NoteRecord &record : std::as_const(notes))
            pile.append({record.id, record.frame});
        return stackAt(pile);
    }
    Rect windowFrame(const QUuid &noteID) const
    {
        return noteWindowFrame(*desktop->window(noteID));
    }
    // Frames come in member order, so two results can be compared whole as long as the membership
    // is unchanged. Each member must have a window, since windowFrame dereferences it.
    QList<Rect> windowFrames(const NoteStack &stack) const
    {
        QList<Rect> frames;
        for (const QUuid &member : stack.orderedNoteIDs)
            frames.append(windowFrame(member));
        return frames;
    }
    QList<Rect> layoutFrames(const NoteStack &stack)
    {
        QList<Rect> frames;
        // A member without a layout entry yields a default Rect instead of being skipped, which
        // keeps the list aligned with windowFrames.
        for (const QUuid &member : stack.orderedNoteIDs)
            frames.append(controller().layout().value(member));
        return frames;
    }
    static bool isWithin(const Rect &frame, const Rect &area)
    {
        // Touching edges count as inside. A pile frame spanning x 1600 to 1900 fails against the
        // left display, which ends at 1440.
        return frame.minX() >= area.minX() && frame.maxX() <= area.maxX() &&
               frame.minY() >= area.minY() && frame.maxY() <= area.maxY();
    }
    static quint32 numberOf(const ScreenInfo &screen)
    {
        return DisplayNumber::forName(screen.name).value();
    }
};

TEST_F(StackDisplayRelocationTest, AnUnpluggedDisplaysStackMovesOverAndComesHomeWithIt)
{
    NoteStack *stack = startWithPile(pileOnRight);

    // Only the left display remains, so the whole pile now lies outside the screens.
    changeScreens({leftMonitor});
    const QList<Rect> moved = windowFrames(*stack);
    for (const Rect &frame : moved)
        EXPECT_TRUE(isWithin(frame, leftMonitor.visibleFrame));
    const QList<Rect> laidOut = layoutFrames(*stack);
    for (qsizetype i = 0; i < moved.size(); ++i) {
        // Windows stand on whole pixels.
        EXPECT_NEAR(laidOut.at(i).minX(), moved.at(i).minX(), 0.5) << "the layout follows";
        EXPECT_NEAR(laidOut.at(i).minY(), moved.at(i).minY(), 0.5) << "the layout follows";
    }
    // The first two members started at y 300 and 320. Keeping the gap of 20 shows that one common
    // shift was applied, rather than each window being fitted on its own.
    EXPECT_EQ(moved.at(1).minY() - moved.at(0).minY(), 20) << "the pile moved as one";
    ASSERT_TRUE(controller().stackDisplays().displacedStackDisplayHomes.contains(stack->id));
    const StackDisplayHomeSnapshot home =
        controller().stackDisplays().displacedStackDisplayHomes.value(stack->id);
    EXPECT_EQ(home.orderedNoteIDs, stack->orderedNoteIDs);
    // The home holds the frames from before the move, here the back member's (1600, 340), which is
    // what makes an exact return possible.
    EXPECT_EQ(home.columnFrames.value(stack->orderedNoteIDs.at(2)), pileOnRight.at(2));
    EXPECT_TRUE(home.screenFrames.contains(numberOf(rightMonitor)))
        << "the snapshot keeps the displays from before the change";
    // The stack's own record of displays has already gone over to the new arrangement, while the
    // home above still describes the old one.
    EXPECT_EQ(stack->displayGeometryScreens.keys(), QList<quint32>{numberOf(leftMonitor)});

    // Repeating the same screens guards against a shift that would add up with each pass.
    changeScreens({leftMonitor});
    EXPECT_EQ(windowFrames(*stack), moved) << "a pass with nothing changed moves nothing";

    changeScreens({leftMonitor, rightMonitor});
    EXPECT_EQ(windowFrames(*stack), pileOnRight);
    EXPECT_EQ(layoutFrames(*stack), pileOnRight);
    // The home is used up by the return; a leftover one could pull the stack back on a later
    // display change.
    EXPECT_FALSE(controller().stackDisplays().displacedStackDisplayHomes.contains(stack->id));
}

TEST_F(StackDisplayRelocationTest, WithoutReturnHomeTheStackStaysAndKeepsItsHome)
{
    NoteStack *stack = startWithPile(pileOnRight);
    // The setting is off before the display goes away, yet the home is still recorded. It governs
    // the return, not the remembering.
    setReturnHome(false);
    changeScreens({leftMonitor});
    const QList<Rect> moved = windowFrames(*stack);
    changeScreens({leftMonitor, rightMonitor});
    EXPECT_EQ(windowFrames(*stack), moved);
    EXPECT_TRUE(controller().stackDisplays().displacedStackDisplayHomes.contains(stack->id));
}

TEST_F(StackDisplayRelocationTest, ARearrangedDisplayCarriesItsPileAndADraggedAwayPeekItsOwn)
{
    NoteStack *stack = startWithPile(pileOnRight);
    // The back member was peeked out and dragged over to the left display.
    const QUuid dragged = stack->orderedNoteIDs.at(2);
    const Rect draggedFrame{200, 200, 300, 400};
    // The member's state is put together by hand: its frame lives in peekedOutFrames and it leaves
    // the layout, while placeWindow moves the real window to match. The relocation therefore has
    // to find it outside the layout.
    stack->peekedOutIDs = {dragged};
    stack->dragPoppedIDs = {dragged};
    stack->peekedOutFrames = {{dragged, draggedFrame}};
    QHash<QUuid, Rect> layout = controller().layout();
    layout.remove(dragged);
    controller().setLayout(layout);
    placeWindow(dragged, draggedFrame);

    // The left display shifts by -100 in y and the right one by +150, so the two parts of the
    // stack must move by different amounts: the front member goes from y 300 to 450, the dragged
    // one from 200 to 100.
    const ScreenInfo leftBelow = monitor(QStringLiteral("L"), 0, -100);
    const ScreenInfo rightLower = monitor(QStringLiteral("R"), 1440, 150);
    changeScreens({leftBelow, rightLower});
    EXPECT_EQ(windowFrame(stack->orderedNoteIDs.at(0)), pileOnRight.at(0).offsetBy(0, 150));
    EXPECT_EQ(windowFrame(stack->orderedNoteIDs.at(1)), pileOnRight.at(1).offsetBy(0, 150));
    // The stored peek frame and the window are checked separately, since they must shift together
    // to stay in agreement.
    EXPECT_EQ(stack->peekedOutFrames.value(dragged), draggedFrame.offsetBy(0, -100));
    EXPECT_EQ(windowFrame(dragged), draggedFrame.offsetBy(0, -100));
    EXPECT_FALSE(controller().stackDisplays().displacedStackDisplayHomes.contains(stack->id))
        << "a display that only moved leaves no home behind";
}

TEST_F(StackDisplayRelocationTest, AChangedMembershipForgetsTheHome)
{
    NoteStack *stack = startWithPile(pileOnRight);
    changeScreens({leftMonitor});
    const QList<Rect> moved = windowFrames(*stack);
    // The home was recorded for three members and now two are left, so its member list no longer
    // matches. It is discarded and the remaining two stay where the unplugging put them.
    stack->orderedNoteIDs.removeLast();
    changeScreens({leftMonitor, rightMonitor});
    EXPECT_FALSE(controller().stackDisplays().displacedStackDisplayHomes.contains(stack->id));
    EXPECT_EQ(windowFrames(*stack), moved.first(2));
}

TEST_F(StackDisplayRelocationTest, ALeakedFlightCountHoldsTheStackForTwentyRetriesAtMost)
{
    NoteStack *stack = startWithPile(pileOnRight);
    // A flight count that no flight holds.
    stack->inFlightAnimations = 1;
    // The capture must exist before the display change so that lines written during the retries
    // are collected.
    const LogCapture log("com.mirvo.app.Windows");
    changeScreens({leftMonitor});
    EXPECT_EQ(windowFrames(*stack), pileOnRight) << "busy";
    // Twenty retries at 0.35 s end at 7 s. Stopping at 6.99 s leaves nineteen behind, the last of
    // them at 6.65 s, and one still pending.
    scheduler.advanceSeconds(0.35 * 20 - 0.01);
    EXPECT_EQ(windowFrames(*stack), pileOnRight) << "still busy on the nineteenth re-run";
    EXPECT_TRUE(controller().stackDisplays().stackDisplayRelocationRetryWork.isPending());
    // The twentieth re-run finds the count still held, resets it to zero and moves the stack in
    // the same pass.
    scheduler.advanceSeconds(0.01);
    EXPECT_EQ(stack->inFlightAnimations, 0);
    for (const Rect &frame : windowFrames(*stack))
        EXPECT_TRUE(isWithin(frame, leftMonitor.visibleFrame));
    EXPECT_FALSE(controller().stackDisplays().stackDisplayRelocationRetryWork.isPending());
    EXPECT_TRUE(log.lines().join('\n').contains(u"flight counts no flight held"));
}

TEST_F(StackDisplayRelocationTest, AStackStillBusyAfterTheRetriesIsLeftWithALogLine)
{
    NoteStack *stack = startWithPile(pileOnRight);
    // A drag's settle that never comes within the retries.
    stack->drag.dragSettleWork = scheduler.schedule(Clock::seconds(60), desktop.get(), [] {});
    const LogCapture log("com.mirvo.app.Windows");
    changeScreens({leftMonitor});
    scheduler.advanceSeconds(0.35 * 20);
    EXPECT_EQ(windowFrames(*stack), pileOnRight);
    EXPECT_FALSE(controller().stackDisplays().stackDisplayRelocationRetryWork.isPending())
        << "no more re-runs";
    EXPECT_TRUE(log.lines().join('\n').contains(u"still busy after 20 display retries"));

    // With the settle cancelled the stack is no longer busy, and the next display change moves it
    // at once, without any clock advance.
    stack->drag.dragSettleWork.cancel();
    changeScreens({leftMonitor});
    for (const Rect &frame : windowFrames(*stack))
        EXPECT_TRUE(isWithin(frame, leftMonitor.visibleFrame)) << "a new change starts afresh";
}

TEST_F(StackDisplayRelocationTest, WithoutScreensNothingMovesAndNothingIsRetried)
{
    NoteStack *stack = startWithPile(pileOnRight);
    // The stack is made busy on purpose: with screens present this would start the retries, so the
    // absence of pending work comes from the empty screen list.
    stack->inFlightAnimations = 1;
    changeScreens({});
    EXPECT_EQ(windowFrames(*stack), pileOnRight);
    EXPECT_FALSE(controller().stackDisplays().stackDisplayRelocationRetryWork.isPending());
}
