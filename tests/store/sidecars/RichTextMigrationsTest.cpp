/*
 * Checks two one-time changes to stored notes: dropping the older rich text where a newer form
 * exists, and moving image bytes out of the notes file into attachment files. Both take a copy of
 * the notes file first. Data leaves a record only when it is held elsewhere or a newer form
 * remains, so a step that cannot finish leaves the record as it was.
 */
#include "TestSupport.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "store/files/StorePaths.h"
#include "store/sidecars/RichTextMigrations.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

NoteRecord note(std::optional<QByteArray> v1, std::optional<QByteArray> v2)
{
    NoteRecord record;
    record.id = Identifier::make();
    record.richTextData = std::move(v1);
    record.richTextDataV2 = std::move(v2);
    return record;
}

FloatingImage image(const QString &extension, std::optional<QByteArray> data)
{
    FloatingImage made;
    made.id = Identifier::make();
    made.fileExtension = extension;
    made.data = std::move(data);
    return made;
}

class RichTextMigrationsTest : public ::testing::Test
{
protected:
    // Path at which the migration is expected to put an image. The extension is passed separately
    // because it can differ from the one in the record.
    QString attachment(const FloatingImage &image, const QString &extension) const
    {
        return paths.attachments + '/' + Identifier::text(image.id) + '.' + extension;
    }

    QTemporaryDir dir;
    StorePaths paths{dir.path()};
};

TEST_F(RichTextMigrationsTest, OlderRtfIsDroppedOnlyAfterACopyOfTheFileWasTaken)
{
    // The first note has both forms and can lose the older one; the second has only the older one
    // and must keep it.
    const QList<NoteRecord> notes{note(QByteArray("{\\rtf1 old}"), QByteArray("rtfd-new")),
                                  note(QByteArray("{\\rtf1 only}"), std::nullopt)};

    // This file has no older rich text, so there is nothing to save and no copy is made. The drop
    // takes the missing copy as a sign to leave the records alone.
    writeBytes(paths.notes, R"({"notes":[{"richTextDataV2":"cnRmZA=="}]})");
    RichTextMigrations::backupBeforeV1RichTextDrop(paths);
    EXPECT_FALSE(QFileInfo::exists(RichTextMigrations::v1DropBackupPath(paths)));
    EXPECT_EQ(RichTextMigrations::dropV1RichText(notes, paths), notes) << "no copy, no drop";

    const QByteArray original =
        R"({"notes":[{"richTextData":"e30=","richTextDataV2":"cnRmZA=="}]})";
    writeBytes(paths.notes, original);
    RichTextMigrations::backupBeforeV1RichTextDrop(paths);
    EXPECT_EQ(QFileInfo(RichTextMigrations::v1DropBackupPath(paths)).fileName(),
              "notes.json.pre-v1-drop.bak");
    EXPECT_EQ(bytesOf(RichTextMigrations::v1DropBackupPath(paths)), original);

    const QList<NoteRecord> dropped = RichTextMigrations::dropV1RichText(notes, paths);
    EXPECT_EQ(dropped[0].richTextData, std::nullopt);
    EXPECT_EQ(dropped[0].richTextDataV2, "rtfd-new");
    EXPECT_EQ(dropped[1].richTextData, "{\\rtf1 only}") << "the only rich text is kept";

    // A later call must not replace the copy, or the only file with the older rich text would be
    // lost.
    writeBytes(paths.notes, R"({"notes":[{"richTextData":"changed"}]})");
    RichTextMigrations::backupBeforeV1RichTextDrop(paths);
    EXPECT_EQ(bytesOf(RichTextMigrations::v1DropBackupPath(paths)), original) << "taken once";
}

TEST_F(RichTextMigrationsTest, InlineImagesMoveToAttachmentFilesAfterAOneTimeCopy)
{
    const QByteArray original = R"({"notes":[]})";
    writeBytes(paths.notes, original);
    ASSERT_TRUE(QDir().mkpath(paths.attachments));
    NoteRecord record = note(std::nullopt, std::nullopt);
    // The extension is cleaned before it becomes part of a file name: "J P-G" ends up as "jpg".
    const FloatingImage jpeg = image("J P-G", QByteArray("jpeg bytes"));
    const FloatingImage unnamed = image("", QByteArray("raw bytes"));
    const FloatingImage existing = image("png", QByteArray("inline copy"));
    const FloatingImage moved = image("png", std::nullopt);
    // The attachment is there before the move. It wins over the inline bytes, which are still
    // cleared from the record.
    writeBytes(attachment(existing, "png"), "file on disk");
    record.floatingImages = {jpeg, unnamed, existing, moved};

    const QList<NoteRecord> after = RichTextMigrations::moveInlineImagesToSidecars({record}, paths);

    EXPECT_EQ(QFileInfo(RichTextMigrations::imageMoveBackupPath(paths)).fileName(),
              "notes.json.pre-image-sidecar.bak");
    EXPECT_EQ(bytesOf(RichTextMigrations::imageMoveBackupPath(paths)), original);
    EXPECT_EQ(bytesOf(attachment(jpeg, "jpg")), "jpeg bytes");
    EXPECT_EQ(bytesOf(attachment(unnamed, "bin")), "raw bytes");
    EXPECT_EQ(bytesOf(attachment(existing, "png")), "file on disk") << "never overwritten";
    // Holds for the image that had no bytes to begin with as well.
    for (const FloatingImage &image : after[0].floatingImages)
        EXPECT_EQ(image.data, std::nullopt);
}

TEST_F(RichTextMigrationsTest, ImagesThatCannotBeWrittenStayInline)
{
    // A file where the attachment folder belongs.
    writeBytes(paths.attachments, "not a folder");
    // The attachment cannot be created, so the inline bytes are the only ones and must stay in the
    // record.
    NoteRecord record = note(std::nullopt, std::nullopt);
    record.floatingImages = {image("png", QByteArray("keep me"))};

    // No notes file to copy (as after a quarantine): the move goes on without a copy.
    const QList<NoteRecord> after = RichTextMigrations::moveInlineImagesToSidecars({record}, paths);
    EXPECT_FALSE(QFileInfo::exists(RichTextMigrations::imageMoveBackupPath(paths)));
    EXPECT_EQ(after[0].floatingImages[0].data, "keep me");
}

} // namespace
