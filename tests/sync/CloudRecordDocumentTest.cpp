/*
 * Checks the mapping between a CloudRecord and its JSON document in both directions. Encoding and
 * then decoding must give back an equal record, while decode alone must also cope with documents
 * that some other writer made. Each field travels as a kind "t" beside its value "v", and files
 * appear as the server's attachment stubs.
 */
#include "sync/CloudRecordDocument.h"

#include <QtCore/QJsonDocument>
#include <gtest/gtest.h>

namespace {

TEST(CloudRecordDocument, TypedFieldsRoundTripAndAssetsBecomeAttachments)
{
    CloudRecord record;
    record.recordType = u"NoteRecord"_qs;
    record.recordName = u"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"_qs;
    record.changeTag = u"3-abc"_qs;
    record.set(u"title"_qs, u"Groceries"_qs);
    record.set(u"schemaPayloadVersion"_qs, qint64(3));
    // The cast comes before the shift, since 1 << 60 would overflow a 32-bit int.
    record.set(u"big"_qs, qint64(1) << 60);
    record.set(u"opacity"_qs, 0.75);
    // The fraction .125 is exact in binary, so the comparison below needs no tolerance.
    record.set(u"modifiedAt"_qs, Date(700000000.125));
    record.set(u"fontChoice"_qs, QByteArrayLiteral("{\"id\":1}"));
    QJsonObject document = CloudRecordDocument::encode(record);
    EXPECT_EQ(document.value(u"_rev").toString(), u"3-abc");
    EXPECT_EQ(document.value(u"fields")[u"modifiedAt"][u"t"].toString(), u"date");

    std::optional<CloudRecord> read = CloudRecordDocument::decode(document);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, record);

    // An attachment is a file not downloaded yet, with the server's stub of it.
    const QJsonObject stub{{u"stub"_qs, true}, {u"digest"_qs, u"md5-abc"_qs}, {u"length"_qs, 3}};
    document.insert(u"_attachments"_qs, QJsonObject{{u"payload"_qs, stub}});
    read = CloudRecordDocument::decode(document);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->asset(u"payload"_qs), (CloudAsset{QString(), stub}));
}

TEST(CloudRecordDocument, AnUnknownKindOrAMisfitValueReadsAsMissing)
{
    const QJsonObject document = QJsonDocument::fromJson(R"({
        "_id": "shared-preferences", "recordType": "AppPreferences",
        "fields": {
            "a": {"t": "boolean", "v": true},
            "b": {"t": "int64", "v": 1.5},
            "c": {"t": "bytes", "v": "not base64!"},
            "d": {"t": "date", "v": "yesterday"},
            "e": {"t": "int64", "v": 1}
        }})").object();
    const std::optional<CloudRecord> read = CloudRecordDocument::decode(document);
    ASSERT_TRUE(read);
    // Fields fail one by one: 1.5 is no int64 and "yesterday" no date, yet e survives and the
    // record still decodes.
    EXPECT_EQ(read->fields.keys(), QStringList{u"e"_qs});
    // An _id without recordType and fields gives no record at all.
    EXPECT_FALSE(CloudRecordDocument::decode(QJsonObject{{u"_id"_qs, u"x"_qs}}));
}

} // namespace
