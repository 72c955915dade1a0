/*
 * Tests when a store may remove attachment files and when it has to leave them alone. Files are
 * planted under Attachments/ and the store is started on the same folder; the fake trash and the
 * disk then show what was removed. Starting the store already sweeps unreferenced files, so a test
 * that needs such a file later writes it after startStore(). Removal goes through the orphan
 * sweep, the removal of a single file, the purge of a deleted entry or the queue of deferred
 * purges. A file that a note still references survives them.
 */
#include "StoreFixture.h"
#include "store/deleted/DeletedNoteEntry.h"

#include <QtCore/QFileInfo>

namespace {

class StoreAttachmentsTest : public StoreFixture
{
protected:
    // Builds the lower-case identifier-and-extension name that the tests expect on disk. Callers
    // pass the extension in lower case even where a record spells it in capitals.
    static QString fileName(const QUuid &id, const QString &extension)
    {
        return Identifier::text(id) + u'.' + extension;
    }
    void writeAttachment(const QString &name, const QByteArray &bytes = "bytes")
    {
        writeFile(QStringLiteral("Attachments/") + name, bytes);
    }
    bool attachmentExists(const QString &name) const
    {
        return QFileInfo::exists(path(QStringLiteral("Attachments/") + name));
    }
    // The image carries an identifier but no bytes, so the note merely refers to a file that the
    // test may or may not create.
    static NoteRecord noteWithImage(const QUuid &imageID)
    {
        NoteRecord record = note(QStringLiteral("with image"));
        FloatingImage image;
        image.id = imageID;
        record.floatingImages.append(image);
        return record;
    }
};

TEST_F(StoreAttachmentsTest, LaunchSweepTrashesOnlyUnreferencedFilesOfOurs)
{
    const QUuid shown = Identifier::make();
    const QUuid orphan = Identifier::make();
    writeNotesFile(QStringLiteral("notes.json"), {noteWithImage(shown)});
    writeAttachment(fileName(shown, QStringLiteral("png")));
    writeAttachment(fileName(orphan, QStringLiteral("png")));
    // This name is not an identifier, so the sweep must not take the file for an attachment
    // although no note refers to it.
    writeAttachment(QStringLiteral("readme.txt"));
    startStore();

    EXPECT_TRUE(attachmentExists(fileName(shown, QStringLiteral("png"))));
    EXPECT_TRUE(attachmentExists(QStringLiteral("readme.txt")));
    // Comparing the whole list also proves that nothing else went to the trash.
    EXPECT_EQ(trash.trashed, QStringList{fileName(orphan, QStringLiteral("png"))});

    // Written after the launch sweep, so only an explicit sweep can find it. The first call
    // reports one removed file and the second reports zero, as nothing is left to take.
    const QUuid later = Identifier::make();
    writeAttachment(fileName(later, QStringLiteral("png")));
    EXPECT_EQ(store->sweepOrphanAttachments(), 1);
    EXPECT_FALSE(attachmentExists(fileName(later, QStringLiteral("png"))));
    EXPECT_EQ(store->sweepOrphanAttachments(), 0);
}

// Runs two launches over the same orphan file, each with a different reason for doubt. The sweep
// and the direct removal are tried in both, and neither may touch the file.
TEST_F(StoreAttachmentsTest, FilesStayWhileOwnershipOrReferencesAreUncertain)
{
    const QUuid orphan = Identifier::make();
    writeAttachment(fileName(orphan, QStringLiteral("png")));

    // A first launch cannot tell whose files these are.
    startStore();
    EXPECT_TRUE(store->attachmentOwnershipIsUncertain());
    EXPECT_EQ(store->sweepOrphanAttachments(), 0);
    store->removeAttachmentFile(orphan, QStringLiteral("png"));
    store->removeAttachmentFilesWithIDPrefix(orphan);
    // The entry names the orphan with its exact extension, so only the uncertain ownership holds
    // the purge back.
    store->purgeFilesOfDeletedEntry(
        {Identifier::make(), {{orphan, QStringLiteral("png"), 5}}, false});
    EXPECT_TRUE(attachmentExists(fileName(orphan, QStringLiteral("png"))));
    EXPECT_EQ(store->attachmentStorageSummary().orphanCount, 0) << "every file counts as live";
    // Ends the first store so that the folder can be changed and then opened again as by a second
    // launch.
    store.reset();

    // An entry of Recently Deleted that cannot be read may hold any of them.
    writeNotesFile(QStringLiteral("notes.json"), {});
    writeFile(QStringLiteral("RecentlyDeleted/entry/record.json"), "{");
    startStore();
    EXPECT_TRUE(store->attachmentReferencesAreOpaque());
    EXPECT_EQ(store->sweepOrphanAttachments(), 0);
    store->removeAttachmentFile(orphan, QStringLiteral("png"));
    EXPECT_TRUE(attachmentExists(fileName(orphan, QStringLiteral("png"))));
    EXPECT_TRUE(trash.trashed.isEmpty());
}

// A deletion not yet written to the pending cloud work may still need the file's record.
TEST_F(StoreAttachmentsTest, NoFileIsRemovedWhilePendingCloudWorkIsUnsaved)
{
    const QUuid orphan = Identifier::make();
    const NoteRecord doomed = note(QStringLiteral("doomed"));
    writeNotesFile(QStringLiteral("notes.json"), {doomed});
    startStore();
    // Both this file and the blocker below come after the start: the launch sweep would have taken
    // the orphan, and the blocker is meant to stop the save caused by the deletion.
    writeAttachment(fileName(orphan, QStringLiteral("png")));
    // A folder in the pending work file's place: it can be neither read nor written.
    writeFile(QStringLiteral("ck-pending-deletes.json/blocker"), "x");

    store->deleteNote(doomed.id, false);
    // An ASSERT, because the checks that follow mean nothing unless the deletion really is waiting
    // to be saved.
    ASSERT_TRUE(store->cloudPendingDeletesNeedSave());
    EXPECT_EQ(store->sweepOrphanAttachments(), 0);
    store->removeAttachmentFile(orphan, QStringLiteral("png"));
    // Without a recorded extension the purge would match files by identifier alone; the unsaved
    // work has to stop that path as well.
    store->purgeFilesOfDeletedEntry({doomed.id, {{orphan, std::nullopt, 5}}, true});
    EXPECT_TRUE(attachmentExists(fileName(orphan, QStringLiteral("png"))));

    // The sweep reads the pending work again and writes it before it removes anything.
    QDir(path(QStringLiteral("ck-pending-deletes.json"))).removeRecursively();
    // One call does both jobs: with the blocker gone the pending work gets saved, and the orphan
    // is then removed and counted. No separate save is requested here.
    EXPECT_EQ(store->sweepOrphanAttachments(), 1);
    EXPECT_FALSE(store->cloudPendingDeletesNeedSave());
    EXPECT_FALSE(attachmentExists(fileName(orphan, QStringLiteral("png"))));
}

// Sets one deleted entry against a live note that shares an image and even the identifier with it.
// What the live note uses stays, and the rest of the entry's files go.
TEST_F(StoreAttachmentsTest, PurgingAnEntryRemovesItsFilesButNotWhatALiveNoteUses)
{
    const QUuid shared = Identifier::make();
    const QUuid own = Identifier::make();
    const QUuid unrecorded = Identifier::make();
    const NoteRecord live = noteWithImage(shared);
    writeNotesFile(QStringLiteral("notes.json"), {live});
    writeFile(QStringLiteral("NoteRTFD/%1.rtfd.bin").arg(Identifier::text(live.id)), "rtfd-live");
    startStore();
    // The launch is already over, so the files without a reference are still there when the purge
    // begins.
    for (const QString &name :
         {fileName(shared, QStringLiteral("png")), fileName(own, QStringLiteral("jpg")),
          fileName(unrecorded, QStringLiteral("pdf")), fileName(unrecorded, QStringLiteral("bin"))})
        writeAttachment(name);

    // The entry of a note whose identifier a live note took back keeps that note's sidecar.
    store->purgeFilesOfDeletedEntry({live.id,
                                     {{shared, QStringLiteral("png"), 5},
                                      {own, QStringLiteral("JPG"), 5},
                                      {unrecorded, std::nullopt, 5}},
                                     false});
    EXPECT_TRUE(attachmentExists(fileName(shared, QStringLiteral("png"))));
    EXPECT_FALSE(attachmentExists(fileName(own, QStringLiteral("jpg"))));
    EXPECT_FALSE(attachmentExists(fileName(unrecorded, QStringLiteral("pdf"))));
    EXPECT_FALSE(attachmentExists(fileName(unrecorded, QStringLiteral("bin"))));
    // One jpg, one pdf and one bin make three; the shared png is not among them.
    EXPECT_EQ(trash.trashed.size(), 3);
    EXPECT_TRUE(QFileInfo::exists(
        path(QStringLiteral("NoteRTFD/%1.rtfd.bin").arg(Identifier::text(live.id)))));
}

TEST_F(StoreAttachmentsTest, MissingFilesOfReceivedNotesAreMarkedForDownload)
{
    const QUuid present = Identifier::make();
    const QUuid missing = Identifier::make();
    NoteRecord record = noteWithImage(present);
    FileAttachment chip;
    chip.id = missing;
    // The capitals show that the spelling of the extension does not keep a missing file from being
    // marked.
    chip.fileExtension = QStringLiteral("PDF");
    record.fileAttachments.append(chip);
    writeNotesFile(QStringLiteral("notes.json"), {record});
    writeAttachment(fileName(present, QStringLiteral("png")));
    startStore();

    // Takes the identifiers of notes, not of attachments, and checks each file that those notes
    // refer to. Only the one absent from the disk becomes dirty.
    store->markMissingAttachmentFilesDirty({record.id});
    EXPECT_TRUE(store->syncBookkeeping().dirtyAttachmentIDs.contains(missing));
    EXPECT_FALSE(store->syncBookkeeping().dirtyAttachmentIDs.contains(present));
    // The missing file gets no entry at all in the result, rather than an empty extension.
    EXPECT_EQ(store->attachmentFileExtensionsOnDisk({present, missing}),
              (QHash<QUuid, QString>{{present, QStringLiteral("png")}}));
}

TEST_F(StoreAttachmentsTest, InlineImagesOfAnOlderFileMoveToAttachmentsAfterAOneTimeCopy)
{
    NoteRecord record = noteWithImage(Identifier::make());
    record.floatingImages[0].data = QByteArray("\x89PNG inline");
    record.floatingImages[0].fileExtension = QStringLiteral("PNG");
    writeNotesFile(QStringLiteral("notes.json"), {record});
    // Read before the start, because the store rewrites the file and the copy has to match the
    // earlier bytes exactly.
    const QByteArray before = fileBytes(QStringLiteral("notes.json"));
    startStore();

    EXPECT_EQ(fileBytes(QStringLiteral("notes.json.pre-image-sidecar.bak")), before);
    // The record says PNG, but the file is written with the extension in lower case.
    EXPECT_EQ(fileBytes(QStringLiteral("Attachments/") +
                        fileName(record.floatingImages[0].id, QStringLiteral("png"))),
              "\x89PNG inline");
    EXPECT_FALSE(store->noteByID(record.id)->floatingImages.at(0).data);
    // The record in memory loses its bytes during the start, while the notes file is written in
    // the background. Reading the disk before that write ends could still show the inline data.
    ASSERT_TRUE(processEventsUntil([this] { return !store->isWritingNotes(); }));
    EXPECT_FALSE(notesOnDisk().at(0).floatingImages.at(0).data) << "the file was rewritten";
}

// The cached total belongs to a key that depends on the note's media and not on its text or on
// file sizes. Replacing a file under the same identifier is therefore not noticed.
TEST_F(StoreAttachmentsTest, FootprintCountsFilesAndIsReusedWhileTheNoteKeepsItsKey)
{
    const QUuid image = Identifier::make();
    NoteRecord record = noteWithImage(image);
    writeNotesFile(QStringLiteral("notes.json"), {record});
    writeAttachment(fileName(image, QStringLiteral("png")), QByteArray(1000, 'x'));
    startStore();

    EXPECT_EQ(store->storageFootprintBytes(record), 1000);
    // The file shrinks from 1000 to 10 bytes and the text changes, yet the answer stays 1000.
    // Clearing the images changes the key, so the total is worked out again and gives 0.
    writeAttachment(fileName(image, QStringLiteral("png")), QByteArray(10, 'x'));
    record.text = QStringLiteral("text counts for nothing");
    EXPECT_EQ(store->storageFootprintBytes(record), 1000) << "same key: the cached total";
    record.floatingImages.clear();
    EXPECT_EQ(store->storageFootprintBytes(record), 0);
}

} // namespace

