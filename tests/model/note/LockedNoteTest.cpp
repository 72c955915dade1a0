/*
 * Checks that the body of a locked note is never written in the clear and never lost. Notes are
 * written to JSON with or without a key in the cache; the tests then look for readable remains and
 * open the sealed payload to compare it with the body. The later tests cover the parts this rests
 * on: telling whether a body holds plaintext, clearing and restoring it, merging attachment lists,
 * and reading and opening payloads.
 */
#include "NoteRecordTestSupport.h"
#include "model/note/LockedNotePayload.h"
#include "model/note/LockedNoteSealing.h"

using namespace NoteTesting;

namespace {

// A locked note whose body is open in memory.
NoteRecord openLockedNote()
{
    // Starts from the full note so that the body fields are filled, then gives it a text whose
    // word "secret" expectNoBodyInTheClear searches for.
    NoteRecord note = fullNote();
    note.isLocked = true;
    note.isBodyUnsealed = true;
    note.text = QStringLiteral("the secret plan");
    return note;
}

// Takes the sealed bytes out of the written JSON and opens them with the key. A failure is
// reported, but an empty payload is returned so that the caller can go on.
LockedNotePayload opened(const QJsonObject &json, const QByteArray &key)
{
    const auto sealed = Json<QByteArray>::read(json.value("encryptedPayload"));
    EXPECT_TRUE(sealed);
    const auto payload = LockedNoteSealing::openPayload(sealed ? *sealed : QByteArray(), key);
    EXPECT_TRUE(payload);
    return payload ? *payload : LockedNotePayload();
}

void expectNoBodyInTheClear(const QJsonObject &json)
{
    // The sealed payload is random base64, which now and then spells a short word by chance.
    QJsonObject readable = json;
    readable.remove("encryptedPayload");
    const QByteArray bytes = QJsonDocument(readable).toJson();
    EXPECT_FALSE(bytes.contains("secret")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("milk"));
    // The keys must be present: an absent key reads as undefined, which equals neither an empty
    // string nor an empty array and is not null. Heading runs are the exception below and must be
    // absent.
    EXPECT_EQ(json.value("text"), QString());
    EXPECT_TRUE(json.value("richTextData").isNull());
    EXPECT_TRUE(json.value("richTextDataV2").isNull());
    EXPECT_TRUE(json.value("previewBodyText").isNull());
    for (const char *key : {"floatingImages", "inlineChecklists", "liveCalcs", "fontRuns",
                            "inlineKeywords", "textReminderAnchorPositions"})
        EXPECT_EQ(json.value(QLatin1StringView(key)), QJsonArray()) << key;
    EXPECT_FALSE(json.contains("headingRuns"));
}

} // namespace

TEST(LockedNoteTest, OpenBodyWithoutACachedKeyFailsTheWrite)
{
    Keys keys;
    // No key has been asked for yet, and writing does not create one: it fails instead of dropping
    // the body or writing it openly.
    EXPECT_EQ(openLockedNote().toJson(keys.crypto).error(), NoteCryptoError::keyMissing);
}

TEST(LockedNoteTest, OpenBodyIsSealedWithTheCachedKey)
{
    Keys keys;
    const NoteRecord note = openLockedNote();
    // Asking for the key also leaves it in the cache. Without this call the write below would fail
    // with keyMissing, as in the test above.
    const QByteArray key = *keys.crypto.lockingKey(note.id);

    const QJsonObject json = written(note, keys.crypto);
    expectNoBodyInTheClear(json);
    EXPECT_TRUE(opened(json, key).isEqual(LockedNotePayload::fromNote(note)));
    // One identifier for each of the four attachments in the full note's body.
    EXPECT_EQ(json.value("lockedAttachmentSidecarIDs").toArray().size(), 4);
    // The title, reminders and appearance stay readable.
    EXPECT_EQ(json.value("title"), QStringLiteral("Groceries"));
    EXPECT_EQ(json.value("reminders").toArray().size(), 1);

    // An unchanged body is not sealed again, whatever the stored bytes.
    EXPECT_EQ(written(note, keys.crypto).value("encryptedPayload"), json.value("encryptedPayload"));
    NoteRecord changed = note;
    changed.text += u'!';
    EXPECT_NE(written(changed, keys.crypto).value("encryptedPayload"),
              json.value("encryptedPayload"));
}

