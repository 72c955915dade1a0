/*
 * Checks what deleting, restoring and resetting leave behind in the note list, preferences, sync
 * bookkeeping, sidecar files and keychain. Each test starts from two loaded notes, doomed and
 * keeper, that share one image. Restore tests copy the record before deleting it, because the
 * store can no longer supply it afterwards. Changes in memory are checked straight after the call.
 * The writing or removal of a sidecar by an ordinary save is checked only after runDebouncedSave.
 */
#include "StoreFixture.h"
#include "model/note/NoteFolder.h"
#include "store/cloud/LocalStoreReplacement.h"
#include "store/deleted/DeletedNotePresentation.h"

#include <QtCore/QFileInfo>

namespace {

class StoreDeletionTest : public StoreFixture
{
protected:
    // doomed refers to both images and keeper only to shared, so deleting doomed frees own but not
    // shared. The notes file has to exist before startStore, which loads it.
    void SetUp() override
    {
        FloatingImage sharedImage;
        sharedImage.id = shared;
        FloatingImage ownImage;
        ownImage.id = own;
        doomed.floatingImages = {sharedImage, ownImage};
        doomed.richTextDataV2 = QByteArray("rtfd-doomed");
        keeper.floatingImages = {sharedImage};
        writeNotesFile(QStringLiteral("notes.json"), {doomed, keeper});
        startStore();
    }
    // The result is relative to the data folder: fileBytes and writeFile take it as it is, while
    // QFileInfo needs it wrapped in path().
    QString sidecar(const QUuid &id) const
    {
        return QStringLiteral("NoteRTFD/%1.rtfd.bin").arg(Identifier::text(id));
    }
    bool hasKey(const QUuid &id) { return crypto.storedKey(id).has_value(); }