TEST_F(StoreAttachmentsTest, DeferredFilesArePurgedAtTheEndUnlessANoteStillUsesThem)
{
    const QUuid shown = Identifier::make();
    const QUuid dropped = Identifier::make();
    writeNotesFile(QStringLiteral("notes.json"), {noteWithImage(shown)});
    writeAttachment(fileName(shown, QStringLiteral("png")));
    startStore();
    writeAttachment(fileName(dropped, QStringLiteral("png")));
    // An undo could still want either; until the end both count as referenced.
    store->attachmentPurgeQueue().pending.insert(dropped, {QStringLiteral("png"), {}});
    store->attachmentPurgeQueue().pending.insert(shown, {QStringLiteral("png"), {}});
    // No note refers to the dropped file, so its entry in the queue is all that protects it from
    // this sweep.
    EXPECT_EQ(store->sweepOrphanAttachments(), 0);

    store->purgeDeferredAttachments();
    // The entry of the file that is still shown is dropped as well: a purge settles every entry it
    // handles, whether or not the file goes.
    EXPECT_TRUE(store->attachmentPurgeQueue().pending.isEmpty());
    EXPECT_FALSE(attachmentExists(fileName(dropped, QStringLiteral("png"))));
    EXPECT_TRUE(attachmentExists(fileName(shown, QStringLiteral("png"))));
    EXPECT_EQ(trash.trashed, QStringList{fileName(dropped, QStringLiteral("png"))});
}

