/*
 * Checks the functions that write one list of a note at a time, and what has to follow from such a
 * write. For images and videos, the new list is set against the stored one: what dropped out waits
 * in the store's purge queue under its attachment ID, with file extension and note, and what is in
 * the new list leaves the queue. Heading runs are written only if they differ, and replacing
 * checklists also drops reminders on items that are gone. Most tests work on a seeded store with
 * one note of two images; the checklist test needs only a record.
 */
#include "../WindowsFixture.h"
#include "model/note/HeadingRun.h"
#include "model/objects/FloatingChecklist.h"
#include "model/objects/media/FloatingImage.h"
#include "model/objects/media/FloatingVideo.h"
#include "model/tables/FloatingTable.h"
#include "windows/notes/NoteListUpdates.h"

#include <QtTest/QSignalSpy>

namespace {

using Entry = AttachmentPurgeQueue::Entry;

class NoteListUpdatesTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        imageA.id = Identifier::make();
        // The two extensions differ, so a queue entry also shows which image it was made from.
        imageA.fileExtension = QStringLiteral("png");
        imageB.id = Identifier::make();
        imageB.fileExtension = QStringLiteral("heic");
        NoteRecord record = note(QStringLiteral("pictures"), {100, 200, 300, 400}, false);
        record.floatingImages = {imageA, imageB};
        noteID = record.id;
        seedNotes({record});
        startDesktop();
    }

    // A reference to the live queue, not a copy: tests read it after each write and can also put
    // entries in by hand.
    QHash<QUuid, Entry> &pending() { return store->attachmentPurgeQueue().pending; }

    FloatingImage imageA;
    FloatingImage imageB;
    QUuid noteID;
};

// The checklist's ID comes first and the item's second; both are UUIDs, so swapping them would
// still compile.
ReminderAnchor itemAnchor(const QUuid &checklist, const QUuid &item)
{
    return {ReminderAnchor::Kind::floatingChecklistItem, checklist, item};
}

// With std::nullopt the reminder is tied to no object of the note.
NoteReminder reminderAt(std::optional<ReminderAnchor> anchor)
{
    NoteReminder reminder;
    reminder.id = Identifier::make();
    reminder.anchor = anchor;
    return reminder;
}

// Items keep the order of the IDs given, which lets a test remove a known one by its position.
FloatingChecklist checklistWith(const QList<QUuid> &itemIDs)
{
    FloatingChecklist checklist;
    checklist.id = Identifier::make();
    for (const QUuid &id : itemIDs) {
        InlineChecklistItem item;
        item.id = id;
        checklist.items.append(item);
    }
    return checklist;
}

} // namespace

TEST_F(NoteListUpdatesTest, ARemovedImageWaitsUnderItsNoteUntilItComesBack)
{
    // The note was seeded with imageA and imageB, so leaving imageA out of the list is what
    // deletes it.
    NoteListUpdates::persistFloatingImages(*store, noteID, {imageB});
    EXPECT_EQ(stored(noteID).floatingImages, QList<FloatingImage>{imageB});
    // The image kept is never queued.
    EXPECT_EQ(pending(), (QHash<QUuid, Entry>{{imageA.id, Entry{QStringLiteral("png"), noteID}}}));

    // Writing the same list again changes nothing.
    NoteListUpdates::persistFloatingImages(*store, noteID, {imageB});
    EXPECT_EQ(pending().keys(), QList<QUuid>{imageA.id});

    // Undoing the deletion writes the list with the image again: its file stays.
    NoteListUpdates::persistFloatingImages(*store, noteID, {imageA, imageB});
    EXPECT_TRUE(pending().isEmpty());
    EXPECT_EQ(stored(noteID).floatingImages, (QList<FloatingImage>{imageA, imageB}));
}

TEST_F(NoteListUpdatesTest, VideosKeepTheQueueInStepLikeImages)
{
    FloatingVideo memo;
    memo.id = Identifier::make();
    memo.fileExtension = QStringLiteral("m4a");
    // Adding a video queues nothing, and the note's two images are not taken for removed just
    // because this list holds none of them.
    NoteListUpdates::persistFloatingVideos(*store, noteID, {memo});
    EXPECT_TRUE(pending().isEmpty());
    // An empty list removes all the videos, here the single one.
    NoteListUpdates::persistFloatingVideos(*store, noteID, {});
    EXPECT_EQ(pending(), (QHash<QUuid, Entry>{{memo.id, Entry{QStringLiteral("m4a"), noteID}}}));
    // The second ID was never queued, and cancelling it does no harm to the rest of the call.
    NoteListUpdates::cancelAttachmentPurges(*store, {memo.id, Identifier::make()});
    EXPECT_TRUE(pending().isEmpty());
}

