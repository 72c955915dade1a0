/*
 * Checks where a note's window opens when its card is chosen in the overview, and what happens to
 * the overview meanwhile. A test stores its notes, puts up the overview, selects a note through
 * FullPictureHost and then lets the queued choice run; the window does not exist until that last
 * step. The overview's panel frame steers the placement: a thin strip leaves the centre free,
 * while a panel as large as the display makes other notes count. The later tests follow an
 * unlocked note, a locked one and one deleted before its turn.
 */
#include "FullPictureChoiceFixture.h"
#include "TestFullPictureOverview.h"
#include "model/fan/FullPictureSpawnPlacement.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowPresence.h"

#include <limits>

namespace {

// The fixture's display, and a larger one to its right.
const Rect openingMainVisible(0, 0, 1440, 900);
const Rect openingSecondVisible(1440, 0, 1920, 1200);
// A thin panel along the bottom edge, clear of a note centred on the display.
const Rect openingBottomPanel(0, 0, 1440, 30);

} // namespace

class FullPictureOpeningTest : public FullPictureChoiceFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first and the second display is appended to its screens, so the
        // fixture's own display stays in the list.
        FullPictureChoiceFixture::SetUp();
        screens.screens.append({openingSecondVisible, openingSecondVisible, QStringLiteral("2")});
    }

    // Chooses the closed note's card over an overview on the main display and lets its open
    // flow run.
    NoteWindow *chooseAndOpen(const QUuid &noteID, const Rect &panelFrame)
    {
        TestFullPictureOverview &overview = putUpOverview();
        // The panel frame has to be in place before the note is selected, as the tests use it to
        // influence where the window goes.
        overview.frame = panelFrame;
        desktop->room<FullPictureHost>().selectFullPictureNote(noteID);
        letTheChoiceRun();
        // Gives null when no window was opened, so callers assert on the result before using it.
        return desktop->window(noteID);
    }
};

TEST_F(FullPictureOpeningTest,
       ANoteStoredOnAnotherDisplayOpensOnTheOverviewsDisplayAndKeepsItsStoredFrame)
{
    // Lies wholly on the second display, which spans x 1440 to 3360, and is taller than the main
    // display's 900.
    const Rect onSecond(2000, 100, 600, 1000);
    const NoteRecord elsewhere = note(QStringLiteral("elsewhere"), onSecond, false);
    start({elsewhere});

    // Worked out for the 1440 by 900 display: the height is cut from 1000 to 810, the width of 600
    // fits and stays, and centring gives x (1440 - 600) / 2 = 420 and y (900 - 810) / 2 = 45. That
    // leaves the window above the 30 high panel.
    NoteWindow *window = chooseAndOpen(elsewhere.id, openingBottomPanel);
    ASSERT_NE(window, nullptr);
    // No larger than 90 % of the display's visible height, centred on it.
    EXPECT_EQ(noteWindowFrame(*window), Rect(420, 45, 600, 810));
    // The smaller frame is for this opening alone; the store still holds the place on the second
    // display.
    EXPECT_EQ(stored(elsewhere.id).frame, onSecond);
    // The pending frame is used up by the opening. An entry left behind would show here.
    EXPECT_FALSE(
        desktop->room<FullPictureHost>().pendingFullPictureSpawnFrames.contains(elsewhere.id));
}

TEST_F(FullPictureOpeningTest,
       ANoteStoredOnNoDisplayOpensOnTheOverviewsDisplayWithItsNewFrameStored)
{
    // At 9000, 9000 the note touches neither display, so unlike the test above there is no usable
    // stored place to keep.
    const NoteRecord lost = note(QStringLiteral("lost"), {9000, 9000, 330, 480}, false);
    start({lost});

    NoteWindow *window = chooseAndOpen(lost.id, openingBottomPanel);
    ASSERT_NE(window, nullptr);
    // The size is unchanged and centred: (1440 - 330) / 2 = 555 and (900 - 480) / 2 = 210.
    const Rect centred(555, 210, 330, 480);
    EXPECT_EQ(noteWindowFrame(*window), centred);
    EXPECT_EQ(stored(lost.id).frame, centred);
}