    // The ids are set by member initialisers, so they are ready when SetUp builds the images from
    // them.
    QUuid shared = Identifier::make();
    QUuid own = Identifier::make();
    NoteRecord doomed = note(QStringLiteral("doomed"));
    NoteRecord keeper = note(QStringLiteral("keeper"));
};

TEST_F(StoreDeletionTest, DeletionLeavesNoTraceButTheCloudDeletions)
{
    scheduler.advanceSeconds(2.0);
    runDebouncedSave();
    // The sidecar must be on disk now, or the later check that it is gone would prove nothing.
    ASSERT_EQ(fileBytes(sidecar(doomed.id)), "rtfd-doomed");
    AppPreferences preferences = store->preferences();
    preferences.notesWithVisibleTitles = {doomed.id, keeper.id};
    preferences.closeButtonXStyleByNote.insert(Identifier::text(doomed.id), CloseButtonXStyle::Dot);
    preferences.noteOrder = {doomed.id, keeper.id};
    // This order holds doomed alone, so its whole entry must vanish. The next one also holds
    // keeper and must survive, shortened to one id.
    preferences.folderNoteOrders.insert(QStringLiteral("__all__"), {doomed.id});
    preferences.folderNoteOrders.insert(QStringLiteral("__unfiled__"), {keeper.id, doomed.id});
    store->setPreferences(preferences);
    ASSERT_TRUE(crypto.storeKey(doomed.id, QByteArray(32, 'k')));

    store->deleteNote(doomed.id, /*keepLockedNoteKey=*/true);
    EXPECT_FALSE(store->noteExists(doomed.id));
    const SyncBookkeeping &sync = store->syncBookkeeping();
    // keeper still uses the shared image, so its file is queued as dirty and not as deleted. No
    // other note uses own, so that one is queued for deletion.
    EXPECT_TRUE(sync.dirtyAttachmentIDs.contains(shared));
    EXPECT_FALSE(sync.deletedAttachmentIDs.contains(shared));
    EXPECT_TRUE(sync.deletedAttachmentIDs.contains(own));
    EXPECT_TRUE(sync.deletedNoteIDs.contains(doomed.id));
    // A deleted note must not also wait to be uploaded, so its id may be in only one of the two
    // sets.
    EXPECT_FALSE(sync.dirtyNoteIDs.contains(doomed.id));
    EXPECT_EQ(store->preferences().notesWithVisibleTitles, QList<QUuid>{keeper.id});
    EXPECT_TRUE(store->preferences().closeButtonXStyleByNote.isEmpty());
    EXPECT_EQ(store->preferences().noteOrder, QList<QUuid>{keeper.id});
    EXPECT_FALSE(store->preferences().folderNoteOrders.contains(QStringLiteral("__all__")));
    EXPECT_EQ(store->preferences().folderNoteOrders.value(QStringLiteral("__unfiled__")),
              QList<QUuid>{keeper.id});
    EXPECT_TRUE(hasKey(doomed.id)) << "Recently Deleted keeps the note: its key stays";

    runDebouncedSave();
    EXPECT_FALSE(QFileInfo::exists(path(sidecar(doomed.id))));

    // Only a locked note has a key; it goes off the main thread.
    ASSERT_TRUE(crypto.storeKey(keeper.id, QByteArray(32, 'k')));
    // The note is locked first so that its deletion, with keepLockedNoteKey false, has a key to
    // remove.
    store->updateNote(keeper.id, [](NoteRecord &record) { record.isLocked = true; });
    store->deleteNote(keeper.id, false);
    EXPECT_TRUE(processEventsUntil([&] { return !hasKey(keeper.id); }));
}

// A sealed note may know a file only by its recorded reference (written by another version).
TEST_F(StoreDeletionTest, AFileKnownOnlyByItsLockedReferenceGoesWithItsNote)
{
    NoteRecord sealed = note(QString());
    sealed.isLocked = true;
    sealed.encryptedPayload = QByteArray("sealed");
    const QUuid file = Identifier::make();
    // The id list is present but empty, so the reference below is the only place that names the
    // file. Code that read the ids alone would miss it.
    sealed.lockedAttachmentSidecarIDs = QList<QUuid>();
    sealed.lockedAttachmentSidecarReferences =
        QList<LockedAttachmentSidecarReference>{{file, QStringLiteral("pdf")}};
    store->insertNote(sealed);
    EXPECT_TRUE(store->syncBookkeeping().dirtyAttachmentIDs.contains(file));

    // Inserting the note queued the file as dirty. Deleting it must move the id to the deleted
    // set, not leave it in both.
    store->deleteNote(sealed.id, false);
    EXPECT_TRUE(store->syncBookkeeping().deletedAttachmentIDs.contains(file));
    EXPECT_FALSE(store->syncBookkeeping().dirtyAttachmentIDs.contains(file));
}

TEST_F(StoreDeletionTest, ARestoredNoteComesBackClosedWithItsRichTextAndPresentation)
{
    NoteFolder folder;
    folder.id = Identifier::make();
    folder.name = QStringLiteral("Still here");
    AppPreferences preferences = store->preferences();
    preferences.folders = {folder};
    // doomed comes first here. Deletion takes it out and the restore appends it, which is why the
    // order expected below is keeper, then doomed.
    preferences.notesWithVisibleTitles = {doomed.id, keeper.id};
    store->setPreferences(preferences);
    NoteRecord kept = *store->noteByID(doomed.id);
    kept.isOpen = true;
    // One folder id exists and the other was just made up. The restore keeps the first and drops
    // the second, so two ids become one.
    kept.folderIDs = {folder.id, Identifier::make()};
    store->deleteNote(doomed.id, true);
    // These bytes differ from the "rtfd-doomed" loaded at the start, so the checks below show
    // which source the sidecar was filled from.
    writeFile(QStringLiteral("package/rtfd.bin"), "rtfd-from-package");

    DeletedNotePresentation presentation;
    presentation.showsTitle = true;
    presentation.titleAlignment = TitleAlignment::Right;
    presentation.closeButtonXStyle = CloseButtonXStyle::Square;
    ASSERT_TRUE(
        store->restoreDeletedNote(kept, presentation, path(QStringLiteral("package/rtfd.bin"))));

    const NoteRecord restored = *store->noteByID(doomed.id);
    EXPECT_FALSE(restored.isOpen);
    EXPECT_FALSE(restored.richTextDataV2) << "its rich text is in the sidecar";
    EXPECT_EQ(restored.folderIDs, QSet<QUuid>{folder.id});
    EXPECT_EQ(fileBytes(sidecar(doomed.id)), "rtfd-from-package");
    EXPECT_EQ(store->preferences().notesWithVisibleTitles, (QList<QUuid>{keeper.id, doomed.id}));
    EXPECT_EQ(store->titleAlignment(doomed.id), TitleAlignment::Right);
    const SyncBookkeeping &sync = store->syncBookkeeping();
    // The deletion had queued the note and its own image for removal from the cloud. The restore
    // must withdraw those entries, or the next sync would delete what has just come back.
    EXPECT_FALSE(sync.deletedNoteIDs.contains(doomed.id));
    EXPECT_FALSE(sync.deletedAttachmentIDs.contains(own));
    EXPECT_FALSE(sync.rtfdSidecarDeletedIDs.contains(doomed.id));

    // The restored record carries no rich text in memory. The save must not take that for a body
    // without rich text and remove or overwrite the sidecar.
    runDebouncedSave();
    EXPECT_EQ(fileBytes(sidecar(doomed.id)), "rtfd-from-package") << "the flush keeps it";
    EXPECT_EQ(store->materializedRecord(restored).richTextDataV2, QByteArray("rtfd-from-package"));

    // The note is in the store again, so a second restore is refused with an error and does not
    // replace it.
    const auto again = store->restoreDeletedNote(kept, presentation, std::nullopt);
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error().code, RestoreDeletedNoteError::Code::NoteAlreadyExists);
}

