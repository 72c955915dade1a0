/*
 * Follows what happens to local notes when the cloud reports them deleted. Each identifier is
 * weighed against the baseline, the date of the version last synced: with no baseline the note
 * stays and is pushed again, with a later edit it lives on as a copy, and otherwise it is staged
 * for recovery and removed. Files, keys, the search index and the bookkeeping must then agree with
 * that outcome. The tests start a store from a notes file, apply the deletions through one helper
 * and read the results from recording fakes.
 */
#include "FetchedChangeServicesFake.h"
#include "FetchedNoteFixture.h"
#include "IdleCloudSync.h"
#include "StoreFixture.h"
#include "model/note/LockedNotePayload.h"
#include "model/note/LockedNoteSealing.h"
#include "model/objects/media/FloatingImage.h"

#include <QtCore/QFileInfo>
#include <QtTest/QSignalSpy>

namespace {

// A system search index that remembers what it was asked to forget.
class RecordingSearchIndex final : public SearchIndexLink
{
public:
    bool canIndexNow() const override { return true; }
    void indexNotes(const QList<NoteRecord> &, std::function<void(bool)> completion) override
    {
        // Answers at once with success, so no indexing request is left waiting for a reply.
        completion(true);
    }
    void deleteItems(const QList<QUuid> &noteIDs) override { deleted.append(noteIDs); }
    void deleteAllItems() override {}

    QList<QUuid> deleted;
};

class RemoteDeletionTest : public StoreFixture
{
protected:
    RemoteDeletionTest()
    {
        // The links are set before any test body starts the store.
        searchIndex = &index;
        cloudSync = &sync;
        conflictCopyNotices = &notices;
    }

    NoteStore &startWith(const QList<NoteRecord> &notes)
    {
        writeNotesFile(QStringLiteral("notes.json"), notes);
        // A fresh fake drops whatever was staged or refused before, which matters to the test that
        // starts the store twice. Refusals must therefore be set after this call.
        services = FetchedChangeServicesFake();
        return startStore();
    }
    QSet<QUuid> applyDeletions(const QSet<QUuid> &ids, const QHash<QUuid, Date> &baselines,
                               bool clearPendingDeletions = true)
    {
        const QSet<QUuid> removed =
            store->applyCloudDeletions(ids, baselines, clearPendingDeletions, services);
        // Waits until the notes have been written, so that checks of the disk and of the write
        // count see the final state.
        EXPECT_TRUE(processEventsUntil([this] { return !store->isWritingNotes(); }));
        return removed;
    }
    QList<QUuid> storedIDs() const
    {
        QList<QUuid> ids;
        for (const NoteRecord &record : store->notes())
            ids.append(record.id);
        return ids;
    }
    static NoteRecord noteWithImages(const QString &text, const QList<QUuid> &imageIDs)
    {
        NoteRecord record = note(text);
        for (const QUuid &id : imageIDs) {
            FloatingImage image;
            image.id = id;
            record.floatingImages.append(image);
        }
        return record;
    }
    static QString imageFile(const QUuid &id) { return Identifier::text(id) + ".png"; }
    void writeImage(const QUuid &id) { writeFile("Attachments/" + imageFile(id), "png bytes"); }
    bool imageExists(const QUuid &id) const
    {
        return QFileInfo::exists(path("Attachments/" + imageFile(id)));
    }
    bool keyIsStored(const QUuid &id) { return crypto.storedKey(id).has_value(); }

