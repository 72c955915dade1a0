/*
 * Checks how the body of a locked note enters memory on unlocking, leaves it on resealing, and
 * stays hidden in redacted text. The setup saves one locked and one plain note and launches the
 * store over them, so the tests begin with both loaded and use the plain one to show that calls
 * meant for locked notes pass it by.
 */
#include "StoreFixture.h"
#include "model/note/LockedNotePayload.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"

namespace {

class StoreLockingTest : public StoreFixture
{
protected:
    // The order matters: the locked record must be complete before it is written, and the file
    // must exist before the launch. The payload is not written; it stands for the decrypted body
    // that a test hands to the store.
    void SetUp() override
    {
        locked.text.clear();
        locked.isLocked = true;
        locked.encryptedPayload = QByteArray("sealed");
        FloatingImage image;
        image.id = Identifier::make();
        payload.text = QStringLiteral("the secret");
        payload.floatingImages = {image};
        writeNotesFile(QStringLiteral("notes.json"), {locked, plain});
        startStore();
    }

    NoteRecord locked = note(QString());
    NoteRecord plain = note(QStringLiteral("plain"));
    LockedNotePayload payload;
};

TEST_F(StoreLockingTest, UnlockingShowsTheBodyAndSavesOnlyStaleReferences)
{
    store->applyUnlockedBody(plain.id, payload);
    EXPECT_EQ(store->noteByID(plain.id)->text, QStringLiteral("plain")) << "not locked";

    // The file held no attachment references for this note, so the first unlock records the
    // image's identifier. That is a real change, which marks the note dirty and arms a save.
    store->applyUnlockedBody(locked.id, payload);
    const NoteRecord opened = *store->noteByID(locked.id);
    EXPECT_TRUE(opened.isBodyUnsealed);
    EXPECT_EQ(opened.text, QStringLiteral("the secret"));
    EXPECT_EQ(opened.lockedAttachmentSidecarIDs, QList<QUuid>{payload.floatingImages[0].id});
    EXPECT_TRUE(store->syncBookkeeping().dirtyNoteIDs.contains(locked.id))
        << "sealed before its references were recorded";
    EXPECT_TRUE(store->isSaveArmed());
    const quint64 revision = store->contentRevision(locked.id);

    // The references are now recorded, so applying the same body again must not raise the content
    // revision.
    store->applyUnlockedBody(locked.id, payload);
    EXPECT_EQ(store->contentRevision(locked.id), revision) << "the same body changes nothing";
}

TEST_F(StoreLockingTest, ResealingEmptiesTheBodyAndKeepsTheNoteOutOfThePush)
{
    store->applyUnlockedBody(locked.id, payload);
    runDebouncedSave();
    store->storeSealedBody(plain.id, "ignored");
    EXPECT_FALSE(store->noteByID(plain.id)->encryptedPayload);

    // Taken after the unlock, which itself may leave the note dirty. Comparing with this copy
    // shows that resealing neither adds the note to the push nor removes it.
    QSet<QUuid> dirtyBefore = store->syncBookkeeping().dirtyNoteIDs;
    store->storeSealedBody(locked.id, "sealed again");
    const NoteRecord sealed = *store->noteByID(locked.id);
    EXPECT_FALSE(sealed.isBodyUnsealed);
    EXPECT_TRUE(sealed.text.isEmpty());
    EXPECT_TRUE(sealed.floatingImages.isEmpty());
    EXPECT_EQ(sealed.encryptedPayload, QByteArray("sealed again"));
    // The image leaves the note with the body, but its identifier stays in the readable list, so
    // the attachment still has a known owner while the note is sealed.
    EXPECT_EQ(sealed.lockedAttachmentSidecarIDs, QList<QUuid>{payload.floatingImages[0].id});
    EXPECT_TRUE(store->syncBookkeeping().rtfdSidecarDirtyIDs.contains(locked.id));
    EXPECT_EQ(store->syncBookkeeping().dirtyNoteIDs, dirtyBefore);
}

TEST_F(StoreLockingTest, RedactedBodiesAreMaskedAndLockedOnesHidden)
{
    // An empty string means that nothing may be shown; nullopt, as for the plain note below, means
    // that no masking is needed.
    EXPECT_EQ(store->redactedBodyText(*store->noteByID(locked.id)), QString());
    EXPECT_EQ(store->redactedBodyText(plain), std::nullopt) << "no rich text: its text may show";

    AttributedText text;
    TextAttributes blackout;
    blackout.set(TextAttribute::Blackout, qint64(1));
    text.append(u"ab", blackout);
    text.append(u"cd", blackout);
    text.append(u"ef", {});
    const std::optional<QByteArray> stored = StoredRichText::richTextDataV2(text);
    ASSERT_TRUE(stored);
    store->updateNote(plain.id, [&](NoteRecord &r) {
        r.text = QStringLiteral("abcdef");
        r.richTextDataV2 = stored;
        NoteReminder reminder;
        reminder.anchorTextPreview = QStringLiteral("abcd");
        r.reminders = {reminder};
    });
    // "ab" and "cd" are two adjacent blacked-out runs, and together they become one space. So
    // "abcdef" reads " ef", which gives away neither the letters nor how many there were.
    EXPECT_EQ(store->redactedBodyText(*store->noteByID(plain.id)), QStringLiteral(" ef"));

    const QList<NoteRecord> scheduled = store->notesForReminderScheduling();
    ASSERT_EQ(scheduled.size(), 2);
    EXPECT_EQ(scheduled.at(1).text, QStringLiteral(" ef"));
    // The preview "abcd" quotes the blacked-out text, so it is removed from the copy handed out
    // for scheduling.
    EXPECT_FALSE(scheduled.at(1).reminders.at(0).anchorTextPreview);
}

} // namespace
