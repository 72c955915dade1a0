/*
 * Checks that opening a referenced note creates its window and marks the stored record open, first
 * on a bare desktop and then under a full-picture overview. In the second case the opening is put
 * off on the fixture's scheduler, so the test moves time forward by hand.
 */
#include "../WindowsFixture.h"
#include "FullPictureSteps.h"
#include "TestFullPictureOverview.h"
#include "windows/defaultnote/ReferencedNoteOpening.h"

namespace {

class ReferencedNoteOpeningTest : public WindowsFixture
{};

} // namespace

TEST_F(ReferencedNoteOpeningTest, TheNoteOpensAtOnceWithoutAnOverview)
{
    const NoteRecord closed = note(QStringLiteral("Embedded"), {100, 200, 330, 300}, false);
    seedNotes({closed});
    TestDesktop &windows = startDesktop();
    ASSERT_EQ(windows.window(closed.id), nullptr);

    openReferencedNote(windows.room<NoteOpeningOverFullPicture>(), closed.id);
    EXPECT_NE(windows.window(closed.id), nullptr);
    EXPECT_TRUE(stored(closed.id).isOpen);
}

TEST_F(ReferencedNoteOpeningTest, AFullPictureOverviewGoesFirstAndTheNoteOpensAfterIt)
{
    const NoteRecord closed = note(QStringLiteral("Embedded"), {100, 200, 330, 300}, false);
    seedNotes({closed});
    TestDesktop &windows = startDesktop();
    showFullPicture();
    TestFullPictureOverview *overview = fullPictures.current;
    ASSERT_NE(overview, nullptr);

    openReferencedNote(windows.room<NoteOpeningOverFullPicture>(), closed.id);
    EXPECT_EQ(overview->hideRequests, 1);
    EXPECT_EQ(overview->lastHideSeconds, 0.3);
    EXPECT_EQ(windows.window(closed.id), nullptr) << "not while the overview fades";
    // The hide was asked to take 0.3 seconds, so 0.31 lands just past the fade and the waiting
    // opening runs.
    scheduler.advanceSeconds(0.31);
    EXPECT_NE(windows.window(closed.id), nullptr);
    EXPECT_TRUE(stored(closed.id).isOpen);
}
