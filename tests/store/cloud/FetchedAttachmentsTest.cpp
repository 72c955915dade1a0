/*
 * Checks how attachment files downloaded from the cloud are accepted, placed and removed. A
 * download must be a regular file inside the staging folder and within the size limit for its
 * extension. The store then moves on to what it knows of the identifier: whether a note uses it, a
 * deletion is owed, a local file waits for upload, or its note has yet to arrive. Attachments
 * without a note are recorded in the pending-work file, so the tests look at the disk as well as
 * at the store.
 */
#include "IdleCloudSync.h"
#include "StoreFixture.h"
#include "model/objects/media/FloatingImage.h"
#include "store/cloud/CloudPendingWork.h"
#include "store/cloud/FetchedAttachmentFile.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {

using Rejection = FetchedAttachmentFile::Rejection;

// A file of `size` bytes that takes no room on disk.
QString sparseFile(const QString &path, qint64 size)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // Growing an empty file sets its length without writing data, which keeps files of 300 MB
    // cheap to make.
    EXPECT_TRUE(file.resize(size));
    return path;
}

TEST(FetchedAttachmentFile, OnlyRegularFilesInsideTheStagingFolderWithinTheirLimitAreTaken)
{
    QTemporaryDir root;
    const QString staging = root.filePath(QStringLiteral("staging"));
    ASSERT_TRUE(QDir().mkpath(staging + "/folder"));
    // Each pair sits on a limit and one byte above it: 25,000,000 for png and 300,000,000 for mov.
    const QString png = sparseFile(staging + "/a", 25'000'000);
    const QString bigPng = sparseFile(staging + "/b", 25'000'001);
    const QString mov = sparseFile(staging + "/c", 300'000'000);
    const QString bigMov = sparseFile(staging + "/d", 300'000'001);
    // Only 10 bytes, so its size cannot be the reason for a refusal.
    const QString outside = sparseFile(root.filePath(QStringLiteral("outside")), 10);
    ASSERT_TRUE(QFile::link(outside, staging + "/link"));

    // A file that is taken yields its size; any other yields the reason for its rejection. The
    // upper-case MOV shares the limit of mov, and a zip may be larger than a png. The link is
    // refused as a link although it lies inside the folder, and a missing path counts as outside.
    const struct
    {
        QString path;
        const char *extension;
        std::expected<qint64, Rejection> expected;
    } cases[] = {
        {png, "png", 25'000'000},
        {bigPng, "png", std::unexpected(Rejection::TooLarge)},
        {mov, "mov", 300'000'000},
        {bigMov, "MOV", std::unexpected(Rejection::TooLarge)},
        {bigPng, "zip", 25'000'001},
        {outside, "png", std::unexpected(Rejection::OutsideStagingFolder)},
        {staging + "/../outside", "png", std::unexpected(Rejection::OutsideStagingFolder)},
        {staging + "/link", "png", std::unexpected(Rejection::NotARegularFile)},
        {staging + "/folder", "png", std::unexpected(Rejection::NotARegularFile)},
        {staging + "/missing", "png", std::unexpected(Rejection::OutsideStagingFolder)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FetchedAttachmentFile::check(c.path, staging, QString::fromLatin1(c.extension)),
                  c.expected)
            << c.path.toStdString() << " " << c.extension;
}

class FetchedAttachmentsTest : public StoreFixture
{
protected:
    // The staging folder has to exist before a test writes a download into it.
    FetchedAttachmentsTest()
    {
        cloudSync = &sync;
        QDir().mkpath(staging());
    }

    QString staging() const { return dir.filePath(QStringLiteral("staging")); }
    // The name is a fresh identifier without an extension, so the placed file's name can only come
    // from the arguments given to adopt.
    QString download(const QByteArray &bytes)
    {
        const QString file = staging() + u'/' + Identifier::text(Identifier::make());
        EXPECT_TRUE(StoreFiles::writeFileAtomically(file, bytes));
        return file;
    }
    QString attachment(const QUuid &id, const QString &extension) const
    {
        return path(QStringLiteral("Attachments/") + Identifier::text(id) + u'.' + extension);
    }
    // An empty optional stands for a record that arrived without a file.
    bool adopt(const QUuid &id, const QString &extension, const std::optional<QString> &file)
    {
        return store->adoptCloudAttachment(id, extension, file, staging());
    }
    // Keeps the record in `noteWithImage`, since tests later delete that note or register its
    // attachments.
    NoteStore &startWithImage(const QUuid &imageID, const QString &extension = "png")
    {
        NoteRecord record = note(QStringLiteral("with image"));
        FloatingImage image;
        image.id = imageID;
        image.fileExtension = extension;
        record.floatingImages.append(image);
        noteWithImage = record;
        writeNotesFile(QStringLiteral("notes.json"), {record});
        return startStore();
    }
    // A folder in the file's place: the pending work can be neither read nor replaced.
    void blockPendingFile()
    {
        // The file has to go first, because a folder cannot be made under a name that is taken.
        // The blocker inside keeps the folder from being empty.
        QFile::remove(path(QStringLiteral("ck-pending-deletes.json")));
        writeFile(QStringLiteral("ck-pending-deletes.json/blocker"), "x");
    }

    NoteRecord noteWithImage;
    IdleCloudSync sync;
};

TEST_F(FetchedAttachmentsTest, AReferencedDownloadIsPlacedUnderItsIdentifierAndSafeExtension)
{
    const QUuid id = Identifier::make();
    startWithImage(id, QStringLiteral("../../PNG"));

    EXPECT_TRUE(adopt(id, QStringLiteral("../../PNG"), download("image bytes")));

    // Of "../../PNG" only the lower-case "png" remains, so the file lands in the attachments
    // folder and does not climb out of it.
    EXPECT_EQ(bytesOf(attachment(id, QStringLiteral("png"))), "image bytes");
    EXPECT_TRUE(store->unclaimedCloudAttachmentIDs().isEmpty());
}

TEST_F(FetchedAttachmentsTest, MissingRejectedOrUnwantedDownloadsPlaceNothing)
{
    const QUuid id = Identifier::make();
    startWithImage(id);
    const QString outside = dir.filePath(QStringLiteral("elsewhere"));
    // The file exists and is small, so only its place outside staging can have it refused.
    ASSERT_TRUE(StoreFiles::writeFileAtomically(outside, "bytes"));

    EXPECT_FALSE(adopt(id, QStringLiteral("png"), std::nullopt));
    EXPECT_FALSE(adopt(id, QStringLiteral("png"), outside));
    EXPECT_FALSE(adopt(id, QStringLiteral("png"), sparseFile(staging() + "/big", 25'000'001)));
    EXPECT_FALSE(QFileInfo::exists(attachment(id, QStringLiteral("png"))));

    // Deleted here, with the deletion still owed to the cloud: nothing to do.
    store->deleteNote(noteWithImage.id, false);
    ASSERT_TRUE(store->syncBookkeeping().deletedAttachmentIDs.contains(id));
    // Counts as handled although no file is placed; putting it back would revive an attachment
    // that is about to be deleted.
    EXPECT_TRUE(adopt(id, QStringLiteral("png"), download("bytes")));
    EXPECT_FALSE(QFileInfo::exists(attachment(id, QStringLiteral("png"))));
}

TEST_F(FetchedAttachmentsTest, APendingUploadOfTheLocalFileKeepsIt)
{
    const QUuid id = Identifier::make();
    startWithImage(id);
    writeFile(QStringLiteral("Attachments/") + Identifier::text(id) + ".png", "local");
    // Registers the local picture for upload before the download arrives; replacing it would lose
    // the version that the cloud has yet to receive.
    store->registerAttachmentsOfNote(noteWithImage);

    EXPECT_TRUE(adopt(id, QStringLiteral("png"), download("fetched")));
    EXPECT_EQ(bytesOf(attachment(id, QStringLiteral("png"))), "local");
}

TEST_F(FetchedAttachmentsTest, AnAttachmentBeforeItsNoteIsKeptAsUnclaimedOnDiskFirst)
{
    // The note uses another image, so nothing refers to the attachment that comes in next.
    startWithImage(Identifier::make());
    const QUuid early = Identifier::make();

    EXPECT_TRUE(adopt(early, QStringLiteral("png"), download("early")));

    EXPECT_TRUE(QFileInfo::exists(attachment(early, QStringLiteral("png"))));
    EXPECT_TRUE(store->unclaimedCloudAttachmentIDs().contains(early));
    EXPECT_TRUE(fileBytes(QStringLiteral("ck-pending-deletes.json"))
                    .contains(Identifier::text(early).toLatin1()));
    // The sweep removes files that no note uses, so it must spare the unclaimed one until its note
    // arrives.
    EXPECT_EQ(store->sweepOrphanAttachments(), 0);

    blockPendingFile();
    const QUuid unrecorded = Identifier::make();
    // With the record impossible to write, the file must not stay either: nothing on disk would
    // say that it is waiting for a note.
    EXPECT_FALSE(adopt(unrecorded, QStringLiteral("png"), download("late")));
    EXPECT_FALSE(QFileInfo::exists(attachment(unrecorded, QStringLiteral("png"))));
}

TEST_F(FetchedAttachmentsTest, AnAttachmentDeletedInTheCloudGoesOnlyWhenNothingUsesIt)
{
    const QUuid used = Identifier::make();
    startWithImage(used);
    const QUuid early = Identifier::make();
    ASSERT_TRUE(adopt(early, QStringLiteral("png"), download("early")));
    // Gives the used image a file, so that its survival below can be seen.
    writeFile(QStringLiteral("Attachments/") + Identifier::text(used) + ".png", "used");

    store->removeCloudDeletedAttachment(used);
    store->removeCloudDeletedAttachment(early);

    EXPECT_TRUE(QFileInfo::exists(attachment(used, QStringLiteral("png"))));
    // Just the unclaimed file went to the trash; the one a note still shows stays, even though the
    // cloud has deleted it.
    EXPECT_EQ(trash.trashed, QStringList{Identifier::text(early) + ".png"});
    EXPECT_FALSE(store->unclaimedCloudAttachmentIDs().contains(early));
    // The record has to leave the file too, or the identifier would count as unclaimed again after
    // the next load.
    EXPECT_FALSE(fileBytes(QStringLiteral("ck-pending-deletes.json"))
                     .contains(Identifier::text(early).toLatin1()));
}

} // namespace
