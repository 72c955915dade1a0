/*
 * Sends fetched notes through a running store and checks the outcome: the note kept, the set of
 * identifiers returned, the upload and deletion bookkeeping, and what commitCloudApply settles
 * afterwards. The second argument of applyFetchedNotes maps a note to its modification date at the
 * last sync; comparing both sides with that date tells which of them moved, and without an entry
 * differing versions count as a conflict. The returned set names the notes for which the cloud's
 * version now stands. Locked notes are built with real encryption, so their sealed bodies and
 * cached keys behave as in use.
 */
#include "FetchedNoteFixture.h"
#include "model/note/LockedNotePayload.h"
#include "model/note/LockedNoteSealing.h"

#include <QtTest/QSignalSpy>

namespace {

// Serves both as the modification date of the local notes and as the last synced date handed to
// the store, so a local note counts as unmoved unless a test shifts it.
constexpr double synced = 690000000.0;

class FetchedNoteApplyTest : public FetchedNoteFixture
{
protected:
    NoteRecord localNote(const QString &text)
    {
        NoteRecord record = note(text);
        record.modifiedAt = Date(synced);
        return record;
    }

    // Locks `record` under its cached key (a new one the first time), sealing its body;
    // `opened` leaves the body in memory as an unlocked note holds it.
    NoteRecord locked(NoteRecord record, bool opened)
    {
        if (!crypto.cachedKey(record.id))
            crypto.storeKey(record.id, *NoteCrypto::makeKey());
        // The body has to be copied before clearBody empties the record, as it is needed for
        // sealing and again to restore an opened note.
        const LockedNotePayload body = LockedNotePayload::fromNote(record);
        record.isLocked = true;
        record.isBodyUnsealed = false;
        record.encryptedPayload = *NoteCrypto::seal(LockedNoteSealing::encodedPayload(body),
                                                    *crypto.cachedKey(record.id));
        // Empty lists are not the same as absent ones: they say that the sealed body has no image
        // files, whereas absent lists mean that the references are missing.
        record.lockedAttachmentSidecarIDs = QList<QUuid>();
        record.lockedAttachmentSidecarReferences = QList<LockedAttachmentSidecarReference>();
        record.clearBody();
        if (opened)
            record.restoreBody(body);
        return record;
    }