TEST(LockedNoteTest, UnchangedPayloadKeepsTheStoredBytesAfterACacheLoss)
{
    Keys keys;
    NoteRecord note = openLockedNote();
    const QByteArray key = *keys.crypto.lockingKey(note.id);
    note.encryptedPayload =
        *Json<QByteArray>::read(written(note, keys.crypto).value("encryptedPayload"));
    // Forgetting the note and caching just its key leaves the note's own encryptedPayload as the
    // copy to compare with. Sealing the same body again would give different bytes, so equality
    // shows that the stored ones were kept.
    keys.crypto.forget(note.id);
    keys.crypto.cacheKey(note.id, key);
    EXPECT_EQ(*Json<QByteArray>::read(written(note, keys.crypto).value("encryptedPayload")),
              *note.encryptedPayload);
}

TEST(LockedNoteTest, SealedNoteAtRestWritesItsStoredPayload)
{
    Keys keys;
    NoteRecord note = openLockedNote();
    // These bytes open with no key, and none is cached, so the write can succeed only by passing
    // them on unopened.
    note.encryptedPayload = QByteArray("sealed bytes");
    note.lockedAttachmentSidecarIDs = QList<QUuid>{uuid(99)};
    // Empties the body and adds its four attachment identifiers to the stored 99, which makes the
    // five expected below.
    note.markBodySealed();
    ASSERT_FALSE(note.bodyHoldsPlaintext());

    const QJsonObject json = written(note, keys.crypto);
    expectNoBodyInTheClear(json);
    EXPECT_EQ(Json<QByteArray>::read(json.value("encryptedPayload")), QByteArray("sealed bytes"));
    EXPECT_EQ(json.value("lockedAttachmentSidecarIDs").toArray().size(), 5);

    const NoteRecord back = *NoteRecord::fromJson(json);
    EXPECT_TRUE(back.isLocked);
    EXPECT_FALSE(back.bodyHoldsPlaintext());
    // The key was left out of the JSON, so the list comes back as unset, not as empty.
    EXPECT_EQ(back.headingRuns, std::nullopt);
    EXPECT_EQ(back.encryptedPayload, note.encryptedPayload);
}

TEST(LockedNoteTest, PopulatedBodyOfAClosedNote)
{
    // Not opened, yet a body field holds text: without a key the stored payload and lists are
    // written unchanged; with the key the current body is sealed with only its own lists.
    Keys keys;
    NoteRecord note = read(R"({"isLocked": true, "text": "the secret plan",
        "encryptedPayload": "c3RvcmVk",
        "lockedAttachmentSidecarIDs": ["00000000-0000-0000-0000-000000000099"]})");
    note.floatingImages = {image(uuid(5), QStringLiteral("png"))};
    QJsonObject json = written(note, keys.crypto);
    expectNoBodyInTheClear(json);
    EXPECT_EQ(json.value("encryptedPayload"), QStringLiteral("c3RvcmVk"));
    EXPECT_EQ(json.value("lockedAttachmentSidecarIDs"),
              QJsonArray{QStringLiteral("00000000-0000-0000-0000-000000000099")});

    // This call is the one thing that changes between the two writes: with a key in the cache, the
    // same note is now sealed from its current body.
    const QByteArray key = *keys.crypto.lockingKey(note.id);
    json = written(note, keys.crypto);
    expectNoBodyInTheClear(json);
    EXPECT_EQ(opened(json, key).text, QStringLiteral("the secret plan"));
    // The stored identifier 99 belonged to the replaced payload, so just the image's 5 remains.
    EXPECT_EQ(json.value("lockedAttachmentSidecarIDs"),
              QJsonArray{QStringLiteral("00000000-0000-0000-0000-000000000005")});
}

TEST(LockedNoteTest, BodyInTheClearWithNoSealedCopyNeedsTheKey)
{
    // Writing it without a key would store an empty locked note: the body would be gone.
    Keys keys;
    NoteRecord note = read(R"({"isLocked": true, "text": "the secret plan"})");
    // The note was never marked as unsealed; its filled text alone makes it count as holding
    // plaintext.
    ASSERT_TRUE(note.bodyHoldsPlaintext());
    EXPECT_EQ(note.toJson(keys.crypto).error(), NoteCryptoError::keyMissing);

    // Once a key exists, the same unchanged note can be written and its text is recovered from the
    // sealed payload.
    const QByteArray key = *keys.crypto.lockingKey(note.id);
    const QJsonObject json = written(note, keys.crypto);
    expectNoBodyInTheClear(json);
    EXPECT_EQ(opened(json, key).text, QStringLiteral("the secret plan"));
}

