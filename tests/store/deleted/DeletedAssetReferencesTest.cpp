/*
 * Checks the list that RecentlyDeletedStore::assetReferences builds from a note's attachments and
 * the files in a folder. Each test writes files of chosen sizes into a temporary folder, fills a
 * NoteRecord with ids and extensions, and compares the resulting id, extension and byte count. The
 * first test covers an unlocked note, where the recorded extension leads to one file. The second
 * covers a locked note, whose sidecar ids come without a usable extension.
 */
#include "TestSupport.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "store/deleted/RecentlyDeletedStore.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DeletedAssetReferencesTest : public ::testing::Test
{
protected:
    void write(const QString &name, qsizetype size)
    {
        writeBytes(dir.filePath(name), QByteArray(size, 'x'));
    }
    static QString text(const QUuid &id) { return Identifier::text(id); }
    QList<DeletedAssetReference> references(const NoteRecord &note) const
    {
        return RecentlyDeletedStore::assetReferences(note, dir.path());
    }

    QTemporaryDir dir;
};

TEST_F(DeletedAssetReferencesTest, EveryNamedFileIsListedUnderItsRecordedExtension)
{
    const QUuid shared = Identifier::make();
    const QUuid movie = Identifier::make();
    const QUuid longName = Identifier::make();
    const QUuid bangs = Identifier::make();
    const QUuid vanished = Identifier::make();
    NoteRecord note;
    // The chip and the first image carry the same id, but the list holds one reference for it: the
    // chip's "pdf" with 3 bytes, not the image's "png" with 99.
    FileAttachment chip;
    chip.id = shared;
    chip.fileExtension = QStringLiteral("pdf");
    note.fileAttachments = {chip};
    FloatingImage image;
    image.id = shared;
    image.fileExtension = QStringLiteral("png");
    FloatingImage exclaimed;
    exclaimed.id = bangs;
    // This extension has no letter or digit to name a file with, so the matching file is the one
    // ending in .bin, and its 6 bytes are counted.
    exclaimed.fileExtension = QStringLiteral("!!");
    note.floatingImages = {image, exclaimed};
    FloatingVideo video;
    video.id = movie;
    video.fileExtension = QStringLiteral("MOV");
    FloatingVideo lengthy;
    lengthy.id = longName;
    // Twenty letters are recorded, but the file on disk carries only the first sixteen, in lower
    // case. The reference must still find its 5 bytes.
    lengthy.fileExtension = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    FloatingVideo missing;
    missing.id = vanished;
    missing.fileExtension = QStringLiteral("mp4");
    note.floatingVideos = {video, lengthy, missing};
    write(text(shared) + QStringLiteral(".pdf"), 3);
    write(text(shared) + QStringLiteral(".png"), 99);
    write(text(movie) + QStringLiteral(".mov"), 4);
    write(text(longName) + QStringLiteral(".abcdefghijklmnop"), 5);
    write(text(bangs) + QStringLiteral(".bin"), 6);

    // The extensions here are the recorded ones, not those of the file names, so "MOV" stays in
    // capitals although the file ends in .mov. A file that does not exist keeps its reference,
    // with a size of 0.
    QList<DeletedAssetReference> expected = {
        {shared, QStringLiteral("pdf"), 3},
        {movie, QStringLiteral("MOV"), 4},
        {longName, QStringLiteral("ABCDEFGHIJKLMNOPQRST"), 5},
        {bangs, QStringLiteral("!!"), 6},
        {vanished, QStringLiteral("mp4"), 0},
    };
    // The ids are new in each run, so the expected order can't be written down; it is sorted by
    // the same id text order that the result must have.
    std::sort(expected.begin(), expected.end(),
              [](const auto &a, const auto &b) { return Identifier::lessByText(a.id, b.id); });
    EXPECT_EQ(references(note), expected);
    EXPECT_EQ(references(note), references(note)) << "the same list every time";
}

TEST_F(DeletedAssetReferencesTest, LockedSidecarsCountEveryFileOfTheirID)
{
    const QUuid sidecar = Identifier::make();
    const QUuid alsoImage = Identifier::make();
    const QUuid gone = Identifier::make();
    NoteRecord note;
    note.isLocked = true;
    note.lockedAttachmentSidecarIDs = QList<QUuid>{sidecar, alsoImage};
    // The extension given here does not reach the result: the reference for this id has none, and
    // 0 bytes because no file exists.
    note.lockedAttachmentSidecarReferences =
        QList<LockedAttachmentSidecarReference>{{gone, QStringLiteral("png")}};
    FloatingImage image;
    image.id = alsoImage;
    image.fileExtension = QStringLiteral("jpg");
    note.floatingImages = {image};
    write(text(sidecar) + QStringLiteral(".jpg"), 100);
    // The id is matched without regard to case, so this file adds to the first one: 100 + 50 = 150
    // bytes.
    write(text(sidecar).toLower() + QStringLiteral(".bin"), 50);
    write(text(sidecar) + QStringLiteral(".tar.gz"), 1000); // not a file of the id
    // This id is both a sidecar and an image. The image's recorded extension decides, so only the
    // .jpg counts: 7 bytes, not 7 + 8.
    write(text(alsoImage) + QStringLiteral(".jpg"), 7);
    write(text(alsoImage) + QStringLiteral(".bin"), 8);

    const QList<DeletedAssetReference> listed = references(note);
    ASSERT_EQ(listed.size(), 3);
    for (const DeletedAssetReference &reference : listed) {
        // The branches depend on random ids, not on position. The last one compares the id as
        // well, so an unexpected id fails there.
        if (reference.id == sidecar)
            EXPECT_EQ(reference, (DeletedAssetReference{sidecar, std::nullopt, 150}));
        else if (reference.id == alsoImage)
            EXPECT_EQ(reference, (DeletedAssetReference{alsoImage, QStringLiteral("jpg"), 7}));
        else
            EXPECT_EQ(reference, (DeletedAssetReference{gone, std::nullopt, 0}));
    }
    EXPECT_TRUE(references(NoteRecord()).isEmpty());
}

} // namespace