    RecordingSearchIndex index;
    IdleCloudSync sync;
    RecordingConflictNotices notices;
    FetchedChangeServicesFake services;
};

TEST_F(RemoteDeletionTest, ANoteNeverSyncedFromHereStaysAndIsPushedAgain)
{
    const NoteRecord local = note("written here");
    startWith({local});
    const int writesBefore = writer.completedWrites;

    // No baseline means that this note was never known to be in the cloud, so the deletion cannot
    // be about the content held here.
    EXPECT_TRUE(applyDeletions({local.id}, {}).isEmpty());

    EXPECT_EQ(storedIDs(), QList<QUuid>{local.id});
    EXPECT_TRUE(store->syncBookkeeping().dirtyNoteIDs.contains(local.id));
    EXPECT_FALSE(store->syncBookkeeping().deletedNoteIDs.contains(local.id));
    EXPECT_TRUE(services.staged.isEmpty());
    // The note itself is unchanged, but one write is still expected.
    EXPECT_EQ(writer.completedWrites, writesBefore + 1);
}

TEST_F(RemoteDeletionTest, ANoteEditedSinceItsBaselineLivesOnAsAConflictCopy)
{
    const NoteRecord local = note("edited here");
    startWith({local});
    ASSERT_TRUE(crypto.storeKey(local.id, *NoteCrypto::makeKey()));
    // The note is 2 ms newer than its baseline, which is enough to count as edited here.
    const Date baseline = local.modifiedAt.addingSeconds(-0.002);

    // The original identifier is reported as removed although the text survives, because the copy
    // lives under a new identifier.
    EXPECT_EQ(applyDeletions({local.id}, {{local.id, baseline}}), QSet<QUuid>{local.id});

    ASSERT_EQ(notices.recorded.size(), 1);
    EXPECT_EQ(storedIDs(), QList<QUuid>{notices.recorded.first()});
    EXPECT_EQ(store->noteByID(notices.recorded.first())->text, "edited here");
    // Nothing is staged for recovery, since the conflict copy already keeps the edited text.
    EXPECT_TRUE(services.staged.isEmpty());
    EXPECT_TRUE(keyIsStored(local.id));
    EXPECT_EQ(notesOnDisk().size(), 1);
}

TEST_F(RemoteDeletionTest, AnEditedNoteThatCannotBeCopiedStaysAndIsPushedAgain)
{
    // Its picture's file is gone, so no copy can hold it.
    const NoteRecord local = noteWithImages("edited here", {Identifier::make()});
    startWith({local});

    // A baseline of zero makes the note count as edited. With no copy possible, removing it would
    // lose the edit, so it is kept and nothing is reported as removed.
    EXPECT_TRUE(applyDeletions({local.id}, {{local.id, Date(0)}}).isEmpty());

    EXPECT_EQ(storedIDs(), QList<QUuid>{local.id});
    EXPECT_TRUE(store->syncBookkeeping().dirtyNoteIDs.contains(local.id));
}

TEST_F(RemoteDeletionTest, AnUnchangedNoteIsStagedForRecoveryThenRemovedWithItsTraces)
{
    NoteRecord doomed = note("synced");
    doomed.richTextDataV2 = QByteArray("rtfd-synced");
    const NoteRecord other = note("other");
    const QString sidecar = "NoteRTFD/" + Identifier::text(doomed.id) + ".rtfd.bin";
    writeFile(sidecar, "rtfd-synced");
    startWith({doomed, other});
    ASSERT_FALSE(store->noteByID(doomed.id)->richTextDataV2) << "released: the sidecar holds it";
    ASSERT_TRUE(crypto.storeKey(doomed.id, *NoteCrypto::makeKey()));
    QSignalSpy removedSignal(store.get(), &NoteStore::notesDeletedFromCloud);
    // The dates differ by 0.9 ms, which still counts as unchanged; compare the 2 ms that count as
    // an edit above.
    const Date baseline = doomed.modifiedAt.addingSeconds(0.0009);

    // The second identifier belongs to no local note and must not appear among those removed.
    EXPECT_EQ(applyDeletions({doomed.id, Identifier::make()}, {{doomed.id, baseline}}),
              QSet<QUuid>{doomed.id});

    ASSERT_EQ(services.staged.size(), 1);
    EXPECT_EQ(services.staged.first().text, "synced");
    // The rich text was no longer in memory, so it has to be read back from the sidecar before
    // that file is deleted.
    EXPECT_EQ(services.staged.first().richTextDataV2, QByteArray("rtfd-synced"));
    EXPECT_FALSE(QFileInfo::exists(path(sidecar)));
    // The clock has not moved since launch, so the staging time equals the launch time.
    EXPECT_EQ(services.stagedAt.first(), Date(launchTime));
    EXPECT_EQ(storedIDs(), QList<QUuid>{other.id});
    EXPECT_EQ(notesOnDisk().size(), 1);
    ASSERT_EQ(removedSignal.size(), 1);
    EXPECT_EQ(removedSignal.first().first().value<QSet<QUuid>>(), QSet<QUuid>{doomed.id});
    EXPECT_EQ(index.deleted, QList<QUuid>{doomed.id});
    const SyncBookkeeping &bookkeeping = store->syncBookkeeping();
    EXPECT_FALSE(bookkeeping.dirtyNoteIDs.contains(doomed.id));
    EXPECT_FALSE(bookkeeping.spotlightDirtyNoteIDs.contains(doomed.id));
    EXPECT_TRUE(keyIsStored(doomed.id)); // for a restore
}

TEST_F(RemoteDeletionTest, ANoteThatCannotBeStagedIsRemovedAllTheSameAndLosesItsKey)
{
    NoteRecord doomed = note("");
    doomed.isLocked = true;
    doomed.encryptedPayload = QByteArrayLiteral("sealed");
    startWith({doomed});
    ASSERT_TRUE(crypto.storeKey(doomed.id, *NoteCrypto::makeKey()));
    // The fake now refuses this note, so no recovery entry will exist for it.
    services.refusedStaging.insert(doomed.id);

    EXPECT_EQ(applyDeletions({doomed.id}, {{doomed.id, doomed.modifiedAt}}),
              QSet<QUuid>{doomed.id});

    EXPECT_TRUE(store->notes().isEmpty());
    // With no entry to restore, the key has no further use. Its removal may finish after the call
    // returns, hence the wait.
    EXPECT_TRUE(processEventsUntil([&] { return !keyIsStored(doomed.id); }));
}

TEST_F(RemoteDeletionTest, AnOpenedLockedNoteIsStagedSealedWhenItsKeyIsCached)
{
    const QByteArray key = *NoteCrypto::makeKey();
    // Both rounds open the note in memory and differ only in whether its key is at hand when the
    // deletion arrives.
    for (const bool keyCached : {true, false}) {
        NoteRecord locked = note({});
        locked.isLocked = true;
        locked.encryptedPayload = *NoteCrypto::seal("old body", key);
        startWith({locked});
        LockedNotePayload opened = LockedNotePayload::fromNote(locked);
        // The opened body differs from the sealed one, which shows below whether staging sealed
        // the current text again or reused the old payload.
        opened.text = "secret";
        store->applyUnlockedBody(locked.id, opened);
        if (keyCached)
            crypto.cacheKey(locked.id, key);
        else
            crypto.forget(locked.id);

        applyDeletions({locked.id}, {{locked.id, locked.modifiedAt}});

        ASSERT_EQ(services.staged.size(), 1);
        const NoteRecord staged = services.staged.first();
        // With the key cached, the body is sealed and the plain text cleared. Without it the text
        // cannot be sealed, so the entry keeps the opened body beside the old payload and nothing
        // is lost.
        EXPECT_EQ(staged.isBodyUnsealed, !keyCached);
        EXPECT_EQ(staged.text.isEmpty(), keyCached);
        if (keyCached) {
            const auto payload = LockedNoteSealing::openPayload(*staged.encryptedPayload, key);
            ASSERT_TRUE(payload);
            EXPECT_EQ(payload->text, "secret");
        } else {
            EXPECT_EQ(staged.encryptedPayload, locked.encryptedPayload);
        }
        // Closes this round's store before the next one writes its own notes file to the same
        // folder.
        store.reset();
    }
}

TEST_F(RemoteDeletionTest, OnlyFilesNoNoteAndNoStagedEntryNeedsGoToTheTrash)
{
    // Three files with different holders: shared is still used by the remaining note, ownOfStaged
    // is needed by a recovery entry, and ownOfUnstaged is left with nobody.
    const QUuid shared = Identifier::make();
    const QUuid ownOfStaged = Identifier::make();
    const QUuid ownOfUnstaged = Identifier::make();
    const NoteRecord staged = noteWithImages("staged", {shared, ownOfStaged});
    const NoteRecord unstaged = noteWithImages("unstaged", {shared, ownOfUnstaged});
    const NoteRecord remaining = noteWithImages("remaining", {shared});
    for (const QUuid &id : {shared, ownOfStaged, ownOfUnstaged})
        writeImage(id);
    startWith({staged, unstaged, remaining});
    services.refusedStaging.insert(unstaged.id);
    for (const NoteRecord &record : {staged, unstaged, remaining})
        store->registerAttachmentsOfNote(record);

    applyDeletions({staged.id, unstaged.id},
                   {{staged.id, staged.modifiedAt}, {unstaged.id, unstaged.modifiedAt}});

    EXPECT_TRUE(imageExists(shared));
    EXPECT_TRUE(imageExists(ownOfStaged));
    EXPECT_FALSE(imageExists(ownOfUnstaged));
    EXPECT_EQ(trash.trashed, QStringList{imageFile(ownOfUnstaged)});
    const QSet<QUuid> files{shared, ownOfStaged, ownOfUnstaged};
    // Uploads are narrower than files on disk: ownOfStaged stays on disk for a restore but leaves
    // the upload queue, because no live note uses it.
    EXPECT_EQ(store->syncBookkeeping().dirtyAttachmentIDs & files, QSet<QUuid>{shared});
}

TEST_F(RemoteDeletionTest, NoFileGoesWhileSomeReferenceCannotBeRead)
{
    const QUuid own = Identifier::make();
    const NoteRecord doomed = noteWithImages("doomed", {own});
    writeImage(own);
    // A Recently Deleted entry that cannot be read may still name the file.
    writeFile(QStringLiteral("RecentlyDeleted/entry/record.json"), "{");
    startWith({doomed});
    // With staging refused, the picture has no known holder and would go to the trash as in the
    // test above. The unreadable entry alone holds it back.
    services.refusedStaging.insert(doomed.id);

    // Doubt about files does not delay the note, which is removed as usual.
    EXPECT_EQ(applyDeletions({doomed.id}, {{doomed.id, doomed.modifiedAt}}),
              QSet<QUuid>{doomed.id});

    EXPECT_TRUE(imageExists(own));
    EXPECT_TRUE(trash.trashed.isEmpty());
}

TEST_F(RemoteDeletionTest, AnEmptySetChangesNothingAndWritesNothing)
{
    startWith({note("stays")});
    const int writesBefore = writer.completedWrites;
    const QList<NoteRecord> before = store->notes();

    EXPECT_TRUE(applyDeletions({}, {}).isEmpty());

    EXPECT_EQ(store->notes(), before);
    EXPECT_EQ(writer.completedWrites, writesBefore);
}

TEST(RemoteDeletion, LockedSidecarAttachmentsListTheIdentifiersThenTheReferences)
{
    NoteRecord record;
    const QUuid first = Identifier::make();
    const QUuid second = Identifier::make();
    record.lockedAttachmentSidecarIDs = QList<QUuid>{first};
    record.lockedAttachmentSidecarReferences =
        QList<LockedAttachmentSidecarReference>{{second, QStringLiteral("png")}};
    // Order matters in this comparison: the plain identifiers come before those taken from the
    // references. A record with neither list gives an empty result, not an error.
    EXPECT_EQ(NoteStore::lockedSidecarAttachmentIDs(record), (QList<QUuid>{first, second}));
    EXPECT_TRUE(NoteStore::lockedSidecarAttachmentIDs(NoteRecord()).isEmpty());
}

} // namespace
