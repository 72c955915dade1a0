#include "FullPictureLifecycleFixture.h"
#include "TestFullPictureOverview.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/rooms/NoteWindowShell.h"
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
        adjustShell = [this, lifecycle](NoteWindowManager::Shell &shell) {
            lifecycle(shell);
            shell.stopAttachmentAudio = [this] {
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
    manager->notesForLibrary().libraryAfterFullPictureHides([&ran] { ++ran; });
    EXPECT_EQ(ran, 1);

    manager->fullPictureHost().toggleFullPicture();
    TestFullPictureOverview *overview = fullPictures.current;
    ASSERT_NE(overview, nullptr);
    manager->notesForLibrary().libraryAfterFullPictureHides([&ran] { ++ran; });
    EXPECT_EQ(overview->lastHideSeconds, FullPictureHost::fullPictureHideSeconds);
    EXPECT_EQ(ran, 1);
    scheduler.advanceSeconds(FullPictureHost::fullPictureHideSeconds);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(manager->fullPictureHost().fullPictureController(), nullptr);
}

TEST_F(FullPictureFileActionTest, ANoteOpenedWithItsStackFromTheLibraryWaitsForTheOverview)
{
    const NoteRecord budget = note(QStringLiteral("Budget"), Rect(100, 100, 300, 300), false);
    const NoteRecord trip = note(QStringLiteral("Trip"), Rect(500, 100, 300, 300), false);
    startWith({budget, trip});
    LibraryServices &library = manager->notesForLibrary();
    library.libraryOpenNoteWithStack(budget.id);
    EXPECT_NE(manager->window(budget.id), nullptr) << "no overview: at once";

    manager->fullPictureHost().toggleFullPicture();
    ASSERT_NE(fullPictures.current, nullptr);
    library.libraryOpenNoteWithStack(trip.id);
    EXPECT_EQ(manager->window(trip.id), nullptr) << "not under the overview";
    scheduler.advanceSeconds(FullPictureHost::fullPictureHideSeconds);
    ASSERT_TRUE(processEventsUntil([&] { return manager->window(trip.id) != nullptr; }));
}

TEST_F(FullPictureFileActionTest, ClosingTheOverviewStopsTheCardsAudioThroughTheShell)
{
    startWith({note(QStringLiteral("Budget"), Rect(100, 100, 300, 300), false)});
    manager->fullPictureHost().toggleFullPicture();
    ASSERT_NE(fullPictures.current, nullptr);
    scheduler.advanceSeconds(1);
    const int before = audioStops;
    manager->fullPictureHost().toggleFullPicture();
    EXPECT_EQ(audioStops, before + 1);
}

} // namespace