TEST_F(FullPictureOpeningTest, ANoteAlreadyOnTheOverviewsDisplayKeepsItsFrame)
{
    // Spans y 300 to 780, well clear of the panel's 0 to 30, so nothing calls for a move.
    const Rect here(100, 300, 330, 480);
    const NoteRecord local = note(QStringLiteral("local"), here, false);
    start({local});

    NoteWindow *window = chooseAndOpen(local.id, openingBottomPanel);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(noteWindowFrame(*window), here);
    EXPECT_EQ(stored(local.id).frame, here);
}

TEST_F(FullPictureOpeningTest, AStoredFrameThatCannotBeReadOpensOnTheOverviewsDisplay)
{
    const NoteRecord unreadable = note(QStringLiteral("unreadable"), {100, 300, 330, 480}, false);
    start({unreadable});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The note starts with a good frame and is damaged through updateNote, which puts the bad
    // values into the stored record itself.
    store->updateNote(unreadable.id, [nan](NoteRecord &record) {
        record.frame = Rect(nan, 300, std::numeric_limits<double>::infinity(), 480);
    });
    // Guards the test's premise: had the store repaired the frame, the checks below would prove
    // nothing.
    ASSERT_FALSE(isFinite(stored(unreadable.id).frame));

    NoteWindow *window = chooseAndOpen(unreadable.id, openingBottomPanel);
    ASSERT_NE(window, nullptr);
    // Asks for no exact spot, just for a finite frame that shows on the overview's display.
    EXPECT_TRUE(isFinite(noteWindowFrame(*window)));
    EXPECT_TRUE(openingMainVisible.intersects(noteWindowFrame(*window)));
}

TEST_F(FullPictureOpeningTest, UnderAPanelCoveringTheDisplayTheSpotOverlappingOtherNotesLeastWins)
{
    const Rect openFrame(100, 300, 330, 480);
    const NoteRecord open = note(QStringLiteral("open"), openFrame);
    // Overlaps the open note by 230 across (200 to 430) and 430 down (350 to 780), so staying put
    // would not be the least covered spot.
    const NoteRecord overlapping = note(QStringLiteral("overlapping"), {200, 350, 330, 480}, false);
    const Rect clearOfOpen(800, 300, 330, 480);
    const NoteRecord apart = note(QStringLiteral("apart"), clearOfOpen, false);
    start({open, overlapping, apart});
    desktop->openNoteWindow(open.id, false, false, false);
    // The later overlap check is made against openFrame, so the open note's window must really be
    // there.
    ASSERT_EQ(noteWindowFrame(*desktop->window(open.id)), openFrame);

    NoteWindow *moved = chooseAndOpen(overlapping.id, openingMainVisible);
    ASSERT_NE(moved, nullptr);
    const Rect placed = stored(overlapping.id).frame;
    EXPECT_EQ(noteWindowFrame(*moved), placed);
    EXPECT_EQ(FullPictureSpawnPlacement::coveredArea({openFrame}, placed, 6), 0)
        << "moved clear of the open note";
    // The inset display spans 24 to 1416 across and 24 to 876 down. The intersection equals the
    // placed frame only if that frame lies wholly inside these margins.
    EXPECT_TRUE(openingMainVisible.insetBy(24, 24).intersection(placed) == placed);

    // Clear of the other notes already, it ties with every spot and stays.
    NoteWindow *kept = chooseAndOpen(apart.id, openingMainVisible);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(stored(apart.id).frame, clearOfOpen);
    EXPECT_EQ(noteWindowFrame(*kept), clearOfOpen);
}

