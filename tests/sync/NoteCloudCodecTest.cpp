/*
 * Exercises the translation between notes, folders or attachments and cloud records. Encoding a
 * note writes staged files for its payload and rich text and also sets plain fields; decoding
 * prefers the payload, falls back to the plain fields when there is none, and refuses the record
 * when a part it refers to cannot be read. A separate overlay step lets plain fields replace a
 * payload's values when they are newer. The tests encode a good note, damage one part of the
 * record or its staged file, and decode again.
 */
#include "TestSupport.h"
#include "model/note/FontRun.h"
#include "model/note/NoteCrypto.h"
#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "platform/security/InMemoryKeychain.h"
#include "sync/NoteCloudCodec.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class NoteCloudCodecTest : public ::testing::Test
{
protected:
    // Each call makes a new ID, so several notes encoded in one test get staged files of their
    // own. The three dates are equal, which lets a test see which of them an overlay moves.
    NoteRecord note(const QString &text = QStringLiteral("Body"))
    {
        NoteRecord record;
        record.id = Identifier::make();
        record.title = QStringLiteral("Groceries");
        record.text = text;
        record.modifiedAt = Date(700000000);
        record.contentEditedAt = Date(700000000);
        record.lastViewedAt = Date(700000000);
        record.color = StickyColor::Blue;
        return record;
    }
    // A failed encoding is reported but does not stop the test; the caller then goes on with an
    // empty record instead of dereferencing an error.
    CloudRecord encoded(const NoteRecord &record)
    {
        auto result = NoteCloudCodec::encodeNote(record, crypto, staging.path());
        EXPECT_TRUE(result);
        return result ? *result : CloudRecord();
    }
    QString stagedFile(const QString &name) { return QDir(staging.path()).filePath(name); }

    // Removed with its contents when the fixture is destroyed, so staged paths held by a record
    // are good only within one test.
    QTemporaryDir staging;
    // Has to be declared before crypto, which is constructed from it; members are initialised in
    // the order of their declaration.
    InMemoryKeychain keychain;
    NoteCrypto crypto{keychain};
};

TEST_F(NoteCloudCodecTest, ANoteTravelsAsPayloadAndPlainFieldsAndComesBackWhole)
{
    NoteRecord record = note();
    record.richTextData = QByteArrayLiteral("{\\rtf1 Body}");
    const CloudRecord cloud = encoded(record);
    EXPECT_EQ(cloud.recordType, u"NoteRecord");
    EXPECT_EQ(cloud.recordName, Identifier::text(record.id));
    EXPECT_EQ(cloud.integer(u"schemaPayloadVersion"_qs), 3);
    EXPECT_EQ(cloud.string(u"color"_qs), u"blue");
    EXPECT_EQ(cloud.flag(u"isTextOpacityLinked"_qs), true);
    // Both files of the note, private to the user.
    for (const QString &suffix : {u".notepayload"_qs, u".rtf"_qs}) {
        const QString path = stagedFile(cloud.recordName + suffix);
        ASSERT_TRUE(QFile::exists(path)) << suffix.toStdString();
        struct stat info = {};
        // lstat looks at the entry itself, so a symbolic link would not pass on the strength of
        // its target. The mask keeps only the permission bits: 0600 is read and write for the
        // owner and nothing for others.
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << suffix.toStdString();
    }
    const std::optional<NoteRecord> decoded = NoteCloudCodec::decodeNote(cloud);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->id, record.id);
    EXPECT_EQ(decoded->title, record.title);
    EXPECT_EQ(decoded->richTextData, record.richTextData);
    EXPECT_EQ(decoded->modifiedAt, record.modifiedAt);

    // Without rich text the field is left out altogether rather than set to an empty asset.
    EXPECT_FALSE(encoded(note()).has(u"richTextAsset"_qs));
}

TEST_F(NoteCloudCodecTest, ALockedNoteWithoutItsSealedBodyWritesNothing)
{
    NoteRecord record = note();
    record.isLocked = true;
    const auto result = NoteCloudCodec::encodeNote(record, crypto, staging.path());
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, NoteCloudCodecError::Kind::lockedNoteMissingEncryptedPayload);
    // The refusal has to come before the first file is staged, or a payload would be left behind
    // that no record refers to.
    EXPECT_TRUE(QDir(staging.path()).isEmpty());
}

TEST_F(NoteCloudCodecTest, PayloadSchemaVersionsAreReadOrRefused)
{
    // A version stored as text counts as missing, so "9" is read like a record without a version.
    // A number above 3 makes the record newer only while it carries a payload: 4 with one is
    // refused, 9 without one is read.
    const struct
    {
        std::optional<CloudValue> version;
        bool withPayload;
        bool readable;
        bool newer;
    } cases[] = {
        {CloudValue(qint64(3)), true, true, false},
        {std::nullopt, true, true, false},
        {CloudValue(u"9"_qs), true, true, false},
        {CloudValue(qint64(4)), true, false, true},
        {CloudValue(qint64(9)), false, true, false}, // read from the plain fields
    };
    for (const auto &c : cases) {
        CloudRecord cloud = encoded(note());
        // Encoding has already set version 3; it is removed first so that the case without a
        // version really has none.
        cloud.remove(u"schemaPayloadVersion"_qs);
        if (c.version)
            cloud.set(u"schemaPayloadVersion"_qs, *c.version);
        if (!c.withPayload)
            cloud.remove(u"payload"_qs);
        EXPECT_EQ(NoteCloudCodec::decodeNote(cloud).has_value(), c.readable);
        EXPECT_EQ(NoteCloudCodec::isFromNewerPayloadSchema(cloud), c.newer);
    }
}

