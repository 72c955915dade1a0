/*
 * Checks the path an attachment takes from a note to a confirmed upload: finding which note refers
 * to each file, staging the stored file with its cloud record, and deciding afterwards whether the
 * upload still matches what the note holds. The reference test works on records in memory alone.
 * The staging tests use real files, and those about confirmation share one order: store a file,
 * stage it, keep the staged fingerprint in a snapshot, then ask for confirmation before and after
 * the stored file changes.
 */
#include "TestSupport.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "sync/push/AttachmentUploads.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace AttachmentUploads;

TEST(AttachmentReferences, LaterSourcesAndNotesWinExceptOverABareSidecarID)
{
    // `shared` is held by the chip, the image and the locked note's bare list; `legacy` and
    // `unknown` are only in the bare list, and `unknown` has no entry in `known` either.
    const QUuid shared = Identifier::make(), legacy = Identifier::make(), unknown = Identifier::make();
    NoteRecord first;
    first.id = Identifier::make();
    FileAttachment chip;
    chip.id = shared;
    chip.fileExtension = u"pdf"_qs;
    first.fileAttachments.append(chip);
    FloatingImage image;
    image.id = shared;
    image.fileExtension = u"JPG"_qs;
    first.floatingImages.append(image);
    NoteRecord locked;
    locked.id = Identifier::make();
    locked.isLocked = true;
    locked.lockedAttachmentSidecarIDs = QList<QUuid>{shared, legacy, unknown};

    EXPECT_TRUE(collectAttachmentReferences({}, {}).isEmpty());
    EXPECT_TRUE(collectAttachmentReferences({NoteRecord()}, {}).isEmpty());
    const QHash<QUuid, QString> known{{shared, u"bin"_qs}, {legacy, u"heic"_qs}};
    const AttachmentReferenceMap references = collectAttachmentReferences({first, locked}, known);
    // The image replaces the chip of the same note; the later note names the id only bare.
    EXPECT_EQ(references.value(shared), (AttachmentReference{first.id, u"JPG"_qs}));
    // A bare id carries no extension, so "heic" comes from `known` and the locked note becomes the
    // owner. Without an entry there, as for `unknown`, no reference is made.
    EXPECT_EQ(references.value(legacy), (AttachmentReference{locked.id, u"heic"_qs}));
    EXPECT_FALSE(references.contains(unknown));
    // Bare ids are listed here whether or not their extension is known or another note refers to
    // them.
    EXPECT_EQ(legacySidecarIDs({first, locked}), (QSet<QUuid>{shared, legacy, unknown}));

    // A later note's sidecar reference does replace it.
    locked.lockedAttachmentSidecarReferences =
        QList<LockedAttachmentSidecarReference>{{shared, u"png"_qs}};
    // The reference brings its own extension, so "png" wins over both the image's "JPG" and the
    // "bin" in `known`.
    EXPECT_EQ(collectAttachmentReferences({first, locked}, known).value(shared),
              (AttachmentReference{locked.id, u"png"_qs}));
    // The bare list still holds its three ids, but no longer counts once the note has sidecar
    // references.
    EXPECT_TRUE(legacySidecarIDs({first, locked}).isEmpty());
}

// GoogleTest builds a new fixture for each test, so folders and ids are never shared between
// tests, and the temporary folder goes with the fixture.
class AttachmentStagingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(attachments());
        QDir().mkpath(staging());
    }
    QString attachments() const { return dir.filePath(u"Attachments"_qs); }
    QString staging() const { return dir.filePath(u"staging"_qs); }
    QString store(const QUuid &id, const QString &storedExtension, const QByteArray &bytes = "bytes")
    {
        const QString path = attachments() + u'/' + Identifier::text(id) + u'.' + storedExtension;
        QFile file(path);
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. The
        // file is closed on return, so the bytes are written out before a test stages it.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }
    // What replacing the file the way the store writes (a new file renamed over) leaves.
    void replace(const QString &path, const QByteArray &bytes)
    {
        QFile file(path + u".new"_qs);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        // QFile::rename does not overwrite an existing file, so the old one has to go first. It
        // still exists while the new one is written, which keeps the two distinct files.
        QFile::remove(path);
        ASSERT_TRUE(QFile::rename(path + u".new"_qs, path));
    }

    QTemporaryDir dir;
    const QUuid noteID = Identifier::make();
    const QUuid id = Identifier::make();
};

