/*
 * Checks the copy a store makes of a note when two devices changed it. The copy is a separate note
 * with its own identifier, attachment files and, if locked, its own key entry. If a part cannot be
 * copied, nothing of the copy may remain and the local version stays. The later tests resolve a
 * conflict with a fetched note and look at the resulting notes and at the sets of attachments to
 * upload or delete.
 */
#include "FetchedNoteFixture.h"
#include "model/note/LockedNotePayload.h"
#include "model/note/LockedNoteSealing.h"

namespace {

class ConflictCopyTest : public FetchedNoteFixture
{
protected:
    // Writes the picture's file under the new identifier. The caller must still append the image
    // to a note.
    FloatingImage imageWithFile()
    {
        FloatingImage image;
        image.id = Identifier::make();
        writeFile(attachmentName(image.id), QByteArrayLiteral("picture"));
        return image;
    }
    static QString attachmentName(const QUuid &id)
    {
        return QStringLiteral("Attachments/%1.png").arg(Identifier::text(id));
    }
    // Lists the names of the files actually on disk, so leftovers show even when no note refers to
    // them.
    QStringList attachmentFiles() const
    {
        return QDir(path(QStringLiteral("Attachments"))).entryList(QDir::Files);
    }
};

TEST_F(ConflictCopyTest, CopyIsANewClosedNoteWithItsOwnAttachmentFiles)
{
    NoteRecord source = note(QStringLiteral("draft"));
    source.title = QStringLiteral("Plan");
    // Open, collapsed and with a preview: three states that the copy must not take over.
    source.isOpen = true;
    source.isCollapsed = true;
    source.previewBodyText = QStringLiteral("draft");
    source.floatingImages.append(imageWithFile());
    NoteStore &store = storeWith({source});
    // Moves the clock away from the launch time, so the copy's dates can only match if they are
    // taken at the moment of copying.
    scheduler.advanceSeconds(90);

    const std::optional<QUuid> copyID = store.preserveConflictCopy(*store.noteByID(source.id));
    ASSERT_TRUE(copyID);
    const NoteRecord copy = *store.noteByID(*copyID);
    EXPECT_EQ(copy.title, QStringLiteral("Plan (Conflict Copy)"));
    EXPECT_EQ(copy.text, QStringLiteral("draft"));
    EXPECT_FALSE(copy.isOpen);
    EXPECT_FALSE(copy.isCollapsed);
    const Date copiedAt(launchTime + 90);
    EXPECT_EQ(copy.modifiedAt, copiedAt);
    EXPECT_EQ(copy.lastViewedAt, copiedAt);
    EXPECT_EQ(copy.previewBodyText, std::nullopt);
    const QUuid copiedImage = copy.floatingImages.first().id;
    // A new identifier gives the copy its own file, so removing the picture from one note does not
    // touch the other's.
    EXPECT_NE(copiedImage, source.floatingImages.first().id);
    EXPECT_EQ(fileBytes(attachmentName(copiedImage)), QByteArrayLiteral("picture"));
    // Both the new picture and the new note must be marked for upload, or other devices would not
    // receive the copy.
    EXPECT_TRUE(store.syncBookkeeping().dirtyAttachmentIDs.contains(copiedImage));
    EXPECT_TRUE(store.syncBookkeeping().dirtyNoteIDs.contains(*copyID));
    EXPECT_EQ(notices.recorded, QList<QUuid>{*copyID});
}

TEST_F(ConflictCopyTest, FailedAttachmentCopyLeavesNoFilesAndNoNote)
{
    NoteRecord source = note(QStringLiteral("two pictures"));
    source.floatingImages.append(imageWithFile());
    // This image has an identifier but no file, so copying the pair cannot succeed.
    FloatingImage missing;
    missing.id = Identifier::make();
    source.floatingImages.append(missing);
    NoteStore &store = storeWith({source});

    EXPECT_EQ(store.preserveConflictCopy(source), std::nullopt);
    EXPECT_EQ(store.notes().size(), 1);
    // Only the source's own picture is left: a file already made for the copy has to be removed
    // again.
    EXPECT_EQ(attachmentFiles(),
              QStringList{QFileInfo(attachmentName(source.floatingImages.first().id)).fileName()});
    EXPECT_TRUE(notices.recorded.isEmpty());

    // The conflict then leaves the local version in place, to be pushed.
    const NoteRecord theirs = editedAt(source, 600000500, QStringLiteral("theirs"));
    EXPECT_TRUE(store.applyFetchedNotes({theirs}, {}).isEmpty());
    // Without a copy, taking the fetched text would lose the local words.
    EXPECT_EQ(store.noteByID(source.id)->text, QStringLiteral("two pictures"));
    EXPECT_EQ(store.notes().size(), 1);
    EXPECT_TRUE(store.syncBookkeeping().dirtyNoteIDs.contains(source.id));
}

TEST_F(ConflictCopyTest, LockedNoteCopyIsSealedAndOpensWithItsOwnKeychainEntry)
{
    NoteRecord source = note(QStringLiteral("secret words"));
    const QByteArray key = *NoteCrypto::makeKey();
    crypto.storeKey(source.id, key);
    const LockedNotePayload body = LockedNotePayload::fromNote(source);
    source.isLocked = true;
    source.encryptedPayload = *NoteCrypto::seal(LockedNoteSealing::encodedPayload(body), key);
    NoteStore &store = storeWith({source});
    // Puts the readable body into the store, so the copy is made from an unlocked note and the
    // check for plaintext below means something.
    store.applyUnlockedBody(source.id, body);
    ASSERT_TRUE(store.noteByID(source.id)->isBodyUnsealed);

    const std::optional<QUuid> copyID = store.preserveConflictCopy(*store.noteByID(source.id));
    ASSERT_TRUE(copyID);
    const NoteRecord copy = *store.noteByID(*copyID);
    EXPECT_TRUE(copy.isLocked);
    EXPECT_FALSE(copy.bodyHoldsPlaintext());
    // The sealed bytes are taken over unchanged, so the copy needs the same key stored under its
    // own identifier.
    EXPECT_EQ(copy.encryptedPayload, store.noteByID(source.id)->encryptedPayload);
    // The key must still be found after forget, so it has to come from the stored entry.
    crypto.forget(*copyID);
    const auto copyKey = crypto.storedKey(*copyID);
    ASSERT_TRUE(copyKey);
    const auto opened = LockedNoteSealing::openPayload(*copy.encryptedPayload, *copyKey);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->text, QStringLiteral("secret words"));
}