// Follows an image and a video out of a note and the image back in again. Updating the note does
// not fill the queue by itself here; the test calls followMedia() after each change, as the
// editor's writers have to.
TEST_F(StoreAttachmentsTest, MediaRemovedInTheEditorWaitUntilPurgedOrBroughtBack)
{
    NoteRecord record = note(QStringLiteral("media"));
    FloatingImage image;
    image.id = Identifier::make();
    FloatingVideo video;
    video.id = Identifier::make();
    video.fileExtension = QStringLiteral("mp4");
    record.floatingImages = {image};
    record.floatingVideos = {video};
    writeNotesFile(QStringLiteral("notes.json"), {record});
    writeAttachment(fileName(image.id, image.fileExtension));
    writeAttachment(fileName(video.id, video.fileExtension));
    startStore();

    // The media lists' writers keep the queue in step with what left the note.
    AttachmentPurgeQueue &queue = store->attachmentPurgeQueue();
    store->updateNote(record.id, [](NoteRecord &note) {
        note.floatingImages.clear();
        note.floatingVideos.clear();
    });
    // The arguments are the owning note, the list before and the list after. The local record was
    // not touched by updateNote(), so it still holds the earlier lists. Whatever is in the first
    // list but not in the second gets queued.
    queue.followMedia(record.id, record.floatingImages, QList<FloatingImage>{});
    queue.followMedia(record.id, record.floatingVideos, QList<FloatingVideo>{});
    using Entry = AttachmentPurgeQueue::Entry;
    // The whole hash is compared, since the order of its keys is not defined. Each entry carries
    // the file's extension and the note it was removed from.
    EXPECT_EQ(store->attachmentPurgeQueue().pending,
              (QHash<QUuid, Entry>{{image.id, Entry{image.fileExtension, record.id}},
                                   {video.id, Entry{video.fileExtension, record.id}}}));
    // Undone: the image is back and its file must stay.
    store->updateNote(record.id, [&image](NoteRecord &note) { note.floatingImages = {image}; });
    // With the lists swapped the image counts as added, which takes its entry out of the queue.
    // The video was not part of this call and stays queued.
    queue.followMedia(record.id, QList<FloatingImage>{}, record.floatingImages);
    EXPECT_EQ(store->attachmentPurgeQueue().pending.keys(), QList<QUuid>{video.id});

    // Only entries owned by this note are handled. The image is safe twice over, being no longer
    // queued and referenced again.
    store->purgeDeferredAttachments(record.id);
    EXPECT_EQ(trash.trashed, QStringList{fileName(video.id, video.fileExtension)});
    EXPECT_TRUE(attachmentExists(fileName(image.id, image.fileExtension)));
}

