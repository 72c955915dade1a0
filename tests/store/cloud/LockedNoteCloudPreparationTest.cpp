/*
 * Checks how prepared lists of sidecar attachments are merged into locked notes before an upload.
 * The first tests call the merging function on plain values: it returns the updated notes with the
 * identifiers to send, or nothing when the preparations do not match the notes. The last test goes
 * through a running store, where the same merge must also reach the disk and the queues of dirty
 * and deleted items.
 */
#include "IdleCloudSync.h"
#include "StoreFixture.h"
#include "model/objects/media/FloatingImage.h"
#include "store/cloud/LockedNoteCloudPreparation.h"

namespace {

using References = QList<LockedAttachmentSidecarReference>;

NoteRecord lockedNote(const QByteArray &sealed)
{
    NoteRecord record;
    record.id = Identifier::make();
    record.isLocked = true;
    record.encryptedPayload = sealed;
    return record;
}

TEST(LockedNoteCloudPreparation, NothingToPrepareGivesAnEmptyUnchangedResult)
{
    const auto upload = applyingLockedNoteCloudPreparations({}, {});
    ASSERT_TRUE(upload);
    EXPECT_TRUE(upload->notes.isEmpty());
    EXPECT_TRUE(upload->lockedNoteIDs.isEmpty());
    EXPECT_TRUE(upload->sidecarAttachmentIDs.isEmpty());
    EXPECT_FALSE(upload->changed);
}

TEST(LockedNoteCloudPreparation, ALockedNoteWithoutRecordedListsAlwaysChanges)
{
    const NoteRecord locked = lockedNote("sealed");
    NoteRecord plain;
    plain.id = Identifier::make();

    const auto upload =
        applyingLockedNoteCloudPreparations({{locked.id, "sealed", {}}}, {plain, locked});

    ASSERT_TRUE(upload);
    EXPECT_TRUE(upload->changed);
    EXPECT_EQ(upload->notes.first(), plain);
    // An empty list differs from an absent one: recording that there are no sidecars turns nullopt
    // into a value, and this alone makes the result count as changed.
    EXPECT_EQ(upload->notes.last().lockedAttachmentSidecarIDs, QList<QUuid>());
    EXPECT_EQ(upload->notes.last().lockedAttachmentSidecarReferences, References());
    EXPECT_EQ(upload->lockedNoteIDs, QSet<QUuid>{locked.id});
}

TEST(LockedNoteCloudPreparation, ListsMergeWithVisibleAttachmentsWinningAndSettleOnASecondRun)
{
    const QUuid image = Identifier::make();
    const QUuid recordedOnly = Identifier::make();
    const QUuid prepared = Identifier::make();
    NoteRecord locked = lockedNote("sealed");
    FloatingImage visible;
    visible.id = image;
    visible.fileExtension = QStringLiteral("png");
    locked.floatingImages.append(visible);
    locked.isBodyUnsealed = true;
    // This list holds a bare identifier with no file extension, so recordedOnly turns up among the
    // merged identifiers but not among the references.
    locked.lockedAttachmentSidecarIDs = QList<QUuid>{recordedOnly};
    const LockedNoteCloudPreparation preparation{
        locked.id, "sealed", {{image, QStringLiteral("jpg")}, {prepared, QStringLiteral("pdf")}}};

    const auto upload = applyingLockedNoteCloudPreparations({preparation}, {locked});

    ASSERT_TRUE(upload);
    // The preparation says jpg for the image and the visible attachment says png, so png is kept.
    // The identifiers are random, so the expected lists need the same sorting as the merged ones.
    References expected{{image, QStringLiteral("png")}, {prepared, QStringLiteral("pdf")}};
    sortSidecarReferencesByID(expected);
    QList<QUuid> expectedIDs{image, recordedOnly, prepared};
    sortUUIDsByText(expectedIDs);
    const NoteRecord &merged = upload->notes.first();
    EXPECT_EQ(merged.lockedAttachmentSidecarReferences, expected);
    EXPECT_EQ(merged.lockedAttachmentSidecarIDs, expectedIDs);
    EXPECT_EQ(upload->sidecarAttachmentIDs, (QSet<QUuid>{image, recordedOnly, prepared}));

    // Feeding the result back in must reach a fixed point; otherwise each pass would report a
    // change and cause another upload.
    const auto again = applyingLockedNoteCloudPreparations({preparation}, upload->notes);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->changed);
    EXPECT_EQ(again->notes, upload->notes);
}