    // One sealed body, once with the reference to its image file and once without.
    std::pair<NoteRecord, NoteRecord> sealedWithAndWithoutReferences(const QUuid &image)
    {
        NoteRecord withReferences = locked(localNote(QStringLiteral("secret")), false);
        withReferences.lockedAttachmentSidecarIDs = QList<QUuid>{image};
        withReferences.lockedAttachmentSidecarReferences =
            QList<LockedAttachmentSidecarReference>{{image, QStringLiteral("png")}};
        // Copied instead of sealed again, because a second sealing would give other bytes and the
        // two versions would no longer share one sealed body.
        NoteRecord withoutReferences = withReferences;
        withoutReferences.lockedAttachmentSidecarIDs.reset();
        withoutReferences.lockedAttachmentSidecarReferences.reset();
        return {withReferences, withoutReferences};
    }
};

// A note unknown here takes nothing over from the other computer's screen: the empty frame becomes
// the default one, the note arrives closed and as never viewed. The opacity of 40 is out of range
// and is repaired to 1.
TEST_F(FetchedNoteApplyTest, NewNoteIsPlacedClosedAndRepaired)
{
    NoteStore &store = storeWith({});
    NoteRecord fetched = localNote(QStringLiteral("from elsewhere"));
    fetched.frame = Rect();
    fetched.opacity = 40;
    fetched.isOpen = true;

    EXPECT_EQ(store.applyFetchedNotes({fetched}, {}), QSet<QUuid>{fetched.id});
    const NoteRecord stored = *store.noteByID(fetched.id);
    EXPECT_EQ(stored.frame, Rect(100, 100, 305, 455));
    EXPECT_FALSE(stored.isOpen);
    EXPECT_EQ(stored.lastViewedAt, Date::distantPast());
    EXPECT_EQ(stored.opacity, 1.0);
    EXPECT_FALSE(store.syncBookkeeping().dirtyNoteIDs.contains(fetched.id));
    waitForWrites();
    ASSERT_EQ(notesOnDisk().size(), 1);
    EXPECT_EQ(notesOnDisk().first().text, QStringLiteral("from elsewhere"));
}

// The fetched date is 0.002 s past the synced one, just enough to count as an edit, while the
// local note has not moved. Text comes from the cloud; frame and open state stay those of this
// computer.
TEST_F(FetchedNoteApplyTest, RemoteEditReplacesTheNoteButKeepsItsPlaceHere)
{
    NoteRecord local = localNote(QStringLiteral("old"));
    local.isOpen = true;
    NoteStore &store = storeWith({local});
    NoteRecord fetched = editedAt(local, synced + 0.002, QStringLiteral("new"));
    fetched.frame = Rect(900, 900, 400, 400);
    fetched.isOpen = false;
    const quint64 revision = store.contentRevision(local.id);

    const QSet<QUuid> taken = store.applyFetchedNotes({fetched}, {{local.id, Date(synced)}});
    EXPECT_EQ(taken, QSet<QUuid>{local.id});
    const NoteRecord stored = *store.noteByID(local.id);
    EXPECT_EQ(stored.text, QStringLiteral("new"));
    EXPECT_EQ(stored.frame, local.frame);
    EXPECT_TRUE(stored.isOpen);
    // The content revision has to grow, so that whoever compares revisions notices the replaced
    // text.
    EXPECT_GT(store.contentRevision(local.id), revision);
    EXPECT_FALSE(store.syncBookkeeping().dirtyNoteIDs.contains(local.id));
}

// The first note moved only here, by 30 seconds, so the cloud's text is refused. The second is
// identical on both sides and is still reported as taken, because the cloud's version and the
// local one agree.
TEST_F(FetchedNoteApplyTest, LocalEditStandsAndUnchangedNoteIsTaken)
{
    const NoteRecord edited = editedAt(localNote({}), synced + 30, QStringLiteral("mine"));
    const NoteRecord same = localNote(QStringLiteral("same"));
    NoteStore &store = storeWith({edited, same});
    const NoteRecord fetchedEdited = editedAt(edited, synced, QStringLiteral("theirs"));

    const QSet<QUuid> taken = store.applyFetchedNotes(
        {fetchedEdited, same}, {{edited.id, Date(synced)}, {same.id, Date(synced)}});
    EXPECT_EQ(taken, QSet<QUuid>{same.id});
    EXPECT_EQ(store.noteByID(edited.id)->text, QStringLiteral("mine"));
    // Keeping the local text does not queue the note by itself; compare the empty body below,
    // where the store does ask for an upload.
    EXPECT_FALSE(store.syncBookkeeping().dirtyNoteIDs.contains(edited.id));
}

// The remote is newer and only it moved, which would normally win. An empty body not marked as
// cleared on purpose is the exception: the text stays and the note is queued so that the cloud
// gets it back.
TEST_F(FetchedNoteApplyTest, EmptyRemoteBodyDoesNotWipeTextAndTheNoteIsPushedAgain)
{
    const NoteRecord local = localNote(QStringLiteral("keep"));
    NoteStore &store = storeWith({local});
    const NoteRecord emptied = editedAt(local, synced + 1, QString());

    EXPECT_TRUE(store.applyFetchedNotes({emptied}, {{local.id, Date(synced)}}).isEmpty());
    EXPECT_EQ(store.noteByID(local.id)->text, QStringLiteral("keep"));
    EXPECT_TRUE(store.syncBookkeeping().dirtyNoteIDs.contains(local.id));
}

// The same version as the deleted one must not bring the note back. A version edited after the
// synced date does, and then the deletion records of both the note and its image have to go, or
// the next upload would delete what was just restored.
TEST_F(FetchedNoteApplyTest, LocalDeletionWinsUnlessTheNoteWasEditedElsewhere)
{
    NoteRecord gone = localNote(QStringLiteral("deleted here"));
    // Gives the note an attachment, so that there is an image identifier to look for in the
    // deletion records after the note returns.
    gone.floatingImages.append(FloatingImage{});
    gone.floatingImages.first().id = Identifier::make();
    NoteStore &store = storeWith({gone});
    store.deleteNote(gone.id, false);
    ASSERT_TRUE(store.syncBookkeeping().deletedNoteIDs.contains(gone.id));

    EXPECT_TRUE(store.applyFetchedNotes({gone}, {}).isEmpty());
    EXPECT_FALSE(store.noteExists(gone.id));

    const NoteRecord editedElsewhere = editedAt(gone, synced + 0.002, QStringLiteral("edited"));
    EXPECT_EQ(store.applyFetchedNotes({editedElsewhere}, {{gone.id, Date(synced)}}),
              QSet<QUuid>{gone.id});
    EXPECT_EQ(store.noteByID(gone.id)->text, QStringLiteral("edited"));
    EXPECT_FALSE(store.syncBookkeeping().deletedNoteIDs.contains(gone.id));
    EXPECT_FALSE(
        store.syncBookkeeping().deletedAttachmentIDs.contains(gone.floatingImages.first().id));
    EXPECT_TRUE(store.commitCloudApply());
    // With no deletion left to send, the commit must leave no file of pending ones behind.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("ck-pending-deletes.json"))));
}

// There is no synced date and the texts differ, so the store cannot tell which side is right even
// though the remote is 500 seconds newer. The remote keeps the identifier and the local text moves
// to a new note. Only that copy is queued, since the cloud does not have it yet.
TEST_F(FetchedNoteApplyTest, ConflictKeepsTheLocalVersionAsACopy)
{
    NoteRecord local = localNote(QStringLiteral("my plan"));
    local.title = QStringLiteral("Plan");
    NoteStore &store = storeWith({local});
    const NoteRecord fetched = editedAt(local, synced + 500, QStringLiteral("their plan"));

    EXPECT_EQ(store.applyFetchedNotes({fetched}, {}), QSet<QUuid>{local.id});
    ASSERT_EQ(store.notes().size(), 2);
    EXPECT_EQ(store.noteByID(local.id)->text, QStringLiteral("their plan"));
    const NoteRecord copy = store.notes().last();
    EXPECT_EQ(copy.title, QStringLiteral("Plan (Conflict Copy)"));
    EXPECT_EQ(copy.text, QStringLiteral("my plan"));
    EXPECT_EQ(notices.recorded, QList<QUuid>{copy.id});
    EXPECT_TRUE(store.syncBookkeeping().dirtyNoteIDs.contains(copy.id));
    EXPECT_FALSE(store.syncBookkeeping().dirtyNoteIDs.contains(local.id));
}

// Of the two unclaimed attachments one belongs to a note in the store and is settled; the other
// must go on waiting. In the same way Recently Deleted loses the entry of the note that is live
// and keeps the other.
TEST_F(FetchedNoteApplyTest, CommitSettlesUnclaimedAttachmentsAndDropsRestoredEntries)
{
    NoteRecord local = localNote(QStringLiteral("pictured"));
    local.floatingImages.append(FloatingImage{});
    local.floatingImages.first().id = Identifier::make();
    NoteStore &store = storeWith({local});
    const QUuid stillUnclaimed = Identifier::make();
    store.unclaimedCloudAttachmentIDs() = {local.floatingImages.first().id, stillUnclaimed};
    const QUuid deletedForGood = Identifier::make();
    deleted.entries = {local.id, deletedForGood};

    EXPECT_TRUE(store.commitCloudApply());
    EXPECT_EQ(store.unclaimedCloudAttachmentIDs(), QSet<QUuid>{stillUnclaimed});
    EXPECT_EQ(deleted.entries, QList<QUuid>{deletedForGood});
}

TEST_F(FetchedNoteApplyTest, OpenedLockedNoteStaysOpenOnlyForTheSameSealedBody)
{
    const NoteRecord opened = locked(localNote(QStringLiteral("secret")), true);
    NoteStore &store = storeWith({opened});
    // The store loaded the note from disk, so the test opens it explicitly before it can check
    // whether the opened state survives a fetch.
    store.applyUnlockedBody(opened.id, LockedNotePayload::fromNote(opened));
    ASSERT_TRUE(store.noteByID(opened.id)->isBodyUnsealed);
    QSignalSpy revoked(&store, &NoteStore::noteUnlockRevoked);

    // Stands for the note as the cloud has it: same sealed bytes, no readable body, another
    // colour. The store takes the colour and keeps the text it already has open.
    NoteRecord sameBody = opened;
    sameBody.clearBody();
    sameBody.isBodyUnsealed = false;
    sameBody.color = StickyColor::Green;
    sameBody.modifiedAt = Date(synced + 1);
    store.applyFetchedNotes({sameBody}, {{opened.id, Date(synced)}});
    NoteRecord stored = *store.noteByID(opened.id);
    EXPECT_EQ(stored.color, StickyColor::Green);
    EXPECT_TRUE(stored.isBodyUnsealed);
    EXPECT_EQ(stored.text, QStringLiteral("secret"));
    EXPECT_EQ(revoked.count(), 0);

    // Sealed anew over another text, so the open text is out of date. The note has to close, its
    // key leaves the cache and noteUnlockRevoked is emitted once. The synced date is now synced +
    // 1, the date the first fetch brought.
    const NoteRecord otherBody = locked(editedAt(opened, synced + 2, QStringLiteral("new")), false);
    store.applyFetchedNotes({otherBody}, {{opened.id, Date(synced + 1)}});
    stored = *store.noteByID(opened.id);
    EXPECT_FALSE(stored.bodyHoldsPlaintext());
    EXPECT_EQ(stored.encryptedPayload, otherBody.encryptedPayload);
    EXPECT_EQ(revoked.count(), 1);
    EXPECT_FALSE(crypto.cachedKey(opened.id));
}

// The cloud's version has the same sealed body but lost its references. Taking it would leave the
// image unreachable, so the local note is kept and both note and image are queued for upload.
TEST_F(FetchedNoteApplyTest, AttachmentReferencesOfASealedBodyGoWhereTheyAreMissing)
{
    const QUuid image = Identifier::make();
    const auto [withReferences, withoutReferences] = sealedWithAndWithoutReferences(image);
    NoteStore &store = storeWith({withReferences});

    EXPECT_TRUE(store.applyFetchedNotes({withoutReferences}, {}).isEmpty());
    EXPECT_TRUE(store.syncBookkeeping().dirtyNoteIDs.contains(withReferences.id));
    EXPECT_TRUE(store.syncBookkeeping().dirtyAttachmentIDs.contains(image));
}

// The reverse case: the local note lacks the references, so the fetched version is taken even
// though no synced date is known.
TEST_F(FetchedNoteApplyTest, ArrivingReferencesAreTakenByANoteThatLacksThem)
{
    const QUuid image = Identifier::make();
    const auto [withReferences, withoutReferences] = sealedWithAndWithoutReferences(image);
    NoteStore &store = storeWith({withoutReferences});

    EXPECT_EQ(store.applyFetchedNotes({withReferences}, {}), QSet<QUuid>{withReferences.id});
    EXPECT_EQ(store.noteByID(withReferences.id)->lockedAttachmentSidecarIDs, QList<QUuid>{image});
}

} // namespace
