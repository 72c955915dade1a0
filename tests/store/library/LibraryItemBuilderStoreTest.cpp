/*
 * Builds library items from a running store and checks what reaches the title, preview, search
 * text and storage total. The fixture hands the builder two callbacks, one for a note's masked
 * body and one for its bytes on disk, and each test turns on just the part it examines. Notes are
 * addressed by position: the secret one is 0, the pictured one is 1.
 */
#include "StoreFixture.h"
#include "model/library/LibraryItemBuilder.h"
#include "model/note/NoteFolder.h"
#include "model/previews/NotePreview.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"
#include "store/attachments/AttachmentFolder.h"
#include "store/files/NoteStorage.h"

#include <QtCore/QFile>
#include <QtCore/QLocale>

using namespace Qt::StringLiterals;

namespace {

// The builder fed by a real store: its masked bodies and its attachment files.
class LibraryItemBuilderStoreTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        // The default locale is shared by the whole process; fixing it keeps locale-dependent text
        // the same on every machine until TearDown restores it.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        image.id = Identifier::make();
        image.fileExtension = u"png"_s;
        NoteRecord pictured = note(u"Trip\nphotos of the coast"_s);
        pictured.floatingImages = {image};
        writeNotesFile(u"notes.json"_s, {note(u"Secret plan\nhunter2 is the code"_s), pictured});
        startStore();
    }
    void TearDown() override { QLocale::setDefault(m_previousLocale); }

    QList<LibraryItem> build(bool includeSearchBlob, bool includeStorage)
    {
        // Captured by reference in totalBytes, so this object must live until the build below has
        // returned.
        const AttachmentFolder attachments(store->paths().attachments);
        LibraryItemBuilder::Inputs inputs{
            .notes = store->notes(),
            .allNotes = store->notes(),
            .includeSearchBlob = includeSearchBlob,
            .includeStorage = includeStorage,
            .now = Date(launchTime),
            .redactedBodyText =
                [this](const NoteRecord &record) { return store->redactedBodyText(record); },
            .totalBytes =
                [&](const NoteStorage::FootprintKey &key) {
                    return NoteStorage::totalBytes(key, attachments);
                }};
        return LibraryItemBuilder::build(inputs);
    }

    FloatingImage image;

private:
    // Default construction copies the locale in force when the fixture is created, which is before
    // SetUp replaces it.
    QLocale m_previousLocale;
};

} // namespace

TEST_F(LibraryItemBuilderStoreTest, BlackedOutWordsStayOutOfTitlePreviewAndSearch)
{
    AttributedText text;
    text.append(u"Secret plan\n", {});
    TextAttributes blackout;
    blackout.set(TextAttribute::Blackout, qint64(1));
    text.append(u"hunter2", blackout);
    text.append(u" is the code", {});
    const QUuid id = store->notes()[0].id;
    store->updateNote(id, [&](NoteRecord &r) {
        // With no title of its own, the note takes one from its first body line, so masking is
        // tested there too.
        r.title.clear();
        r.richTextDataV2 = StoredRichText::richTextDataV2(text);
    });

    const LibraryItem item = build(true, false).value(0);
    EXPECT_EQ(item.title, u"Secret plan"_s);
    EXPECT_FALSE(item.preview.contains(u"hunter2"_s)) << item.preview.toStdString();
    EXPECT_TRUE(item.preview.endsWith(u"is the code"_s)) << item.preview.toStdString();
    EXPECT_FALSE(item.searchBlob.contains(u"hunter2"_s)) << item.searchBlob.toStdString();
    EXPECT_TRUE(item.searchBlob.contains(u"code"_s));
}

TEST_F(LibraryItemBuilderStoreTest, StorageCountsTheAttachmentFilesOnDisk)
{
    const QString imagePath =
        AttachmentFolder(store->paths().attachments).filePath(image.id, image.fileExtension);
    QDir().mkpath(QFileInfo(imagePath).absolutePath());
    QFile file(imagePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1234, 'p'));
    // Closing flushes the buffered bytes; before that the file's size on disk could be less than
    // 1234.
    file.close();

    const QList<LibraryItem> items = build(false, true);
    // The bytes count towards the note that refers to the image, not its neighbour. The last check
    // shows that the same file adds nothing when storage is not requested.
    EXPECT_EQ(items[1].totalStorageBytes, 1234);
    EXPECT_EQ(items[0].totalStorageBytes, 0);
    EXPECT_TRUE(items[1].searchBlob.isEmpty());
    EXPECT_EQ(build(false, false).value(1).totalStorageBytes, 0);
}