TEST_F(ConflictCopyTest, LockedNoteWithoutItsKeyIsNotCopied)
{
    NoteRecord source = note(QString());
    source.isLocked = true;
    source.encryptedPayload = QByteArrayLiteral("sealed elsewhere");
    NoteStore &store = storeWith({source});

    // A copy without a key could never be opened, so none is made and no keychain entry is
    // written.
    EXPECT_EQ(store.preserveConflictCopy(source), std::nullopt);
    EXPECT_EQ(store.notes().size(), 1);
    EXPECT_EQ(keychain.count(), 0);
}

TEST_F(ConflictCopyTest, ResolvingAMissingNoteInsertsTheFetchedOne)
{
    NoteStore &store = storeWith({});
    const NoteRecord fetched = note(QStringLiteral("arrived"));

    // There is no local version to preserve, so the fetched note is inserted alone and the count
    // stays at one.
    EXPECT_TRUE(store.resolveConflictKeepingCopy(fetched.id, fetched));
    EXPECT_EQ(store.noteByID(fetched.id)->text, QStringLiteral("arrived"));
    EXPECT_EQ(store.notes().size(), 1);
}

TEST_F(ConflictCopyTest, AttachmentsOnlyTheReplacedVersionUsedAreDeletedFromTheCloud)
{
    NoteRecord local = note(QStringLiteral("with picture"));
    local.floatingImages.append(imageWithFile());
    const QUuid image = local.floatingImages.first().id;
    NoteStore &store = storeWith({local});
    // Registers the picture first, so its absence from the upload set at the end is a result, not
    // the starting state.
    store.registerAttachmentsOfNote(local);
    NoteRecord fetched = editedAt(local, 600000100, QStringLiteral("picture removed"));
    fetched.floatingImages.clear();

    EXPECT_TRUE(store.resolveConflictKeepingCopy(local.id, fetched));
    // The preserved copy has its picture under a new identifier, so the old one is no longer used
    // by any note and may go from the cloud.
    EXPECT_TRUE(store.syncBookkeeping().deletedAttachmentIDs.contains(image));
    EXPECT_FALSE(store.syncBookkeeping().dirtyAttachmentIDs.contains(image));
    EXPECT_EQ(store.noteByID(local.id)->text, QStringLiteral("picture removed"));
    // Asserted before last() is called, which needs a list that is not empty. The copy with the
    // old text stands at the end.
    ASSERT_EQ(store.notes().size(), 2);
    EXPECT_EQ(store.notes().last().text, QStringLiteral("with picture"));
}

} // namespace
