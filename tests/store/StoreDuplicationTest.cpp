/*
 * Checks that duplicating a note copies its attachment files under fresh ids, and that a copy
 * which cannot be completed leaves neither a note nor files behind. The tests place files in the
 * Attachments folder by hand before the store starts, then compare the folder and the sync sets
 * after the call. The last test covers replacing a note's file chips, which must keep the dirty
 * and deleted attachment sets in agreement.
 */
#include "StoreFixture.h"

#include <QtCore/QDir>

namespace {

class StoreDuplicationTest : public StoreFixture
{
protected:
    // The names come back sorted, so a whole list can be compared. A folder that does not exist
    // gives an empty list.
    QStringList attachmentFiles() const
    {
        return QDir(path(QStringLiteral("Attachments"))).entryList(QDir::Files, QDir::Name);
    }
    // The extension is passed without its dot, which is added here.
    static QString fileName(const QUuid &id, const QString &extension)
    {
        return Identifier::text(id) + u'.' + extension;
    }
    // This builds only the record entry. A test that needs the file itself must write it
    // separately, and leaving it out is how a copy is made to fail.
    FileAttachment chip(const QString &extension)
    {
        FileAttachment attachment;
        attachment.id = Identifier::make();
        attachment.filename = QStringLiteral("Report");
        attachment.fileExtension = extension;
        return attachment;
    }
};

TEST_F(StoreDuplicationTest, ACopyGetsByteIdenticalFilesUnderNewNames)
{
    NoteRecord source = note(QStringLiteral("with files"));
    FloatingImage image;
    image.id = Identifier::make();
    source.floatingImages = {image};
    source.fileAttachments = {chip(QStringLiteral("pdf"))};
    writeNotesFile(QStringLiteral("notes.json"), {source});
    writeFile(QStringLiteral("Attachments/") + fileName(image.id, QStringLiteral("png")),
              "png bytes");
    writeFile(QStringLiteral("Attachments/") +
                  fileName(source.fileAttachments[0].id, QStringLiteral("pdf")),
              "pdf bytes");
    startStore();

    const std::optional<NoteRecord> copy = store->duplicateNote(source);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->id, source.id);
    EXPECT_TRUE(store->noteExists(copy->id));
    const QUuid imageCopy = copy->floatingImages.at(0).id;
    const QUuid chipCopy = copy->fileAttachments.at(0).id;
    EXPECT_NE(imageCopy, image.id);
    EXPECT_EQ(
        fileBytes(QStringLiteral("Attachments/") + fileName(imageCopy, QStringLiteral("png"))),
        "png bytes");
    EXPECT_EQ(fileBytes(QStringLiteral("Attachments/") + fileName(chipCopy, QStringLiteral("pdf"))),
              "pdf bytes");
    // Two source files and two copies make four. A move in place of a copy would leave two.
    EXPECT_EQ(attachmentFiles().size(), 4) << "the source's files are untouched";
    EXPECT_TRUE(store->syncBookkeeping().dirtyAttachmentIDs.contains(chipCopy));
}

TEST_F(StoreDuplicationTest, AFailedCopyRemovesEveryFileItMadeAndAddsNoNote)
{
    NoteRecord source = note(QStringLiteral("second file missing"));
    // Only the pdf is written below, so the txt cannot be copied. Whatever was made for the pdf
    // must then be removed, leaving the source's pdf as the only file.
    source.fileAttachments = {chip(QStringLiteral("pdf")), chip(QStringLiteral("txt"))};
    writeNotesFile(QStringLiteral("notes.json"), {source});
    writeFile(QStringLiteral("Attachments/") +
                  fileName(source.fileAttachments[0].id, QStringLiteral("pdf")),
              "pdf bytes");
    startStore();

    EXPECT_FALSE(store->duplicateNote(source));
    EXPECT_EQ(store->notes().size(), 1);
    EXPECT_EQ(attachmentFiles(),
              QStringList{fileName(source.fileAttachments[0].id, QStringLiteral("pdf"))});
    // Alerts are posted, so the event loop has to run before they can be counted. The failed copy
    // raises one alert in all, not one for each file.
    QCoreApplication::processEvents();
    EXPECT_EQ(alertMessages().size(), 1);
}

// A copy the store cannot keep is no copy: nothing is returned and no file is made.
TEST_F(StoreDuplicationTest, ReadOnlyStoreMakesNoCopy)
{
    NoteRecord source = note(QStringLiteral("shown from a newer file"));
    source.fileAttachments = {chip(QStringLiteral("pdf"))};
    // Format version 4 makes the store open read-only. The list is empty, so the source note
    // reaches duplicateNote only as an argument.
    writeFile(QStringLiteral("notes.json"), R"({"formatVersion":4,"notes":[]})");
    writeFile(QStringLiteral("Attachments/") +
                  fileName(source.fileAttachments[0].id, QStringLiteral("pdf")),
              "pdf bytes");
    startStore();
    ASSERT_TRUE(store->isReadOnlyForNewerFormat());

    EXPECT_FALSE(store->duplicateNote(source));
    EXPECT_EQ(attachmentFiles().size(), 1);
    EXPECT_TRUE(store->notes().isEmpty());
}

TEST_F(StoreDuplicationTest, FileChipsKeepTheSyncSetsInStep)
{
    NoteRecord record = note(QStringLiteral("chips"));
    const FileAttachment kept = chip(QStringLiteral("pdf"));
    const FileAttachment dropped = chip(QStringLiteral("txt"));
    record.fileAttachments = {kept, dropped};
    writeNotesFile(QStringLiteral("notes.json"), {record});
    startStore();

    // Setting the list the note already has must queue nothing, or an idle save in the editor
    // would upload files again.
    store->setFileAttachments(record.id, {kept, dropped});
    EXPECT_TRUE(store->syncBookkeeping().dirtyAttachmentIDs.isEmpty()) << "nothing changed";

    FileAttachment renamed = kept;
    renamed.filename = QStringLiteral("Renamed");
    // A new filename under the same id counts as a change and makes the file dirty. The missing
    // txt chip is queued for deletion, and the repeated chip is stored twice, as given.
    store->setFileAttachments(record.id, {renamed, renamed});
    EXPECT_TRUE(store->syncBookkeeping().dirtyAttachmentIDs.contains(kept.id));
    EXPECT_FALSE(store->syncBookkeeping().dirtyAttachmentIDs.contains(dropped.id));
    EXPECT_TRUE(store->syncBookkeeping().deletedAttachmentIDs.contains(dropped.id));
    EXPECT_EQ(store->noteByID(record.id)->fileAttachments,
              (QList<FileAttachment>{renamed, renamed}));
}

} // namespace
