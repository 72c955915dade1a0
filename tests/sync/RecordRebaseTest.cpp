/*
 * Covers laying a freshly built record over the copy the server already has. The result keeps the
 * server's change tag and its unknown fields, while the synced fields follow the built record,
 * including those it leaves out. The list of synced keys for the record type decides which rule a
 * field falls under, so a type without such a list cannot be rebased.
 */
#include "TestSupport.h"
#include "sync/push/RecordRebase.h"

#include <gtest/gtest.h>

namespace {

using namespace RecordRebase;

CloudRecord folderRecord()
{
    CloudRecord record;
    record.recordType = u"NoteFolder"_qs;
    record.recordName = u"F"_qs;
    record.set(u"name"_qs, u"Trips"_qs);
    return record;
}

TEST(RecordRebase, KeepsWhatThisVersionDoesNotWriteAndClearsWhatItNoLongerHas)
{
    CloudRecord existing = folderRecord();
    existing.changeTag = u"3-abc"_qs;
    existing.set(u"glyphEmoji"_qs, u"🌍"_qs);
    existing.set(u"addedByANewerVersion"_qs, qint64(7));
    const QJsonObject stub{{u"digest"_qs, u"md5-abc"_qs}, {u"length"_qs, 3}};
    existing.set(u"newerFile"_qs, CloudAsset{u"/staging/F.newerFile"_qs, stub});
    CloudRecord built = folderRecord();
    built.set(u"name"_qs, u"Travel"_qs);

    const std::optional<CloudRecord> rebased = rebasedRecord(existing, built);
    ASSERT_TRUE(rebased);
    EXPECT_EQ(rebased->changeTag, u"3-abc");
    EXPECT_EQ(rebased->string(u"name"_qs), u"Travel");
    // This key belongs to the synced fields of a folder and the built record lacks it, so it is
    // cleared. The unknown key checked next survives.
    EXPECT_FALSE(rebased->has(u"glyphEmoji"_qs));
    EXPECT_EQ(rebased->integer(u"addedByANewerVersion"_qs), 7);
    // The server keeps that file: it goes back as its stub, without its bytes.
    EXPECT_EQ(rebased->asset(u"newerFile"_qs), (CloudAsset{QString(), stub}));
    EXPECT_EQ(syncedFieldKeys(u"NoteRecord"_qs).size(), 20);
    EXPECT_EQ(syncedFieldKeys(u"AppPreferences"_qs).size(), 21);
    EXPECT_EQ(syncedFieldKeys(u"FileAttachment"_qs).size(), 3);
}

TEST(RecordRebase, OnlyACopyOfTheSameKnownTypeIsReplaced)
{
    const CloudRecord built = folderRecord();
    CloudRecord otherType = folderRecord();
    otherType.recordType = u"NoteRecord"_qs;
    CloudRecord otherName = folderRecord();
    otherName.recordName = u"G"_qs;
    CloudRecord unknown = folderRecord();
    unknown.recordType = u"Sticker"_qs;
    EXPECT_FALSE(rebasedRecord(otherType, built));
    EXPECT_FALSE(rebasedRecord(otherName, built));
    // Even two identical records are refused here, because the type has no synced keys to go by.
    EXPECT_FALSE(rebasedRecord(unknown, unknown));
    EXPECT_TRUE(syncedFieldKeys(u"Sticker"_qs).isEmpty());
}

} // namespace
