/*
 * Checks how window moves become stored note frames. A test seeds notes, starts the desktop, moves
 * a window or reports a frame to NoteFrames, and lets the debounce run before it reads the store.
 * Between report and write, the frame may be held back, dropped or replaced, depending on display
 * changes, collapsing and the note's place in a stack. Frames have y growing upward, so a
 * collapsed band and its expanded note share a top edge, not an origin.
 */
#include "PlacedStacks.h"
#include "WindowsFixture.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/placement/DisplayRecovery.h"
#include "windows/placement/NoteFrames.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/window/reach/NoteWindowCollapse.h"

#include <QtTest/QSignalSpy>

namespace {

const ScreenInfo leftDisplay{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 900), QStringLiteral("L")};
const ScreenInfo rightDisplay{Rect(1440, 0, 1440, 900), Rect(1440, 0, 1440, 900),
                              QStringLiteral("R")};

} // namespace

class NoteFramesTest : public WindowsFixture
{
protected:
    // The offset is in Qt's direction, where a positive dy moves the window down and so lowers the
    // y of the stored frame.
    void moveBy(const QUuid &noteID, int dx, int dy)
    {
        moveByHand(*desktop->windowWidget(noteID), QPoint(dx, dy));
    }
    void letDebounceRun() { scheduler.advanceSeconds(NoteFrames::frameUpdateDebounceSeconds); }
};

TEST_F(NoteFramesTest, NotesMovedTogetherReachTheStoreInOneUpdate)
{
    const NoteRecord a = note(QStringLiteral("a"), {100, 200, 300, 400});
    const NoteRecord b = note(QStringLiteral("b"), {500, 200, 300, 400});
    const NoteRecord c = note(QStringLiteral("c"), {900, 200, 300, 400});
    seedNotes({a, b, c});
    startDesktop();
    // Attached after seeding and start-up, so that the count covers the moves alone.
    QSignalSpy storeChanges(store.get(), &NoteStore::notesChanged);

    moveBy(a.id, 10, 0);
    // The pauses are short enough that the three moves still end in a single store change, which
    // is what the count below shows.
    scheduler.advanceSeconds(0.03);
    moveBy(b.id, 20, 0);
    scheduler.advanceSeconds(0.03);
    moveBy(c.id, 30, 0);
    letDebounceRun();

    EXPECT_EQ(storeChanges.count(), 1);
    EXPECT_EQ(stored(a.id).frame, Rect(110, 200, 300, 400));
    EXPECT_EQ(stored(b.id).frame, Rect(520, 200, 300, 400));
    EXPECT_EQ(stored(c.id).frame, Rect(930, 200, 300, 400));
}

TEST_F(NoteFramesTest, MovesAroundADisplayChangeAreNotRecordedUntilTheDisplaysSettle)
{
    screens = ScreenLayout{{leftDisplay, rightDisplay}, 0, Point(10, 10)};
    const NoteRecord onRight = note(QStringLiteral("r"), {1600, 200, 300, 400});
    const NoteRecord onLeft = note(QStringLiteral("l"), {100, 200, 300, 400});
    seedNotes({onRight, onLeft});
    TestDesktop &windows = startDesktop();

    // A move made by the user just before the change is theirs: the change writes it.
    moveBy(onLeft.id, 10, 0);
    // The display goes before the change is announced; the system moves the note.
    screens = ScreenLayout{{leftDisplay}, 0, Point(10, 10)};
    EXPECT_TRUE(windows.room<DisplayRecovery>().shouldSuppressFramePersistence());
    moveBy(onRight.id, -900, 0);
    windows.room<DisplayRecovery>().handleScreenParametersChange();
    // No debounce has run since the user's move, so the write must come from the display change
    // handler itself.
    EXPECT_EQ(stored(onLeft.id).frame, Rect(110, 200, 300, 400));
    moveBy(onRight.id, 0, 10);
    letDebounceRun();
    // Still within the suppression period: the move after this wait is not written either, even
    // though its debounce runs out.
    scheduler.advanceSeconds(1.5);
    moveBy(onRight.id, 0, 10);
    letDebounceRun();
    EXPECT_EQ(stored(onRight.id).frame, onRight.frame) << "the system's moves are not saved";

    // The note left its display: it stands first in the cascade on the one that is left.
    scheduler.advanceSeconds(DisplayRecovery::displayChangeSuppressionSeconds);
    EXPECT_FALSE(windows.room<DisplayRecovery>().shouldSuppressFramePersistence());
    moveBy(onRight.id, 5, 0);
    letDebounceRun();
    // The cascade puts the 400 high note at x 24 and y 900 - 24 - 400 = 476. The two moves of 10
    // down were not saved but did shift the window, to 456, and the last move adds 5 to x.
    EXPECT_EQ(stored(onRight.id).frame, Rect(29, 456, 300, 400));
    EXPECT_EQ(windows.room<DisplayRecovery>().homeDisplay(onRight.id), QStringLiteral("L"));
}

