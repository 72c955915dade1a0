/*
 * Follows a note window through being presented, shown again, minimised and torn down, and checks
 * what each step leaves in the window, the stored record and the desktop's own state. Slides run
 * on the fixture's scheduler and are stepped by hand, while fades are waited for through the event
 * loop. Settings and lent objects that a step depends on are put in place before that step.
 * Closing only schedules the old window for deletion, so tests that need it gone deliver the
 * deferred deletes themselves.
 */
#include "RecordingConflictNotices.h"
#include "TestSupport.h"
#include "WindowsFixture.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/input/PointerButtons.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/manager/NoteClosing.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/window/CollectionBehavior.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowCollapse.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowFrameFlights.h"
#include "windows/window/reach/NoteWindowLends.h"
#include "windows/window/reach/NoteWindowPresence.h"

namespace {

// Reports the primary button as held for as long as a test says so, which lets a drag be left
// unfinished without real input.
class PresentationPointer final : public PointerButtons
{
public:
    bool pressed = false;
    bool primaryButtonPressed() const override { return pressed; }
};

class NotePresentationTest : public WindowsFixture
{
protected:
    void TearDown() override
    {
        // Reduced motion is a static setting, so it is reset here in case a test ends early;
        // otherwise later tests would lose their slide.
        AccessibilitySettings::setReduceMotion(false);
        WindowsFixture::TearDown();
    }

    // A closed note, so opening it builds and presents a new window.
    NoteWindow &presentClosedNote(bool animated)
    {
        const NoteRecord record = note(QStringLiteral("new"), placed, false);
        noteID = record.id;
        seedNotes({record});
        startDesktop();
        EXPECT_TRUE(desktop->openNoteWindow(noteID, true, animated, false));
        return *desktop->window(noteID);
    }

    const Rect placed{100, 200, 300, 400};
    QUuid noteID;
};

} // namespace

TEST_F(NotePresentationTest, ANewWindowSlidesDownIntoPlaceWithoutRecordingTheWay)
{
    NoteWindow &noteWindow = presentClosedNote(true);
    // Larger y is higher here: the window starts at 200 + 24 = 224 and slides down to 200.
    EXPECT_EQ(noteWindowFrame(noteWindow), placed.offsetBy(0, 24)) << "starts above its place";
    EXPECT_EQ(noteWindowAlpha(noteWindow), 0);
    EXPECT_TRUE(noteWindowCollectionBehavior(noteWindow) & CollectionBehavior::moveToActiveSpace)
        << "comes to the desktop in view for the presentation";

    // Half the duration must put the window strictly between 224 and 200, and by then it no longer
    // asks to move to the desktop in view.
    scheduler.advanceSeconds(noteWindowCollapseAnimationSeconds / 2);
    const Rect halfway = noteWindowFrame(noteWindow);
    EXPECT_GT(halfway.minY(), placed.minY());
    EXPECT_LT(halfway.minY(), placed.minY() + 24);
    EXPECT_FALSE(noteWindowCollectionBehavior(noteWindow) & CollectionBehavior::moveToActiveSpace);
    // Half a duration has already passed, so this goes well beyond the end and the frame must have
    // settled. A flight depth of 0 means no programmatic move is still counted as running.
    scheduler.advanceSeconds(noteWindowCollapseAnimationSeconds);
    EXPECT_EQ(noteWindowFrame(noteWindow), placed);
    EXPECT_EQ(noteWindowProgrammaticFrameFlightDepth(noteWindow), 0);
    EXPECT_TRUE(processEventsUntil([&] { return noteWindowAlpha(noteWindow) == 1; }));

    // Flushing writes editor state into the store. The recorded frame must be the landing place
    // and none of the positions passed on the way.
    desktop->room<NoteFlush>().flushAllEditors(false);
    EXPECT_EQ(stored(noteID).frame, placed) << "only where it landed";
}

TEST_F(NotePresentationTest, WithReducedMotionOrNoAnimationANewWindowAppearsInPlace)
{
    AccessibilitySettings::setReduceMotion(true);
    // Animation is requested, but the setting was turned on first, so only the fade remains and
    // the frame is right from the start.
    NoteWindow &noteWindow = presentClosedNote(true);
    EXPECT_EQ(noteWindowFrame(noteWindow), placed);
    EXPECT_EQ(noteWindowAlpha(noteWindow), 0) << "fades in";
    EXPECT_TRUE(processEventsUntil([&] { return noteWindowAlpha(noteWindow) == 1; }));
    AccessibilitySettings::setReduceMotion(false);

    desktop->closeNote(noteID, false, false);
    // Delivers the deferred delete, so that the old window is gone before the same note is opened
    // again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Without animation there is no fade to wait for, and opacity must be 1 as soon as the call
    // returns.
    desktop->openNoteWindow(noteID, false, false, false);
    NoteWindow &again = *desktop->window(noteID);
    EXPECT_EQ(noteWindowFrame(again), placed);
    EXPECT_EQ(noteWindowAlpha(again), 1);
    EXPECT_TRUE(isNoteWindowVisible(again));
}