TEST_F(NoteCloudCodecTest, AWrongShapedListElementOfAPayloadIsSteppedOver)
{
    // Two default runs are enough: they are told apart from the bad elements by their JSON shape,
    // not by their values.
    NoteRecord shaped = note();
    shaped.fontRuns = {FontRun{}, FontRun{}};
    CloudRecord cloud = encoded(shaped);
    // The record holds only the path of its staged file, so rewriting that file in place changes
    // what decodeNote reads while the record stays as it was.
    const QString path = cloud.asset(u"payload"_qs)->localFile;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject payload = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonArray runs = payload.value(u"fontRuns").toArray();
    ASSERT_EQ(runs.size(), 2);
    // A newer or damaged writer's elements between good ones.
    runs.insert(1, 42);
    // The list is now an array, a run, a number and a run. Of these four elements the two runs
    // must survive.
    runs.insert(0, QJsonArray{u"x"_qs});
    payload.insert(u"fontRuns", runs);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(payload).toJson());
    file.close();
    const std::optional<NoteRecord> decoded = NoteCloudCodec::decodeNote(cloud);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->fontRuns.size(), 2);
    EXPECT_EQ(decoded->text, shaped.text);
}

// Falling back to the plain fields is for records that have no payload field. Where the field is
// there but its file is missing or disagrees with the record, decoding fails instead of returning
// part of a note.
TEST_F(NoteCloudCodecTest, AnUnreadablePartMakesTheWholeRecordUnreadable)
{
    // The payload's file is gone, even though the plain fields are complete.
    CloudRecord lostPayload = encoded(note());
    QFile::remove(lostPayload.asset(u"payload"_qs)->localFile);
    EXPECT_FALSE(NoteCloudCodec::decodeNote(lostPayload));

    // The payload names another note.
    CloudRecord otherID = encoded(note());
    // The payload still carries the ID it was encoded with, so it no longer matches the record's
    // name.
    otherID.recordName = Identifier::text(Identifier::make());
    EXPECT_FALSE(NoteCloudCodec::decodeNote(otherID));

    // A rich-text asset without its file, on both paths.
    CloudRecord lostRichText = encoded(note());
    lostRichText.set(u"richTextAsset"_qs, CloudAsset{stagedFile(u"missing.rtf"_qs)});
    EXPECT_FALSE(NoteCloudCodec::decodeNote(lostRichText));
    // Without the payload, decoding takes the path through the plain fields, and the lost file has
    // to stop it there too.
    lostRichText.remove(u"payload"_qs);
    EXPECT_FALSE(NoteCloudCodec::decodeNote(lostRichText));
}

TEST_F(NoteCloudCodecTest, PlainFieldsWinOnlyWhenMoreThanAMillisecondNewer)
{
    // At the reference date the millisecond is exact in binary.
    NoteRecord payloadNote = note();
    // Around 700000000 seconds neighbouring doubles are about 1.2e-7 apart, so adding 0.001 there
    // could round to either side of the limit.
    payloadNote.modifiedAt = Date(0);
    CloudRecord cloud = encoded(payloadNote);
    // The missing title shows which side won: the payload's title stays when the payload wins, and
    // an empty one appears when the fields do.
    cloud.remove(u"title"_qs);
    cloud.set(u"modifiedAt"_qs, payloadNote.modifiedAt.addingSeconds(0.001));
    EXPECT_EQ(NoteCloudCodec::overlayNewerFields(cloud, payloadNote, std::nullopt).title,
              payloadNote.title);
    // 1.1 milliseconds is past the limit, while exactly 1 millisecond was not.
    cloud.set(u"modifiedAt"_qs, payloadNote.modifiedAt.addingSeconds(0.0011));
    const NoteRecord overlaid = NoteCloudCodec::overlayNewerFields(cloud, payloadNote, std::nullopt);
    // Once the fields win, an absent title is taken as empty and not filled from the payload.
    EXPECT_EQ(overlaid.title, QString());
    EXPECT_EQ(overlaid.modifiedAt, payloadNote.modifiedAt.addingSeconds(0.0011));
}