// The note spans x 1200 to 1500 across the border at 1440. Its midpoint is 1350 at first and 1250
// after the first move, both on the left display. The home display is updated at once, without
// waiting for the debounce.
TEST_F(NoteFramesTest, AMoveRecordsTheDisplayThatHoldsTheNotesMidpoint)
{
    screens = ScreenLayout{{leftDisplay, rightDisplay}, 0, Point(10, 10)};
    const NoteRecord straddling = note(QStringLiteral("s"), {1200, 200, 300, 400});
    seedNotes({straddling});
    TestDesktop &windows = startDesktop();
    EXPECT_EQ(windows.room<DisplayRecovery>().homeDisplay(straddling.id), QStringLiteral("L"))
        << "opened there";

    moveBy(straddling.id, -100, 0);
    EXPECT_EQ(windows.room<DisplayRecovery>().homeDisplay(straddling.id), QStringLiteral("L"));
    moveBy(straddling.id, 200, 0); // midpoint at 1450: just on the right
    EXPECT_EQ(windows.room<DisplayRecovery>().homeDisplay(straddling.id), QStringLiteral("R"));
    EXPECT_EQ(windows.room<DisplayRecovery>().stashedHomeFrame(straddling.id), std::nullopt);
}

TEST_F(NoteFramesTest, ACollapsedNoteExpandsToAUsableHeightBelowItsBand)
{
    const NoteRecord tall = note(QStringLiteral("t"), {100, 200, 300, 300});
    const NoteRecord flat = note(QStringLiteral("f"), {500, 200, 300, 40});
    seedNotes({tall, flat});
    TestDesktop &windows = startDesktop();
    // The top edge is 700 + 37 = 737, and each expected y is 737 less the expanded height: 437 for
    // 300, 685 for 52 and 487 for 250.
    const Rect band(100, 700, 300, 37);
    const Rect fallback(0, 0, 300, 250);

    struct Case
    {
        QUuid noteID;
        Rect expected;
    };
    const Case cases[] = {
        {tall.id, Rect(100, 437, 300, 300)},             // the record's height, top edge kept
        {flat.id, Rect(100, 685, 300, 52)},              // too flat: the floor
        {QUuid::createUuid(), Rect(100, 487, 300, 250)}, // no record: the fallback
    };
    for (const Case &c : cases)
        EXPECT_EQ(
            windows.room<NoteFrames>().expandedFrameForCollapsedNote(c.noteID, band, fallback),
            c.expected);

    // A pending frame wins over the record.
    windows.room<NoteFrames>().recordCollapsedState(tall.id, true, std::nullopt);
    // This leaves a pending frame of the expanded height, 300, rather than the band's 37. The
    // result still hangs from the band passed in, not from the one reported here, so y is again
    // 437.
    windows.room<NoteFrames>().collapsedNoteFrameDidChange(tall.id, Rect(100, 600, 300, 37));
    EXPECT_EQ(windows.room<NoteFrames>().expandedFrameForCollapsedNote(tall.id, band, fallback),
              Rect(100, 437, 300, 300));
}

TEST_F(NoteFramesTest, CollapsingAndMovingTheBandKeepsTheExpandedHeight)
{
    const NoteRecord tall = note(QStringLiteral("t"), {100, 200, 300, 300});
    seedNotes({tall});
    TestDesktop &windows = startDesktop();

    windows.room<NoteFrames>().recordCollapsedState(tall.id, true, std::nullopt);
    EXPECT_TRUE(stored(tall.id).isCollapsed);
    EXPECT_TRUE(windows.room<ObservedNoteState>().collapsedNoteIDs.contains(tall.id));
    EXPECT_TRUE(isNoteWindowCollapsed(*windows.window(tall.id)));
    // Qt does not let a widget get smaller than its minimum height, so the minimum has to change
    // with the collapse and go back to 52 on expanding.
    EXPECT_EQ(windows.windowWidget(tall.id)->minimumHeight(),
              int(NoteFrames::collapsedTitleBandHeight));

    windows.room<NoteFrames>().collapsedNoteFrameDidChange(tall.id, Rect(150, 600, 300, 37));
    letDebounceRun();
    // The band's top edge is 637, and 637 - 300 = 337. Storing the band's own height would lose
    // the size to expand to.
    EXPECT_EQ(stored(tall.id).frame, Rect(150, 337, 300, 300));

    // Expanding with a frame writes it together with the state, with no debounce in between.
    windows.room<NoteFrames>().recordCollapsedState(tall.id, false, Rect(150, 337, 300, 320));
    EXPECT_FALSE(stored(tall.id).isCollapsed);
    EXPECT_EQ(stored(tall.id).frame, Rect(150, 337, 300, 320));
    EXPECT_FALSE(windows.room<ObservedNoteState>().collapsedNoteIDs.contains(tall.id));
    EXPECT_EQ(windows.windowWidget(tall.id)->minimumHeight(), 52);
}

