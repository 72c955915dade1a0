/*
 * Checks how many bytes a note's media take up. footprintKey reduces a note to the bytes it holds
 * itself and a list of references to attachment files; totalBytes then adds the sizes of those
 * files in a given folder. Two keys compare equal when nothing measured has changed, which the
 * tests use to show what counts.
 */
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "store/attachments/AttachmentFolder.h"
#include "store/files/NoteStorage.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class NoteStorageTest : public ::testing::Test
{
protected:
    void put(const QUuid &id, const QString &extension, qint64 size)
    {
        // The folder is made on demand, so a test that puts no file runs without one.
        QDir().mkpath(folder.path());
        QFile file(folder.filePath(id, extension));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    }

    QTemporaryDir dir;
    AttachmentFolder folder{dir.filePath("Attachments")};
};

TEST_F(NoteStorageTest, AnEmptyNoteTakesNothing)
{
    const NoteStorage::FootprintKey key = NoteStorage::footprintKey(NoteRecord());
    EXPECT_EQ(key, NoteStorage::FootprintKey{});
    EXPECT_EQ(NoteStorage::totalBytes(key, folder), 0);
}

TEST_F(NoteStorageTest, InlineImageBytesCountUntilTheyMoveToAFile)
{
    NoteRecord note;
    FloatingImage image;
    image.id = Identifier::make();
    // The extension is in upper case while the file is put as "jpg". The key keeps "JPG" as it is,
    // and the lookup still has to find the file.
    image.fileExtension = QStringLiteral("JPG");
    image.data = QByteArray(300, 'i');
    note.floatingImages = {image};
    // The file and the inline data differ in size, 5000 against 300, so the total tells which of
    // them was counted.
    put(image.id, "jpg", 5000);

    const auto inlineKey = NoteStorage::footprintKey(note);
    EXPECT_TRUE(inlineKey.sidecars.isEmpty());
    EXPECT_EQ(NoteStorage::totalBytes(inlineKey, folder), 300) << "the file is not looked up";

    note.floatingImages[0].data.reset();
    const auto fileKey = NoteStorage::footprintKey(note);
    EXPECT_NE(fileKey, inlineKey);
    EXPECT_EQ(fileKey.sidecars, (QList<NoteStorage::SidecarRef>{{image.id, "JPG"}}));
    EXPECT_EQ(NoteStorage::totalBytes(fileKey, folder), 5000);
}

TEST_F(NoteStorageTest, FilesAndMeasuredObjectsAddUpAndMissingFilesAddNothing)
{
    NoteRecord note;
    FloatingVideo video;
    video.id = Identifier::make();
    video.fileExtension = QStringLiteral("mov");
    FileAttachment chip;
    chip.id = Identifier::make();
    chip.fileExtension = QStringLiteral("pdf");
    FloatingFileAttachment file;
    file.id = chip.id; // the same file named twice counts twice
    file.fileExtension = QStringLiteral("pdf");
    // It has no extension and no file on disk. It still gets a reference in the key but adds 0 to
    // the total.
    FloatingVideo missing;
    missing.id = Identifier::make();
    note.floatingVideos = {video, missing};
    note.fileAttachments = {chip};
    note.floatingFileAttachments = {file};
    FloatingCodeBlock block;
    block.code = QStringLiteral("é=1"); // four UTF-8 bytes
    // With the four bytes of code this makes the 14 expected below.
    block.richTextData = QByteArray(10, 'r');
    note.floatingCodeBlocks = {block};
    FloatingTable table;
    note.floatingTables = {table};
    put(video.id, "mov", 1000);
    put(chip.id, "pdf", 200);

    const auto key = NoteStorage::footprintKey(note);
    // A table is measured by its compact JSON, so the expected size is worked out the same way and
    // not fixed as a number.
    const qint64 tableBytes = QJsonDocument(Json<FloatingTable>::write(table).toObject())
                                  .toJson(QJsonDocument::Compact)
                                  .size();
    // Two videos, the chip and the floating file. Repeated ids are not merged, which is why 200 is
    // added twice in the total.
    EXPECT_EQ(key.sidecars.size(), 4);
    EXPECT_EQ(key.inlineAndObjectBytes, 14 + tableBytes);
    EXPECT_EQ(NoteStorage::totalBytes(key, folder), 14 + tableBytes + 1000 + 200 + 200);

    NoteRecord textBoxOnly = note;
    textBoxOnly.floatingTextBoxes = {FloatingTextBox()};
    EXPECT_EQ(NoteStorage::footprintKey(textBoxOnly), key) << "text boxes are not measured";
}

} // namespace
