/*
 * Checks that a spool keeps cloud records in one file and reads each back unchanged from the place
 * keep() gave, an offset and a length. The file exists from create() on and is removed with the
 * spool, so a place is of use only while its spool lives.
 */
#include "sync/pull/FetchedRecordSpool.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(FetchedRecordSpool, GivesBackEachRecordAsKeptFromAPrivateFileThatGoesWithIt)
{
    QTemporaryDir folder;
    std::unique_ptr<FetchedRecordSpool> spool = FetchedRecordSpool::create(folder.path());
    ASSERT_TRUE(spool);
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // Qt reports the owner's rights twice when the owner is the current user, as Owner and as
    // User; a group or other bit would break the equality.
    EXPECT_EQ(QFileInfo(folder.filePath(files[0])).permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser);

    CloudRecord full;
    full.recordType = u"NoteRecord"_qs;
    full.recordName = u"5E0C6A52-1F7B-4C3B-9E61-2D1A6B0C9F10"_qs;
    full.changeTag = u"3-abc"_qs;
    full.set(u"title"_qs, u"Grüße ✓"_qs);
    // This is -(2^53 + 1), which a double cannot hold, so a trip through a number stored as a
    // double would change it.
    full.set(u"fontStyle"_qs, qint64(-9007199254740993));
    full.set(u"opacity"_qs, 0.85);
    full.set(u"modifiedAt"_qs, Date(699999000.25));
    full.set(u"fontChoice"_qs, QByteArray("\0\x01\xff", 3));
    full.set(u"payload"_qs, CloudAsset{folder.filePath(u"payload"_qs),
                                       QJsonObject{{u"length"_qs, 10}, {u"digest"_qs, u"md5-x"_qs}}});
    full.set(u"empty"_qs, QString());
    CloudRecord bare;
    bare.recordType = u"NoteFolder"_qs;
    bare.recordName = u"b"_qs;

    const auto fullPlace = spool->keep(full);
    const auto barePlace = spool->keep(bare);
    ASSERT_TRUE(fullPlace && barePlace);
    // Read back out of order, and twice.
    EXPECT_EQ(spool->read(*barePlace), bare);
    EXPECT_EQ(spool->read(*fullPlace), full);
    EXPECT_EQ(spool->read(*fullPlace), full);
    // A place must fit its record exactly: one byte too few or too many reads as nothing.
    EXPECT_FALSE(spool->read({fullPlace->offset, fullPlace->length - 1}));
    EXPECT_FALSE(spool->read({barePlace->offset, barePlace->length + 1}));

    spool.reset();
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(FetchedRecordSpool::create(folder.filePath(u"missing"_qs)));
}

} // namespace