// For a locked note the overlay takes title and colour but leaves the body alone: neither the
// record's text nor the rich text passed in may enter it, and the rich data it already has stays.
TEST_F(NoteCloudCodecTest, OverlayKeepsALockedBodyAndStampsChangedContent)
{
    NoteRecord locked = note(QString());
    locked.isLocked = true;
    locked.encryptedPayload = QByteArrayLiteral("sealed");
    locked.richTextDataV2 = QByteArrayLiteral("rtfd");
    CloudRecord cloud;
    cloud.recordType = u"NoteRecord"_qs;
    cloud.recordName = Identifier::text(locked.id);
    cloud.set(u"modifiedAt"_qs, locked.modifiedAt.addingSeconds(10));
    cloud.set(u"title"_qs, u"New title"_qs);
    cloud.set(u"text"_qs, u"leaked?"_qs);
    cloud.set(u"color"_qs, u"pink"_qs);
    const NoteRecord overlaid = NoteCloudCodec::overlayNewerFields(cloud, locked, QByteArray("x"));
    EXPECT_EQ(overlaid.title, u"New title");
    EXPECT_EQ(overlaid.color, StickyColor::Pink);
    EXPECT_EQ(overlaid.text, QString());
    EXPECT_FALSE(overlaid.richTextData);
    EXPECT_EQ(overlaid.richTextDataV2, locked.richTextDataV2);

    // Only the list style changed: still a content change.
    const NoteRecord plain = note();
    CloudRecord bullets;
    bullets.recordType = u"NoteRecord"_qs;
    // Writes the note's own values first, so that the list style and the date set below are the
    // only differences the overlay can find.
    NoteCloudCodec::writeFields(plain, bullets);
    bullets.setFlag(u"isBulletList"_qs, true);
    const Date later = plain.modifiedAt.addingSeconds(5);
    bullets.set(u"modifiedAt"_qs, later);
    EXPECT_EQ(NoteCloudCodec::overlayNewerFields(bullets, plain, std::nullopt).contentEditedAt,
              later);
}

// With no payload, each value is read from its plain field. An unknown colour name becomes yellow,
// an opacity of 5.0 is cut to 1.0, and a missing font style gives the system preset.
TEST_F(NoteCloudCodecTest, AFieldsOnlyRecordFallsBackAndIsBroughtIntoRange)
{
    CloudRecord cloud;
    cloud.recordType = u"NoteRecord"_qs;
    cloud.recordName = Identifier::text(Identifier::make());
    cloud.set(u"modifiedAt"_qs, Date(700000000));
    cloud.set(u"color"_qs, u"mauve"_qs);
    cloud.set(u"opacity"_qs, 5.0);
    cloud.set(u"customColorHex"_qs, u"12AB34"_qs);
    cloud.set(u"isTextOpacityLinked"_qs, u"1"_qs); // mistyped: missing
    const std::optional<NoteRecord> read = NoteCloudCodec::decodeNote(cloud);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->color, StickyColor::Yellow);
    EXPECT_EQ(read->fontStyle, NoteFontStyle::System);
    EXPECT_EQ(read->fontChoice.id, u"preset:system");
    EXPECT_EQ(read->opacity, 1.0);
    // The text "1" is not taken as a flag, so this true is the fallback for a missing value.
    EXPECT_TRUE(read->isTextOpacityLinked);
    EXPECT_EQ(read->lastCustomColorHex, u"12AB34");

    // The modification date has no fallback; without it the record is refused.
    cloud.remove(u"modifiedAt"_qs);
    EXPECT_FALSE(NoteCloudCodec::decodeNote(cloud));
}

TEST_F(NoteCloudCodecTest, FoldersAndAttachments)
{
    NoteFolder folder;
    folder.id = Identifier::make();
    folder.name = u"Work"_qs;
    folder.createdAt = Date(600000000);
    const CloudRecord cloud = NoteCloudCodec::encodeFolder(folder);
    // The folder was given no modification date, so its record carries the creation date instead.
    // Decoding needs that date, as the undated copy shows.
    EXPECT_EQ(cloud.date(u"modifiedAt"_qs), folder.createdAt);
    EXPECT_EQ(cloud.flag(u"isPinned"_qs), false);
    const std::optional<NoteFolder> read = NoteCloudCodec::decodeFolder(cloud);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, u"Work");
    EXPECT_EQ(read->isPinned, false);
    CloudRecord undated = cloud;
    undated.remove(u"modifiedAt"_qs);
    EXPECT_FALSE(NoteCloudCodec::decodeFolder(undated));

    CloudRecord attachment;
    attachment.recordType = u"FileAttachment"_qs;
    attachment.recordName = Identifier::text(Identifier::make());
    // The folder's ID serves only as a well-formed ID here; decoding does not look up whether a
    // note has it.
    attachment.set(u"noteID"_qs, Identifier::text(folder.id));
    attachment.set(u"fileExtension"_qs, u"png"_qs);
    const auto reference = NoteCloudCodec::decodeAttachment(attachment);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->noteID, folder.id);
    // An attachment record without its bytes still decodes, with no local file. A note ID that
    // cannot be parsed makes it unreadable.
    EXPECT_FALSE(reference->localFile);
    attachment.set(u"noteID"_qs, u"not an id"_qs);
    EXPECT_FALSE(NoteCloudCodec::decodeAttachment(attachment));
}

} // namespace