TEST(LockedNoteTest, BodyHoldsPlaintext)
{
    NoteRecord note;
    note.isLocked = true;
    EXPECT_FALSE(note.bodyHoldsPlaintext());
    // An empty list of heading runs holds nothing to protect, though it differs from an unset one.
    note.headingRuns = QList<HeadingRun>();
    EXPECT_FALSE(note.bodyHoldsPlaintext());
    // The flag decides by itself, even when every body field is empty.
    note.isBodyUnsealed = true;
    EXPECT_TRUE(note.bodyHoldsPlaintext());
    note.isBodyUnsealed = false;
    // Bytes that are present but empty count as plaintext, and so does the single space below:
    // presence is what matters for the data, and any character for the text.
    note.richTextData = QByteArray();
    EXPECT_TRUE(note.bodyHoldsPlaintext());
    note.richTextData.reset();
    note.text = QStringLiteral(" ");
    EXPECT_TRUE(note.bodyHoldsPlaintext());
    // Pins the number of body fields, so adding or removing one fails here and calls for a look at
    // how it is cleared, sealed and restored.
    EXPECT_EQ(LockedBodyField::all().size(), 33);
}

TEST(LockedNoteTest, AttachmentReferences)
{
    NoteRecord note;
    // The file and the video share identifier 2. It must be listed once, with the video's "mov",
    // and the result is sorted by identifier although the images are given as 3 and 1.
    note.fileAttachments = {fileChip(uuid(2), QStringLiteral("pdf"))};
    note.floatingVideos = {video(uuid(2), QStringLiteral("mov"))};
    note.floatingImages = {image(uuid(3), QStringLiteral("png")),
                           image(uuid(1), QStringLiteral("gif"))};
    const QList<LockedAttachmentSidecarReference> expected{{uuid(1), QStringLiteral("gif")},
                                                           {uuid(2), QStringLiteral("mov")},
                                                           {uuid(3), QStringLiteral("png")}};
    EXPECT_EQ(note.attachmentSidecarReferences(), expected);
    EXPECT_EQ(note.attachmentSidecarIDs(), (QList<QUuid>{uuid(1), uuid(2), uuid(3)}));
}

TEST(LockedNoteTest, MarkingSealedMergesTheStoredLists)
{
    NoteRecord note;
    note.isLocked = true;
    note.isBodyUnsealed = true;
    note.lockedAttachmentSidecarIDs = QList<QUuid>{uuid(0xB), uuid(0xA)};
    // A is both stored and in the body, B is only stored and C is only in the body. The merged
    // list takes A's "png" from the body, keeps B's "old", adds C's "jpg" and is sorted.
    note.lockedAttachmentSidecarReferences = QList<LockedAttachmentSidecarReference>{
        {uuid(0xB), QStringLiteral("old")}, {uuid(0xA), QStringLiteral("old")}};
    note.floatingImages = {image(uuid(0xA), QStringLiteral("png")),
                           image(uuid(0xC), QStringLiteral("jpg"))};
    note.markBodySealed();
    EXPECT_FALSE(note.isBodyUnsealed);
    // The images are gone after the call, so their identifiers have to be gathered before the body
    // is cleared.
    EXPECT_TRUE(note.floatingImages.isEmpty());
    EXPECT_EQ(note.lockedAttachmentSidecarIDs, (QList<QUuid>{uuid(0xA), uuid(0xB), uuid(0xC)}));
    const QList<LockedAttachmentSidecarReference> references{{uuid(0xA), QStringLiteral("png")},
                                                             {uuid(0xB), QStringLiteral("old")},
                                                             {uuid(0xC), QStringLiteral("jpg")}};
    EXPECT_EQ(note.lockedAttachmentSidecarReferences, references);

    // For a note that is not locked the stored list is dropped instead of merged.
    NoteRecord unlocked = fullNote();
    unlocked.lockedAttachmentSidecarIDs = QList<QUuid>{uuid(1)};
    unlocked.markBodySealed();
    EXPECT_EQ(unlocked.lockedAttachmentSidecarIDs, std::nullopt);
}