TEST_F(NotePresentationTest, OpeningANewWindowSeesItsConflictCopyNotice)
{
    RecordingConflictNotices notices;
    // Put in place before the launch so that the desktop works with this recorder from the start.
    conflictCopyNotices = &notices;
    const NoteRecord copy = note(QStringLiteral("copy"), placed, false);
    const NoteRecord other = note(QStringLiteral("other"), {500, 200, 300, 400}, false);
    noteID = copy.id;
    seedNotes({copy, other});
    startDesktop();
    // The notices arrive after the launch, so only opening the window can clear one. The second
    // note shows that notices of other notes are left alone.
    notices.add(noteID);
    notices.add(other.id);

    ASSERT_EQ(desktop->window(noteID), nullptr);
    EXPECT_TRUE(desktop->openNoteWindow(noteID, false, false, false));
    ASSERT_NE(desktop->window(noteID), nullptr);
    EXPECT_EQ(notices.recorded, QList<QUuid>{other.id});
}

TEST_F(NotePresentationTest, ShowingAgainRestoresTheWindowAndTheNotesState)
{
    RecordingConflictNotices notices;
    conflictCopyNotices = &notices;
    const NoteRecord record = note(QStringLiteral("shown"), placed);
    const NoteRecord other = note(QStringLiteral("other"), {500, 200, 300, 400});
    noteID = record.id;
    seedNotes({record, other});
    startDesktop();
    NoteWindow &noteWindow = *desktop->window(noteID);
    notices.add(noteID);
    notices.add(other.id);

    // Closed behind the window's back, partly clear from a peek, its collapse forgotten.
    store->updateNote(noteID, false, [](NoteRecord &changed) {
        changed.isOpen = false;
        changed.isCollapsed = true;
    });
    // The opacity is lowered but the window stays visible, and that decides the outcome: a visible
    // window returns to 1 at once, while the minimised one further down fades in.
    setNoteWindowAlpha(noteWindow, 0.4);
    desktop->openNoteWindow(noteID, false, false, true);
    EXPECT_EQ(noteWindowAlpha(noteWindow), 1) << "visible: whole at once, no fade";
    EXPECT_TRUE(stored(noteID).isOpen);
    // The collapse was written only to the record. Showing the note has to carry it to both the
    // observed set and the window itself.
    EXPECT_TRUE(desktop->room<ObservedNoteState>().collapsedNoteIDs.contains(noteID));
    EXPECT_TRUE(isNoteWindowCollapsed(noteWindow));
    EXPECT_EQ(notices.recorded, QList<QUuid>{other.id}) << "its conflict notice is seen";

    // Minimised, it comes back from clear.
    desktop->room<NoteClosing>().minimizeNote(noteID);
    desktop->openNoteWindow(noteID, false, false, true);
    EXPECT_TRUE(isNoteWindowVisible(noteWindow));
    // Read right after opening, while the fade has barely begun; the wait below then sees it
    // finish.
    EXPECT_LT(noteWindowAlpha(noteWindow), 1);
    EXPECT_FALSE(desktop->minimizedNotes().contains(noteID));
    EXPECT_TRUE(processEventsUntil([&] { return noteWindowAlpha(noteWindow) == 1; }));
}

TEST_F(NotePresentationTest, TearDownClosesThePopoverAndPurgesOnlyTheNotesDeferredFiles)
{
    const NoteRecord record = note(QStringLiteral("closing"), placed);
    noteID = record.id;
    seedNotes({record});
    startDesktop();
    desktop->room<NoteContextPopovers>().presentContextPopoverCentered(noteID, false);
    // A QPointer becomes null when its panel is deleted, so the check after closing accepts a
    // panel that is either deleted or merely hidden.
    const QPointer<ContextMenuPanel> popover = desktop->contextPopovers().value(noteID);
    ASSERT_TRUE(popover);
    const QUuid mine = Identifier::make();
    const QUuid theirs = Identifier::make();
    // Each pending entry names the note it belongs to. Closing a note drops its own entries from
    // the queue, and the entry with another note's ID must remain.
    store->attachmentPurgeQueue().pending.insert(mine, {QStringLiteral("png"), noteID});
    store->attachmentPurgeQueue().pending.insert(theirs,
                                                 {QStringLiteral("png"), Identifier::make()});

    desktop->closeNote(noteID, false, false);
    EXPECT_FALSE(desktop->contextPopovers().contains(noteID));
    EXPECT_TRUE(!popover || !popover->isVisible());
    EXPECT_EQ(store->attachmentPurgeQueue().pending.keys(), QList<QUuid>{theirs});
}

TEST_F(NotePresentationTest, AWindowGoneInTheMiddleOfADragLeavesNoDragBehind)
{
    const NoteRecord record = note(QStringLiteral("dragged"), placed);
    noteID = record.id;
    seedNotes({record});
    startDesktop();
    PresentationPointer pointer;
    NoteWindow &noteWindow = *desktop->window(noteID);
    lendPointerButtons(noteWindow, pointer);
    // The button has to count as held before the window moves, since the test needs the move to
    // start a desktop drag.
    pointer.pressed = true;
    moveByHand(*desktop->windowWidget(noteID), QPoint(40, 0));
    ASSERT_TRUE(desktop->room<ObservedNoteState>().isDesktopDragActive());

    desktop->closeNote(noteID, false, false);
    // The window is destroyed while the button is still down, so no release through it can end the
    // drag. The closing itself has to clear the drag state.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(desktop->room<ObservedNoteState>().isDesktopDragActive());
}