// The closing identifier is a fresh one and not that of the note in the file. A purge selects by
// the owner stored in the entry, so it needs no live note with that identifier.
TEST_F(StoreAttachmentsTest, ANotesOwnDeferredFilesGoWhenItsWindowDoesAndOthersWait)
{
    const QUuid closing = Identifier::make();
    const QUuid mine = Identifier::make();
    const QUuid theirs = Identifier::make();
    writeNotesFile(QStringLiteral("notes.json"), {note(QStringLiteral("closing"))});
    startStore();
    writeAttachment(fileName(mine, QStringLiteral("png")));
    writeAttachment(fileName(theirs, QStringLiteral("png")));
    store->attachmentPurgeQueue().pending.insert(mine, {QStringLiteral("png"), closing});
    store->attachmentPurgeQueue().pending.insert(theirs,
                                                 {QStringLiteral("png"), Identifier::make()});

    store->purgeDeferredAttachments(closing);
    EXPECT_FALSE(attachmentExists(fileName(mine, QStringLiteral("png"))));
    EXPECT_TRUE(attachmentExists(fileName(theirs, QStringLiteral("png"))));
    // The entry of the other owner survives along with its file, so a later purge can still deal
    // with it.
    EXPECT_EQ(store->attachmentPurgeQueue().pending.keys(), QList<QUuid>{theirs});
}