TEST_F(StoreDeletionTest, AFailedRestoreChangesNothing)
{
    NoteRecord kept = *store->noteByID(doomed.id);
    store->deleteNote(doomed.id, true);
    // The snapshot is taken after the deletion, so it describes the state a failed restore has to
    // leave.
    const QList<NoteRecord> before = store->notes();
    // No test step writes missing.bin, so the copy fails. The note must stay out of the list and
    // its queued cloud deletion must stay in place.
    const auto failed = store->restoreDeletedNote(kept, {}, path(QStringLiteral("missing.bin")));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().code, RestoreDeletedNoteError::Code::RichTextCopyFailed);
    EXPECT_EQ(store->notes(), before);
    EXPECT_TRUE(store->syncBookkeeping().deletedNoteIDs.contains(doomed.id));
}

// Without a rich-text file the record's own rich text is the only copy left: it is kept
// and written to a new sidecar, never dropped. A locked note's body stays in its seal.
TEST_F(StoreDeletionTest, RestoringWithoutAFileKeepsTheRecordsOwnRichText)
{
    NoteRecord kept = *store->noteByID(doomed.id);
    kept.richTextDataV2 = QByteArray("rtfd-in-record");
    store->deleteNote(doomed.id, true);
    ASSERT_TRUE(store->restoreDeletedNote(kept, {}, std::nullopt));
    // With no file to copy, the bytes stay on the record until the next save writes them to the
    // sidecar. Dropping them here would lose the text.
    EXPECT_EQ(store->noteByID(doomed.id)->richTextDataV2, QByteArray("rtfd-in-record"));
    runDebouncedSave();
    EXPECT_EQ(fileBytes(sidecar(doomed.id)), "rtfd-in-record");

    NoteRecord locked = *store->noteByID(keeper.id);
    locked.isLocked = true;
    locked.encryptedPayload = QByteArray("sealed");
    store->deleteNote(keeper.id, true);
    // A readable sidecar lies on disk for a note that comes back locked. The restore must remove
    // it and must not copy the package file in its place, or the body could be read outside the
    // seal.
    writeFile(sidecar(keeper.id), "rtfd-stale plain text");
    writeFile(QStringLiteral("package/rtfd.bin"), "rtfd-from-package");
    ASSERT_TRUE(store->restoreDeletedNote(locked, {}, path(QStringLiteral("package/rtfd.bin"))));
    EXPECT_FALSE(QFileInfo::exists(path(sidecar(keeper.id))));
    EXPECT_TRUE(store->syncBookkeeping().rtfdSidecarDirtyIDs.contains(keeper.id));
}

TEST_F(StoreDeletionTest, ResetLeavesAnEmptyStoreWithDefaultPreferences)
{
    defaults.setValue<QString>(AppPreferences::defaultNewNoteTextKey, QStringLiteral("Hello"));
    defaults.setValue<int>("Mirvo.spotlightIndexVersion", 3);
    // The folder, the deletion and the edit give the reset something to clear in the note list,
    // the preferences and the sync sets.
    store->createFolder(QStringLiteral("Work"), std::nullopt);
    store->deleteNote(keeper.id, true);
    store->updateNote(doomed.id, [](NoteRecord &r) { r.text = QStringLiteral("edited"); });

    store->resetAllLocalData();
    EXPECT_TRUE(store->notes().isEmpty());
    AppPreferences expected;
    // The modification time is copied from the store because its value is not under test. Every
    // other preference must equal its default.
    expected.preferencesModifiedAt = store->preferences().preferencesModifiedAt;
    EXPECT_EQ(store->preferences(), expected);
    const SyncBookkeeping &sync = store->syncBookkeeping();
    for (const QSet<QUuid> *set :
         {&sync.dirtyNoteIDs, &sync.deletedNoteIDs, &sync.dirtyAttachmentIDs,
          &sync.deletedAttachmentIDs, &sync.dirtyFolderIDs, &sync.deletedFolderIDs,
          &sync.spotlightDirtyNoteIDs, &sync.rtfdSidecarDirtyIDs, &sync.rtfdSidecarDeletedIDs})
        EXPECT_TRUE(set->isEmpty());
    EXPECT_FALSE(sync.dirtyPreferences);
    EXPECT_TRUE(store->unclaimedCloudAttachmentIDs().isEmpty());
    EXPECT_FALSE(defaults.contains(AppPreferences::defaultNewNoteTextKey));
    EXPECT_FALSE(defaults.contains("Mirvo.spotlightIndexVersion"));
    // The reset leaves this flag set in the defaults while the two keys written above are removed.
    EXPECT_EQ(defaults.value<bool>(LocalStoreReplacement::pendingKey), true);
    // The clock has not been advanced since the reset, so no debounced save can have emptied the
    // file. The reset wrote it itself.
    EXPECT_TRUE(notesOnDisk().isEmpty()) << "flushed at once";
}

} // namespace