TEST(LockedNoteTest, RestoringAClearedBodyGivesTheNoteBack)
{
    const NoteRecord original = fullNote();
    // Taken before clearBody, since afterwards there would be nothing left to restore.
    const LockedNotePayload payload = LockedNotePayload::fromNote(original);
    NoteRecord note = original;
    note.clearBody();
    EXPECT_FALSE(note.bodyHoldsPlaintext());
    note.restoreBody(payload);
    // The two stored attachment lists are set back by hand, so the comparison makes no claim about
    // what clearing and restoring do to them.
    note.lockedAttachmentSidecarIDs = original.lockedAttachmentSidecarIDs;
    note.lockedAttachmentSidecarReferences = original.lockedAttachmentSidecarReferences;
    EXPECT_TRUE(note.isEqual(original));
}

TEST(LockedNotePayloadTest, JsonForm)
{
    const auto read = [](const char *json) {
        return Json<LockedNotePayload>::read(object(json));
    };
    const LockedNotePayload empty = *read("{}");
    EXPECT_EQ(empty.text, QString());
    EXPECT_EQ(empty.richTextData, std::nullopt);
    EXPECT_TRUE(empty.floatingImages.isEmpty());
    // A missing list stays unset, while an explicit null below becomes an empty list.
    EXPECT_EQ(empty.headingRuns, std::nullopt);
    EXPECT_EQ(read(R"({"headingRuns": null})")->headingRuns, QList<HeadingRun>());
    // A text of the wrong type falls back to an empty one, but rich text of the wrong type or in
    // broken base64 refuses the whole payload.
    EXPECT_EQ(read(R"({"text": 4})")->text, QString());
    EXPECT_FALSE(read(R"({"richTextData": 4})"));
    EXPECT_FALSE(read(R"({"richTextDataV2": "%%%"})"));

    // The 5 and the "x" are skipped without failing the list, so the two calculations end up at 0
    // and 1. Both checklists with the same identifier are kept, but one of them must receive a new
    // identifier.
    const LockedNotePayload sparse = *read(R"({"liveCalcs": [5,
        {"id": "00000000-0000-0000-0000-000000000001", "expression": "1+1"}, "x",
        {"id": "00000000-0000-0000-0000-000000000002", "expression": "2+2"}],
        "floatingChecklists": [{"id": "00000000-0000-0000-0000-000000000003"},
                               {"id": "00000000-0000-0000-0000-000000000003"}]})");
    ASSERT_EQ(sparse.liveCalcs.size(), 2);
    EXPECT_EQ(sparse.liveCalcs[1].expression, QStringLiteral("2+2"));
    ASSERT_EQ(sparse.floatingChecklists.size(), 2);
    EXPECT_NE(sparse.floatingChecklists[0].id, sparse.floatingChecklists[1].id);

    const LockedNotePayload full = LockedNotePayload::fromNote(fullNote());
    // Writing and reading back must keep every field that isEqual compares.
    EXPECT_TRUE(Json<LockedNotePayload>::read(Json<LockedNotePayload>::write(full))->isEqual(full));
}

TEST(LockedNotePayloadTest, OpeningRefusesTheWrongKeyAndDamagedBytes)
{
    const QByteArray key(32, 'k');
    const QByteArray json =
        LockedNoteSealing::encodedPayload(LockedNotePayload::fromNote(fullNote()));
    const QByteArray sealed = *NoteCrypto::seal(json, key);
    EXPECT_TRUE(LockedNoteSealing::openPayload(sealed, key));
    // The wrong key is reported as a NoteCryptoError, so a caller can tell it from a payload that
    // opens but cannot be read.
    const auto wrongKey = LockedNoteSealing::openPayload(sealed, QByteArray(32, 'x'));
    ASSERT_FALSE(wrongKey);
    EXPECT_EQ(std::get<NoteCryptoError>(wrongKey.error()), NoteCryptoError::decryptionFailed);
    // The right key opens these bytes, but they hold an array and not an object, so the failure is
    // a JsonError.
    const auto notAPayload = LockedNoteSealing::openPayload(*NoteCrypto::seal("[1]", key), key);
    ASSERT_FALSE(notAPayload);
    EXPECT_TRUE(std::holds_alternative<JsonError>(notAPayload.error()));
}
