/*
 * Checks that work started from a library card waits until the overview has hidden, and that
 * closing the overview stops a card's audio. With no overview the work runs at once; with one
 * open, the request itself starts the hide and the work runs at its end. The tests count runs
 * before and after moving the scheduler by the hide time.
 */
#include "FullPictureLifecycleFixture.h"
#include "TestFullPictureOverview.h"
#include "TestShell.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/rooms/shell/ShellFeatures.h"
#include "windows/services/library/NotesForLibrary.h"

namespace {

// A library card's file action and the overview: the file comes up once the overview is gone.
class FullPictureFileActionTest : public FullPictureLifecycleFixture
{
protected:
    void SetUp() override
    {
        FullPictureLifecycleFixture::SetUp();
        const auto lifecycle = adjustShell;
        // Extends the base fixture's adjustment, which SetUp has just assigned. The old function
        // is captured by value and called first; calling adjustShell from inside would call this
        // lambda again without end.
        adjustShell = [this, lifecycle](TestShell &shell) {
            lifecycle(shell);
            shell.features.stopAttachmentAudio = [this] {
                ++audioStops;
            };
        };
    }

    int audioStops = 0;
};

TEST_F(FullPictureFileActionTest, AFileActionWaitsForTheOverviewsFadeAndRunsAtOnceWithoutOne)
{
    startWith({note(QStringLiteral("Budget"), Rect(100, 100, 300, 300), false)});
    int ran = 0;
    desktop->room<NotesForLibrary>().libraryAfterFullPictureHides([&ran] { ++ran; });
    EXPECT_EQ(ran, 1);

    desktop->room<FullPictureHost>().toggleFullPicture();
    TestFullPictureOverview *overview = fullPictures.current;
    ASSERT_NE(overview, nullptr);
    desktop->room<NotesForLibrary>().libraryAfterFullPictureHides([&ran] { ++ran; });
    EXPECT_EQ(overview->lastHideSeconds, FullPictureHost::fullPictureHideSeconds);
    // Still one: the second action has been accepted and the hide has begun, but it may not run
    // until the hide time has passed.
    EXPECT_EQ(ran, 1);
    scheduler.advanceSeconds(FullPictureHost::fullPictureHideSeconds);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(desktop->room<FullPictureHost>().fullPictureController(), nullptr);
}

TEST_F(FullPictureFileActionTest, ANoteOpenedWithItsStackFromTheLibraryWaitsForTheOverview)
{
    const NoteRecord budget = note(QStringLiteral("Budget"), Rect(100, 100, 300, 300), false);
    const NoteRecord trip = note(QStringLiteral("Trip"), Rect(500, 100, 300, 300), false);
    startWith({budget, trip});
    LibraryServices &library = desktop->room<NotesForLibrary>();
    library.libraryOpenNoteWithStack(budget.id);
    EXPECT_NE(desktop->window(budget.id), nullptr) << "no overview: at once";

    desktop->room<FullPictureHost>().toggleFullPicture();
    ASSERT_NE(fullPictures.current, nullptr);
    library.libraryOpenNoteWithStack(trip.id);
    EXPECT_EQ(desktop->window(trip.id), nullptr) << "not under the overview";
    scheduler.advanceSeconds(FullPictureHost::fullPictureHideSeconds);
    // Passing the hide time may leave the opening to Qt's event loop, so events are processed
    // until the window appears.
    ASSERT_TRUE(processEventsUntil([&] { return desktop->window(trip.id) != nullptr; }));
}

TEST_F(FullPictureFileActionTest, ClosingTheOverviewStopsTheCardsAudioThroughTheShell)
{
    startWith({note(QStringLiteral("Budget"), Rect(100, 100, 300, 300), false)});
    desktop->room<FullPictureHost>().toggleFullPicture();
    ASSERT_NE(fullPictures.current, nullptr);
    // Puts time between the two toggles, so the second is taken as a command of its own and closes
    // the overview.
    scheduler.advanceSeconds(1);
    // Counts from here, because starting or opening may already have stopped audio; closing has to
    // add exactly one stop.
    const int before = audioStops;
    desktop->room<FullPictureHost>().toggleFullPicture();
    EXPECT_EQ(audioStops, before + 1);
}

} // namespace