TEST(LockedNoteCloudPreparation, PreparationsThatDoNotFitTheLockedNotesAreRefused)
{
    const NoteRecord locked = lockedNote("sealed");
    NoteRecord unlocked;
    unlocked.id = Identifier::make();
    NoteRecord withoutPayload = lockedNote({});
    // Assigning an empty byte array still leaves a payload present, so it is reset to make the
    // note one without any payload.
    withoutPayload.encryptedPayload.reset();
    const LockedNoteCloudPreparation fitting{locked.id, "sealed", {}};

    // Each case breaks one part of the rule that every locked note has exactly one preparation,
    // made from the very bytes it holds now. The unlocked and missing cases also include the
    // fitting preparation, so the extra one alone causes the refusal.
    const struct
    {
        const char *what;
        QList<LockedNoteCloudPreparation> preparations;
        QList<NoteRecord> records;
    } cases[] = {
        {"two for one note", {fitting, fitting}, {locked}},
        {"one for an unlocked note", {fitting, {unlocked.id, "sealed", {}}}, {locked, unlocked}},
        {"one for a missing note", {fitting, {Identifier::make(), "sealed", {}}}, {locked}},
        {"none for a locked note", {}, {locked}},
        {"other sealed bytes", {{locked.id, "resealed", {}}}, {locked}},
        {"no sealed bytes", {{withoutPayload.id, "sealed", {}}}, {withoutPayload}},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(applyingLockedNoteCloudPreparations(c.preparations, c.records)) << c.what;
}

class LockedNoteCloudPreparationStoreTest : public StoreFixture
{
protected:
    LockedNoteCloudPreparationStoreTest() { cloudSync = &sync; }

    IdleCloudSync sync;
};

TEST_F(LockedNoteCloudPreparationStoreTest, PreparedNotesAreSavedAndQueuedWithTheirFiles)
{
    const QUuid sidecar = Identifier::make();
    NoteRecord locked = note({});
    locked.isLocked = true;
    locked.encryptedPayload = QByteArray("sealed");
    NoteRecord other = note(QStringLiteral("with image"));
    FloatingImage image;
    image.id = sidecar;
    other.floatingImages.append(image);
    writeNotesFile(QStringLiteral("notes.json"), {locked, other});
    startStore();
    // Deleting the other note queues its image for deletion in the cloud. The locked note is about
    // to claim the same identifier, which sets up the conflict checked below.
    store->deleteNote(other.id, false);
    ASSERT_TRUE(store->syncBookkeeping().deletedAttachmentIDs.contains(sidecar));

    // The locked note has no preparation here, so the call is refused and its list stays absent
    // rather than becoming empty.
    EXPECT_FALSE(store->applyLockedNoteCloudPreparations({}));
    EXPECT_EQ(store->notes().first().lockedAttachmentSidecarIDs, std::nullopt);

    EXPECT_TRUE(store->applyLockedNoteCloudPreparations(
        {{locked.id, "sealed", {{sidecar, QStringLiteral("png")}}}}));

    EXPECT_EQ(notesOnDisk().first().lockedAttachmentSidecarIDs, QList<QUuid>{sidecar});
    const SyncBookkeeping &bookkeeping = store->syncBookkeeping();
    EXPECT_TRUE(bookkeeping.dirtyNoteIDs.contains(locked.id));
    EXPECT_TRUE(bookkeeping.dirtyAttachmentIDs.contains(sidecar));
    // The identifier has to leave the deletion queue as it enters the upload queue, or the file
    // the locked note needs could be deleted after being sent.
    EXPECT_FALSE(bookkeeping.deletedAttachmentIDs.contains(sidecar));
    EXPECT_FALSE(store->cloudPendingDeletesNeedSave());

    // With saves suspended the merged notes cannot be written, so the call reports failure even
    // for a preparation that fits.
    store->suspendSaves();
    EXPECT_FALSE(store->applyLockedNoteCloudPreparations({{locked.id, "sealed", {}}}));
}

} // namespace