// Five files of four identifiers wait in one folder, and a single purge has to tell apart what was
// replaced, cancelled, still used or owned by another note.
TEST_F(StoreAttachmentsTest, ScheduledFilesGoWithTheirNoteUnlessCancelledOrStillUsed)
{
    const QUuid closing = Identifier::make();
    const QUuid other = Identifier::make();
    const QUuid rescheduled = Identifier::make();
    const QUuid broughtBack = Identifier::make();
    const QUuid stillUsed = Identifier::make();
    const QUuid elsewhere = Identifier::make();
    writeNotesFile(QStringLiteral("notes.json"), {noteWithImage(stillUsed)});
    startStore();
    const QString png = QStringLiteral("png");
    for (const QUuid &id : {rescheduled, broughtBack, stillUsed, elsewhere})
        writeAttachment(fileName(id, png));
    writeAttachment(fileName(rescheduled, QStringLiteral("jpeg")));

    // A reference to the store's own queue, so the checks after the purge see its current state
    // and not a copy.
    AttachmentPurgeQueue &queue = store->attachmentPurgeQueue();
    queue.schedule(rescheduled, QStringLiteral("png"), closing);
    // The queue keeps one entry per identifier, so this call replaces the png with the jpeg. That
    // is why the purge later takes the jpeg and leaves the png of the same identifier on disk.
    queue.schedule(rescheduled, QStringLiteral("jpeg"), closing);
    queue.schedule(broughtBack, QStringLiteral("png"), closing);
    queue.schedule(stillUsed, QStringLiteral("png"), closing);
    queue.schedule(elsewhere, QStringLiteral("png"), other);
    EXPECT_EQ(queue.pending.value(rescheduled),
              (AttachmentPurgeQueue::Entry{QStringLiteral("jpeg"), closing}))
        << "the later entry wins";
    // The second identifier was never queued; cancelling it has no effect and disturbs no other
    // entry.
    queue.cancel({broughtBack, Identifier::make()});

    store->purgeDeferredAttachments(closing);
    EXPECT_EQ(trash.trashed, QStringList{fileName(rescheduled, QStringLiteral("jpeg"))});
    EXPECT_TRUE(attachmentExists(fileName(rescheduled, QStringLiteral("png"))));
    EXPECT_TRUE(attachmentExists(fileName(broughtBack, QStringLiteral("png"))))
        << "an undo brought it back";
    EXPECT_TRUE(attachmentExists(fileName(stillUsed, QStringLiteral("png"))))
        << "another note uses it";
    // The note's image keeps its file but loses its entry. Only the entry owned by the other note
    // is left.
    EXPECT_EQ(queue.pending.keys(), QList<QUuid>{elsewhere});

    // Without a note the purge covers every owner, so the remaining file goes now.
    store->purgeDeferredAttachments();
    EXPECT_FALSE(attachmentExists(fileName(elsewhere, QStringLiteral("png"))));
    EXPECT_TRUE(queue.pending.isEmpty());
}