TEST_F(AttachmentStagingTest, ExtensionsNameTheStoredAndStagedFilesAndTheRecordAsTheNoteHoldsThem)
{
    // The extension as the note holds it, then as the store and the staging folder spell it:
    // "tar.gz" is stored as "targz" but staged as "tar.gz", and an empty one is stored as "bin"
    // but staged with a bare trailing dot.
    struct Case
    {
        QString extension, stored, staged;
    };
    for (const Case &c : {Case{u"JPG"_qs, u"jpg"_qs, u"jpg"_qs}, Case{u"tar.gz"_qs, u"targz"_qs, u"tar.gz"_qs},
                          Case{QString(), u"bin"_qs, QString()}}) {
        const QUuid fileID = Identifier::make();
        store(fileID, c.stored);
        const auto staged = makeFileAttachmentRecord(fileID, c.extension, noteID, attachments(), staging());
        ASSERT_TRUE(staged) << c.extension.toStdString();
        const QString stagedPath = staging() + u'/' + Identifier::text(fileID) + u'.' + c.staged;
        EXPECT_TRUE(QFileInfo::exists(stagedPath)) << stagedPath.toStdString();
        EXPECT_EQ(staged->record.recordType, u"FileAttachment");
        EXPECT_EQ(staged->record.recordName, Identifier::text(fileID));
        EXPECT_EQ(staged->record.string(u"noteID"_qs), Identifier::text(noteID));
        // The record keeps the note's own spelling: "JPG" stays in capitals, and an empty
        // extension does not become "bin".
        EXPECT_EQ(staged->record.string(u"fileExtension"_qs), c.extension);
        EXPECT_EQ(staged->record.asset(u"bytes"_qs), CloudAsset{stagedPath});
    }
    // Nothing stored: nothing staged.
    EXPECT_FALSE(makeFileAttachmentRecord(Identifier::make(), u"png"_qs, noteID, attachments(), staging()));
}

TEST_F(AttachmentStagingTest, AnUploadIsConfirmedOnlyWhileTheSameNoteHoldsTheUnchangedFile)
{
    const QString path = store(id, u"jpg"_qs);
    const auto staged = makeFileAttachmentRecord(id, u"JPG"_qs, noteID, attachments(), staging());
    ASSERT_TRUE(staged);
    const QHash<QUuid, AttachmentUploadSnapshot> snapshots{{id, {noteID, u"JPG"_qs, staged->fingerprint}}};
    const QSet<QString> saved{Identifier::text(id)};
    // Differs from the snapshot's "JPG" only in case, which still counts as the same reference;
    // "png" below does not.
    const AttachmentReferenceMap same{{id, {noteID, u"jpg"_qs}}};
    EXPECT_TRUE(isAttachmentUploadConfirmed(id, saved, snapshots, same, attachments()));
    // From here each call spoils one input: the id is not among the saved records, has no
    // snapshot, belongs to another note, or has another extension.
    EXPECT_FALSE(isAttachmentUploadConfirmed(id, {}, snapshots, same, attachments()));
    EXPECT_FALSE(isAttachmentUploadConfirmed(id, saved, {}, same, attachments()));
    EXPECT_FALSE(isAttachmentUploadConfirmed(id, saved, snapshots, {{id, {Identifier::make(), u"jpg"_qs}}},
                                             attachments()));
    EXPECT_FALSE(isAttachmentUploadConfirmed(id, saved, snapshots, {{id, {noteID, u"png"_qs}}}, attachments()));
    // Rewritten with the same size while the save was on its way: another file now.
    replace(path, "BYTES");
    EXPECT_FALSE(isAttachmentUploadConfirmed(id, saved, snapshots, same, attachments()));
    QFile::remove(path);
    EXPECT_FALSE(isAttachmentUploadConfirmed(id, saved, snapshots, same, attachments()));
}

TEST_F(AttachmentStagingTest, ACopyStagedAcrossFileSystemsIsConfirmedWhileTheStoredFileStaysUnchanged)
{
    // A staging folder on another file system, where no hard link can be made.
    QTemporaryDir elsewhere(u"/dev/shm/mirvo-staging-XXXXXX"_qs);
    struct stat here = {}, there = {};
    // On a single device a hard link could be made, and the copying would go untested.
    if (!elsewhere.isValid() || ::stat(QFile::encodeName(dir.path()).constData(), &here) != 0 ||
        ::stat(QFile::encodeName(elsewhere.path()).constData(), &there) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system to stage on";
    const QString path = store(id, u"dat"_qs);
    const auto staged = makeFileAttachmentRecord(id, u"dat"_qs, noteID, attachments(), elsewhere.path());
    ASSERT_TRUE(staged);
    const QHash<QUuid, AttachmentUploadSnapshot> snapshots{{id, {noteID, u"dat"_qs, staged->fingerprint}}};
    const AttachmentReferenceMap same{{id, {noteID, u"dat"_qs}}};
    EXPECT_TRUE(isAttachmentUploadConfirmed(id, {Identifier::text(id)}, snapshots, same, attachments()));
    // "other" is as long as the stored "bytes", so the size alone cannot reveal the change.
    replace(path, "other");
    EXPECT_FALSE(isAttachmentUploadConfirmed(id, {Identifier::text(id)}, snapshots, same, attachments()));
}

} // namespace