TEST_F(NoteListUpdatesTest, ForANoteTheStoreLacksNothingIsQueuedAndGivenMediaLeaveTheQueue)
{
    const QUuid unknown = Identifier::make();
    // Put in by hand under the known note, while the write below names another one: the entry is
    // found by the attachment's ID, whichever note it waits under.
    pending().insert(imageA.id, {QStringLiteral("png"), noteID});
    NoteListUpdates::persistFloatingImages(*store, unknown, {imageA});
    EXPECT_TRUE(pending().isEmpty());
    // The write must not create the missing note either.
    EXPECT_FALSE(store->noteByID(unknown));
}

TEST_F(NoteListUpdatesTest, EqualHeadingRunsMakeNoStoreUpdate)
{
    const QList<HeadingRun> runs{HeadingRun{0, 5, 1, QStringLiteral("Title"), {}}};
    // Counts the store's change signals, which is how a skipped write is told from one that stores
    // equal runs again.
    QSignalSpy updates(store.get(), &NoteStore::notesChanged);
    // Never recorded: always written.
    NoteListUpdates::persistHeadingRuns(*store, noteID, {});
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(stored(noteID).headingRuns, QList<HeadingRun>{});

    NoteListUpdates::persistHeadingRuns(*store, noteID, runs);
    ASSERT_EQ(updates.count(), 2);
    // Equal to what is stored by now, so the count stays at 2.
    NoteListUpdates::persistHeadingRuns(*store, noteID, runs);
    EXPECT_EQ(updates.count(), 2);
    EXPECT_EQ(stored(noteID).headingRuns, runs);
}

// The editor reports each kind's change as a mutation: media go through the queue, other
// kinds are replaced as they are.
TEST_F(NoteListUpdatesTest, TheEditorsObjectChangesQueueRemovedMediaOnly)
{
    // The mutation only edits the record and reports no removal; that imageA is gone has to be
    // found by comparing the images before and after.
    NoteListUpdates::replaceFloatingObjects(
        *store, noteID, [this](NoteRecord &record) { record.floatingImages = {imageB}; });
    EXPECT_EQ(pending().keys(), QList<QUuid>{imageA.id});

    FloatingTable table;
    table.id = Identifier::make();
    // This mutation leaves the images alone, so the queue still holds just imageA from the step
    // before.
    NoteListUpdates::replaceFloatingObjects(
        *store, noteID, [&table](NoteRecord &record) { record.floatingTables = {table}; });
    EXPECT_EQ(stored(noteID).floatingTables, QList<FloatingTable>{table});
    EXPECT_EQ(pending().keys(), QList<QUuid>{imageA.id});
}

TEST(NoteListChecklistsTest, RemindersOfItemsGoneWithTheirChecklistsGoToo)
{
    const QUuid kept = Identifier::make();
    const QUuid removed = Identifier::make();
    const QUuid otherItem = Identifier::make();
    const FloatingChecklist before = checklistWith({kept, removed});
    FloatingChecklist after = before;
    // The copy keeps the checklist's ID and loses its last item, the one named removed.
    after.items.removeLast();
    const FloatingChecklist other = checklistWith({otherItem});

    const NoteReminder onKept = reminderAt(itemAnchor(before.id, kept));
    const NoteReminder onRemoved = reminderAt(itemAnchor(before.id, removed));
    const NoteReminder onChecklist =
        reminderAt(ReminderAnchor{ReminderAnchor::Kind::floatingChecklist, before.id, {}});
    // Points at an image the record does not have; it must survive all the same, since only
    // reminders on checklist items are sorted out here.
    const NoteReminder onImage =
        reminderAt(ReminderAnchor{ReminderAnchor::Kind::floatingImage, Identifier::make(), {}});
    const NoteReminder unanchored = reminderAt(std::nullopt);
    const NoteReminder onOther = reminderAt(itemAnchor(other.id, otherItem));
    const QList<NoteReminder> all{onKept, onRemoved, onChecklist, onImage, unanchored, onOther};

    const struct
    {
        const char *name;
        QList<FloatingChecklist> checklists;
        QList<NoteReminder> remaining;
    } cases[] = {
        {"an item removed", {after, other}, {onKept, onChecklist, onImage, unanchored, onOther}},
        {"the whole checklist removed", {other}, {onChecklist, onImage, unanchored, onOther}},
        {"nothing removed", {before, other}, all},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        NoteRecord record;
        // The function changes the record in place, so each case needs a new one with the full
        // lists.
        record.floatingChecklists = {before, other};
        record.reminders = all;
        NoteListUpdates::replaceFloatingChecklists(record, c.checklists);
        EXPECT_EQ(record.floatingChecklists, c.checklists);
        EXPECT_EQ(record.reminders, c.remaining);
    }
}
