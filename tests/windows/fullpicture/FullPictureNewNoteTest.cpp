/*
 * Drives the overview's create-note callback and the desktop's own new-note path, then compares
 * the stored notes, the saved note orders and the calls the test overview recorded. A test first
 * fills the store with startWith, then shows the overview and takes its reference from
 * fullPictures.current, which is set by showing it. Work that waits on a delay runs when the test
 * advances the scheduler.
 */
#include "FullPictureCallbacksFixture.h"
#include "FullPictureSteps.h"
#include "TestFullPictureOverview.h"
#include "model/note/NoteLimit.h"
#include "model/note/record/NoteRecord.h"
#include "windows/notes/NewNotes.h"

using namespace Qt::StringLiterals;

namespace {

class FullPictureNewNoteTest : public FullPictureCallbacksFixture
{
protected:
    // Takes the last stored note as the newest. The list must not be empty, so call this after a
    // note has been made.
    QUuid newestNoteID() const { return store->notes().constLast().id; }
};

} // namespace

TEST_F(FullPictureNewNoteTest, ANewNoteIsFiledFirstAndCentredWithoutAWindow)
{
    const NoteFolder trips = fullPictureFolder(u"Trips"_s, 0);
    NoteRecord filed = note(u"filed"_s, {100, 100, 330, 480}, false);
    filed.folderIDs = {trips.id};
    startWith({filed});
    addFolders({trips});
    const QString key = Identifier::text(trips.id);
    AppPreferences preferences = store->preferences();
    // The saved order starts with the filed note alone, so the expected pair of made then filed
    // proves the new id goes in front and is not appended.
    preferences.folderNoteOrders.insert(key, {filed.id});
    store->setPreferences(preferences);
    showFullPicture();
    TestFullPictureOverview &overview = *fullPictures.current;
    // The filter is set on the shown overview and not in the preferences; the new note is expected
    // to land in Trips through it.
    overview.setup.folderFilter = FolderFilter::folder(trips.id);

    overview.callbacks.onCreateNote();
    // Stops if nothing was made, since newestNoteID would then return the filed note and the
    // checks below would look at the wrong one.
    ASSERT_EQ(store->notes().size(), 2);
    const QUuid made = newestNoteID();
    EXPECT_EQ(stored(made).folderIDs, QSet<QUuid>{trips.id});
    EXPECT_EQ(store->preferences().folderNoteOrders.value(key), (QList<QUuid>{made, filed.id}));
    EXPECT_EQ(overview.folderNoteOrders.value(key), (QList<QUuid>{made, filed.id}));
    EXPECT_EQ(overview.newNoteFlashes, 1);
    EXPECT_EQ(overview.spawnedNoteIDs, QList<QUuid>{made});
    EXPECT_EQ(overview.lastFocusNoteID, made);
    EXPECT_EQ(overview.notes.size(), 2);
    // Lets a second pass, so a window opened with a short delay would also be caught.
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(windowIsOpen(made));
}

TEST_F(FullPictureNewNoteTest, AllNotesPutTheNewNoteFirstInTheirOwnOrder)
{
    startWith({});
    showFullPicture();
    TestFullPictureOverview &overview = *fullPictures.current;

    overview.callbacks.onCreateNote();
    const QUuid made = newestNoteID();
    EXPECT_TRUE(stored(made).folderIDs.isEmpty());
    EXPECT_EQ(store->preferences().folderNoteOrders.value(u"__all__"_s), QList<QUuid>{made});
    EXPECT_EQ(overview.folderNoteOrders.value(u"__all__"_s), QList<QUuid>{made});
}

TEST_F(FullPictureNewNoteTest, AtTheNoteLimitTheLimitPromptComesInstead)
{
    QList<NoteRecord> notes;
    // Fills the store to exactly noteLimit, so the note asked for next is the first one too many.
    for (int index = 0; index < noteLimit; ++index)
        notes.append(note(u"note %1"_s.arg(index), {100, 100, 330, 480}, false));
    startWith(notes);
    showFullPicture();
    TestFullPictureOverview &overview = *fullPictures.current;

    overview.callbacks.onCreateNote();
    EXPECT_EQ(store->notes().size(), noteLimit);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().message, u"Note limit reached"_s);
    EXPECT_EQ(overview.newNoteFlashes, 0);
    EXPECT_EQ(overview.setNotesCalls, 0);
}

TEST_F(FullPictureNewNoteTest, ADesktopNoteMadeWhileTheOverviewIsUpGetsItsCardCentred)
{
    startWith({});
    showFullPicture();
    TestFullPictureOverview &overview = *fullPictures.current;

    desktop->room<NewNotes>().makeNewNote(false);
    // The card waits for the presentation delay: no call before the clock moves, exactly one after
    // it.
    EXPECT_EQ(overview.setNotesCalls, 0);
    scheduler.advanceSeconds(NewNotes::presentationDelaySeconds);
    const QUuid made = newestNoteID();
    EXPECT_EQ(overview.setNotesCalls, 1);
    EXPECT_EQ(overview.lastFocusNoteID, made);
    EXPECT_EQ(overview.notes.value(0).id, made);
}