TEST_F(NoteFramesTest, ABandWhoseNoteWasDeletedRecordsNothing)
{
    const NoteRecord gone = note(QStringLiteral("g"), {100, 200, 300, 300});
    seedNotes({gone});
    TestDesktop &windows = startDesktop();
    windows.room<NoteFrames>().recordCollapsedState(gone.id, true, std::nullopt);
    // The note goes while its window state is still marked collapsed. A late band move must not
    // bring the record back.
    store->setNotes({});

    windows.room<NoteFrames>().collapsedNoteFrameDidChange(gone.id, Rect(150, 600, 300, 37));
    letDebounceRun();
    EXPECT_TRUE(store->notes().isEmpty());
}

TEST_F(NoteFramesTest, AStackMemberIsRecordedAtItsPlaceInThePileNeverInFlight)
{
    const NoteRecord member = note(QStringLiteral("m"), {100, 200, 300, 400});
    seedNotes({member});
    // Has to be set before startDesktop, so that PlacedStacks is in place when of() asks for it.
    adjustShell = PlacedStacks::install;
    TestDesktop &windows = startDesktop();
    PlacedStacks &stacks = PlacedStacks::of(windows);
    const Rect reported(130, 260, 300, 400);

    StackMemberPlacement laidOut;
    laidOut.layoutFrame = Rect(100, 250, 300, 400);
    StackMemberPlacement unplaced;
    StackMemberPlacement compressed = laidOut;
    compressed.compressed = true;
    // The laid out frame is at x 100 and the strip was at 60, so the restore frame at (60, 100) is
    // recorded at (100, 100). The reported frame plays no part in this.
    compressed.compressedFrame = Rect(60, 250, 300, 37); // the strip, since dragged 40 right
    compressed.compressedRestore = Rect(60, 100, 300, 400);
    StackMemberPlacement peeked = laidOut;
    peeked.peekedOut = true;
    struct Case
    {
        const char *name;
        StackMemberPlacement placement;
        Rect reported;
        Rect recorded;
    };
    // Each case records a frame unlike the one before, so every write shows.
    const Rect movedAgain = reported.offsetBy(5, 0);
    const Case cases[] = {
        {"in the pile", laidOut, reported, *laidOut.layoutFrame},
        {"not laid out yet", unplaced, reported, reported},
        {"compressed: expands where the strip went", compressed, reported,
         Rect(100, 100, 300, 400)},
        {"peeked out", peeked, movedAgain, movedAgain},
    };
    for (const Case &c : cases) {
        // The placement comes first, as it decides how the frame reported next is recorded.
        stacks.place(member.id, c.placement);
        windows.room<NoteFrames>().noteWindowFrameDidChange(member.id, c.reported);
        letDebounceRun();
        EXPECT_EQ(stored(member.id).frame, c.recorded) << c.name;
    }

    // Lifted by the hover effect: the pending move is dropped, the lifted place never saved.
    stacks.place(member.id, std::nullopt);
    windows.room<NoteFrames>().noteWindowFrameDidChange(member.id, Rect(0, 0, 300, 400));
    StackMemberPlacement lifted = laidOut;
    lifted.inFlight = true;
    stacks.place(member.id, lifted);
    windows.room<NoteFrames>().noteWindowFrameDidChange(member.id, Rect(100, 270, 300, 400));
    letDebounceRun();
    EXPECT_EQ(stored(member.id).frame, movedAgain);
    // Back in the pile, the same reported frame, 20 points too high, is recorded as the layout
    // frame at y 250.
    stacks.place(member.id, laidOut);
    windows.room<NoteFrames>().noteWindowFrameDidChange(member.id, Rect(100, 270, 300, 400));
    letDebounceRun();
    EXPECT_EQ(stored(member.id).frame, *laidOut.layoutFrame);
}

TEST_F(NoteFramesTest, FramesPassedWhileTheWindowAnimatesItsCollapseAreNotRecorded)
{
    const NoteRecord animating = note(QStringLiteral("a"), {100, 200, 300, 400});
    seedNotes({animating});
    TestDesktop &windows = startDesktop();
    // Reported before the animation flag is set and still pending when the next frame arrives.
    // Both are dropped, so the store keeps the original frame.
    windows.room<NoteFrames>().noteWindowFrameDidChange(animating.id, Rect(100, 300, 300, 300));
    setNoteWindowCollapseAnimationInFlight(*windows.window(animating.id), true);

    windows.room<NoteFrames>().noteWindowFrameDidChange(animating.id, Rect(100, 400, 300, 200));
    letDebounceRun();
    EXPECT_EQ(stored(animating.id).frame, animating.frame);
}