TEST_F(FullPictureOpeningTest,
       AnUnlockedNoteOpensBesideTheOverviewWithoutActivatingAndThePanelKeepsTheKeyboard)
{
    const NoteRecord closed = note(QStringLiteral("closed"), {100, 300, 330, 480}, false);
    start({closed});
    TestFullPictureOverview &overview = putUpOverview();
    overview.frame = openingBottomPanel;
    // Taken as a baseline, since the set-up may already have activated something; the test is
    // about the difference.
    const int activationsBefore = activations;

    desktop->room<FullPictureHost>().selectFullPictureNote(closed.id);
    letTheChoiceRun();
    NoteWindow *window = desktop->window(closed.id);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(isNoteWindowVisible(*window));
    EXPECT_EQ(activations, activationsBefore);
    EXPECT_EQ(overview.makeKeyCalls, 1);
    EXPECT_EQ(overview.hideRequests, 0);
    EXPECT_EQ(fullPictures.current, &overview);
    EXPECT_FALSE(desktop->room<FullPictureHost>().fullPictureSelectionInFlightNoteID);
}

TEST_F(FullPictureOpeningTest, ALockedNoteOpensOnceTheOverviewHasHiddenAndAsksToBeUnlocked)
{
    // A sealed note takes the other path: the overview is asked to hide first, where an unlocked
    // note opens beside it.
    const NoteRecord locked =
        sealedNote(note(QStringLiteral("locked"), {100, 300, 330, 480}, false), crypto);
    start({locked});
    TestFullPictureOverview &overview = putUpOverview();

    desktop->room<FullPictureHost>().selectFullPictureNote(locked.id);
    letTheChoiceRun();
    EXPECT_EQ(overview.hideRequests, 1);
    EXPECT_EQ(overview.lastHideSeconds, FullPictureHost::fullPictureHideSeconds);
    EXPECT_EQ(desktop->window(locked.id), nullptr) << "not before the overview has gone";
    // The in-flight mark is cleared as soon as the hide has been asked for, not when the window
    // finally opens.
    EXPECT_FALSE(desktop->room<FullPictureHost>().fullPictureSelectionInFlightNoteID);

    scheduler.advanceSeconds(FullPictureHost::fullPictureHideSeconds);
    EXPECT_EQ(fullPictures.current, nullptr);
    ASSERT_NE(desktop->window(locked.id), nullptr);
    // The request to unlock does not have to come with the window. Due work is run and the event
    // loop is turned until the owner has been asked.
    scheduler.runDue();
    ASSERT_TRUE(processEventsUntil([this] { return !owner.reasons.isEmpty(); }));
    EXPECT_EQ(owner.reasons, QStringList{QStringLiteral("Unlock note")});
}

TEST_F(FullPictureOpeningTest, ANoteDeletedBeforeItsOpenFlowRunsRefreshesTheOverview)
{
    const NoteRecord kept = note(QStringLiteral("kept"), {100, 300, 330, 480}, false);
    const NoteRecord doomed = note(QStringLiteral("doomed"), {600, 300, 330, 480}, false);
    start({kept, doomed});
    TestFullPictureOverview &overview = putUpOverview();

    desktop->room<FullPictureHost>().selectFullPictureNote(doomed.id);
    // Deleted between the selection and its run, so the queued choice holds an id that no longer
    // has a note.
    store->deleteNote(doomed.id, false);
    // The capture must exist before the choice runs, or the stale note message would be missed.
    const LogCapture log("com.mirvo.app.Windows");
    letTheChoiceRun();
    EXPECT_TRUE(log.lines().contains(
        QStringLiteral("Full Picture selected stale note %1").arg(Identifier::text(doomed.id))));
    // The doomed note cannot be centred any more, so the focus goes to the one that is left.
    EXPECT_EQ(overview.lastFocusNoteID, kept.id);
    EXPECT_FALSE(desktop->room<FullPictureHost>().fullPictureSelectionInFlightNoteID);
}
