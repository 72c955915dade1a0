/*
 * Follows a note on its way into Recently Deleted and checks what moveIn() leaves on disk, in the
 * returned entry and in the notes store. The tests cover a full package, locked notes, a repeated
 * deletion, blacked-out text, untitled notes and a failed image write. The plain tests at the end
 * need no store: they check how a preview is cut from text and how an entry is read from JSON.
 * Package, entry, index and store must agree on the same id, since each is later used to find the
 * others.
 */
#include "RecentlyDeletedFixture.h"
#include "model/note/NoteTitles.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {

class RecentlyDeletedMoveInTest : public RecentlyDeletedFixture
{
protected:
    void SetUp() override
    {
        RecentlyDeletedFixture::SetUp();
        launch();
    }

    NoteRecord &add(NoteRecord &record)
    {
        store->insertNote(record);
        return record;
    }
};

TEST_F(RecentlyDeletedMoveInTest, PackageHoldsRecordRichTextPresentationAndEntry)
{
    NoteRecord doomed = note(QStringLiteral("  Groceries\n\n\tmilk  \n"));
    const QByteArray richText = *StoredRichText::richTextDataV2(AttributedText(doomed.text));
    doomed.richTextDataV2 = richText;
    doomed.previewBodyText = QStringLiteral("cached");
    FloatingImage inlineImage;
    // This image carries its bytes in the record, so moveIn() has to write them to an attachment
    // file. Its extension is recorded in capitals, but the file name has it in lower case.
    inlineImage.id = Identifier::make();
    inlineImage.fileExtension = QStringLiteral("PNG");
    inlineImage.data = QByteArray("inline-png");
    FloatingImage fileImage;
    fileImage.id = Identifier::make();
    fileImage.fileExtension = QString();
    doomed.floatingImages = {inlineImage, fileImage};
    writeAttachment(fileImage.id, QStringLiteral("bin"), "12345");
    add(doomed);
    AppPreferences preferences = store->preferences();
    // These settings are kept per note outside the record, so the package needs a copy in its
    // presentation part, checked below.
    preferences.notesWithVisibleTitles = {doomed.id};
    preferences.notesWithRightAlignedTitles = {doomed.id};
    preferences.closeButtonXStyleByNote.insert(Identifier::text(doomed.id),
                                               CloseButtonXStyle::Heart);
    store->setPreferences(preferences);

    const DeletedNoteEntry entry = deleteNote(doomed.id, Date(launchTime));

    EXPECT_EQ(bytesOf(packageFile(doomed.id, QStringLiteral("rich-text.bin"))), richText);
    EXPECT_EQ(bytesOf(attachment(inlineImage.id, QStringLiteral("png"))), "inline-png");
    EXPECT_FALSE(QFileInfo::exists(attachment(fileImage.id, QStringLiteral("png"))))
        << "only inline bytes are written";

    const QByteArray noteBytes = bytesOf(packageFile(doomed.id, QStringLiteral("note.json")));
    auto package = DeletedNotePackage::decode(noteBytes);
    ASSERT_TRUE(package);
    EXPECT_EQ(package->formatVersion, 1);
    EXPECT_EQ(package->note.text, doomed.text);
    // note.json holds neither the rich text, which has a file of its own, nor the cached preview.
    // The image bytes are left out as well, because they now stand in the attachment folder.
    EXPECT_FALSE(package->note.richTextDataV2 || package->note.previewBodyText);
    EXPECT_FALSE(package->note.isOpen);
    ASSERT_EQ(package->note.floatingImages.size(), 2);
    EXPECT_FALSE(package->note.floatingImages[0].data || package->note.floatingImages[1].data);
    EXPECT_TRUE(package->presentation.showsTitle);
    EXPECT_EQ(package->presentation.titleAlignment, TitleAlignment::Right);
    EXPECT_EQ(package->presentation.closeButtonXStyle, CloseButtonXStyle::Heart);

    // The text is trimmed line by line and the blank line dropped; the title is the first line
    // that remains.
    EXPECT_EQ(entry.preview, "Groceries\nmilk");
    EXPECT_EQ(entry.displayTitle, "Groceries");
    // Thirty days of 86400 seconds make 2592000.
    EXPECT_EQ(entry.expiresAt, Date(launchTime + 2592000.0));
    ASSERT_EQ(entry.assets.size(), 2);
    // The sum is the rich text, note.json, 10 bytes for "inline-png" and 5 for "12345". entry.json
    // is not counted.
    EXPECT_EQ(entry.storageBytes, richText.size() + noteBytes.size() + 10 + 5);
    EXPECT_EQ(deleted->entries(), QList<DeletedNoteEntry>{entry});
    EXPECT_EQ(store->recentlyDeletedAttachmentIDs(), (QSet<QUuid>{inlineImage.id, fileImage.id}));

    // One id string names the folder, its entry and the index line.
    const QString idText = Identifier::text(doomed.id);
    EXPECT_EQ(idText, idText.toUpper());
    EXPECT_EQ(jsonObject(packageFile(doomed.id, QStringLiteral("entry.json")))
                  .value(QStringLiteral("id"))
                  .toString(),
              idText);
    EXPECT_EQ(indexedIDs(), QStringList{idText});
    EXPECT_EQ(index().value(QStringLiteral("safeTextVersion")).toInt(), 1);
    // The note was in no stack, so the key is left out entirely.
    EXPECT_FALSE(jsonObject(packageFile(doomed.id, QStringLiteral("entry.json")))
                     .contains(QStringLiteral("stackMembership")));
    // Temporary names start with a dot, so without QDir::Hidden this check could not find one.
    EXPECT_TRUE(QDir(root())
                    .entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot)
                    .filter(QStringLiteral(".tmp"))
                    .isEmpty());
}

TEST_F(RecentlyDeletedMoveInTest, LockedNoteKeepsItsSealAndShowsNothingOfItsBody)
{
    // The two passes differ only in whether the note's key is cached, which decides if its
    // attachment references count as opaque.
    for (const bool keyCached : {false, true}) {
        NoteRecord sealed = note(QString());
        sealed.title = QStringLiteral("Budget");
        sealed.isLocked = true;
        sealed.encryptedPayload = QByteArray("sealed-body");
        // A locked note should have no plain rich text. This value must not reach a rich-text.bin
        // if it is there all the same.
        sealed.richTextDataV2 = QByteArray("never");
        add(sealed);
        if (keyCached)
            crypto.cacheKey(sealed.id, QByteArray(32, 'k'));

        const DeletedNoteEntry entry = deleteNote(sealed.id);
        EXPECT_FALSE(QFileInfo::exists(packageFile(sealed.id, QStringLiteral("rich-text.bin"))));
        EXPECT_TRUE(entry.isLocked);
        EXPECT_EQ(entry.preview, QString());
        EXPECT_EQ(entry.displayTitle, "Budget");
        EXPECT_EQ(entry.hasOpaqueAttachmentReferences, !keyCached);
        auto package = DeletedNotePackage::decode(
            bytesOf(packageFile(sealed.id, QStringLiteral("note.json"))));
        ASSERT_TRUE(package);
        EXPECT_EQ(package->note.encryptedPayload, QByteArray("sealed-body"));
    }
    // The entry from the pass without a key is still listed, and that one is enough for the store
    // to report opaque references.
    EXPECT_TRUE(store->hasOpaqueRecentlyDeletedAttachmentReferences());
}

TEST_F(RecentlyDeletedMoveInTest, DeletingTheSameNoteTwiceKeepsOnePackageOfTheSecondDeletion)
{
    NoteRecord twice = note(QStringLiteral("twice"));
    add(twice);
    auto first = deleted->moveIn(twice, Date(launchTime));
    ASSERT_TRUE(first);
    // The note stays in the store between the calls, so the same id is moved in twice. The second
    // package takes the place of the first, with its later time and its stack position.
    auto second = deleted->moveIn(twice, Date(launchTime + 60),
                                  DeletedNoteEntry::StackMembership{Identifier::make(), 2});
    ASSERT_TRUE(second);

    ASSERT_EQ(deleted->entries().size(), 1);
    EXPECT_EQ(deleted->entries().first().deletedAt, Date(launchTime + 60));
    EXPECT_EQ(indexedIDs().size(), 1);
    // The exact listing shows that replacing the package leaves no temporary or set-aside copy
    // behind.
    EXPECT_EQ(QDir(root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{Identifier::text(twice.id), QStringLiteral("index.json")}));
    EXPECT_EQ(jsonObject(packageFile(twice.id, QStringLiteral("entry.json")))
                  .value(QStringLiteral("stackMembership"))
                  .toObject()
                  .value(QStringLiteral("index"))
                  .toInt(),
              2);
}

TEST_F(RecentlyDeletedMoveInTest, TitlesAndPreviewsNeverShowBlackedOutWords)
{
    NoteRecord redacted = note(QStringLiteral("pin 1234\nsecond line"));
    AttributedText text;
    TextAttributes blackout;
    blackout.set(TextAttribute::Blackout, qint64(1));
    // The three pieces add up to the record's plain text, so the attributes cover exactly the
    // characters "1234".
    text.append(u"pin ", {});
    text.append(u"1234", blackout);
    text.append(u"\nsecond line", {});
    redacted.richTextDataV2 = *StoredRichText::richTextDataV2(text);
    add(redacted);

    const DeletedNoteEntry entry = deleteNote(redacted.id);
    EXPECT_FALSE(entry.displayTitle.contains(u"1234")) << entry.displayTitle.toStdString();
    EXPECT_FALSE(entry.preview.contains(u"1234"));
    // Without "1234" the first line is "pin " with a space at the end, which the trimming removes.
    EXPECT_EQ(entry.preview, "pin\nsecond line");
}

TEST_F(RecentlyDeletedMoveInTest, UntitledNoteGetsTheShownUntitled)
{
    NoteRecord untitled = note(QString());
    // The stored English word counts as having no title, so the entry shows the localized one
    // instead.
    untitled.title = QStringLiteral("Untitled");
    add(untitled);
    const DeletedNoteEntry entry = deleteNote(untitled.id);
    EXPECT_EQ(entry.displayTitle, NoteTitles::localizedUntitledTitle());
    // With no rich text and no attachments, the size is that of note.json alone.
    EXPECT_EQ(entry.storageBytes,
              bytesOf(packageFile(untitled.id, QStringLiteral("note.json"))).size());
}

TEST_F(RecentlyDeletedMoveInTest, AFailedImageWriteLeavesTheNoteWhereItIs)
{
    NoteRecord withImage = note(QStringLiteral("photo"));
    FloatingImage image;
    image.id = Identifier::make();
    image.data = QByteArray("png");
    withImage.floatingImages = {image};
    add(withImage);
    // A folder where the image's file must go: the write cannot replace it.
    QDir().mkpath(attachment(image.id, QStringLiteral("png")));

    // The image is a precondition for the package: if it can't be saved, moveIn() fails with an
    // error naming the image, and the list stays empty.
    auto entry = deleted->moveIn(withImage, now());
    ASSERT_FALSE(entry);
    EXPECT_EQ(entry.error().code, RecentlyDeletedError::Code::CouldNotPreserveImage);
    EXPECT_EQ(
        entry.error().describe(),
        QStringLiteral("Mirvo could not preserve the image %1.").arg(Identifier::text(image.id)));
    // Pending events have to run before the alert can be counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(alerts.size(), 1) << "the save-failure alert";
    EXPECT_TRUE(deleted->entries().isEmpty());
    EXPECT_EQ(QDir(root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList())
        << "no package, no leftover";
}

TEST(DeletedNoteEntryText, PreviewKeepsTheNonBlankLinesTrimmed)
{
    // Each line is trimmed and blank ones are left out, so the empty line between "a" and "b"
    // disappears.
    EXPECT_EQ(DeletedNoteEntry::makePreview(u"  a \n\n\tb"), "a\nb");
    // The Unicode line separator and the pair \r\n each end a line just as \n does, and come out
    // as a single \n.
    EXPECT_EQ(DeletedNoteEntry::makePreview(u"x\u2028y\r\nz"), "x\ny\nz");
    EXPECT_EQ(DeletedNoteEntry::makePreview(u" \n \t"), QString());
    // A preview is cut at 220 characters, here from a single line of 300.
    EXPECT_EQ(DeletedNoteEntry::makePreview(QString(300, u'w')).size(), 220);
}

TEST(DeletedNoteEntryJson, OptionalKeysAndUnknownKeys)
{
    DeletedNoteEntry entry;
    entry.id = Identifier::make();
    entry.assets = {DeletedAssetReference{Identifier::make(), std::nullopt, 7}};
    QJsonObject json = Json<DeletedNoteEntry>::write(entry).toObject();
    // Optional members without a value are left out of the JSON, not written as null.
    EXPECT_FALSE(json.contains(QStringLiteral("stackMembership")));
    EXPECT_FALSE(json.value(QStringLiteral("assets"))
                     .toArray()
                     .first()
                     .toObject()
                     .contains(QStringLiteral("fileExtension")));

    // Reading is more lenient than writing: null counts as absent and an unknown key is ignored,
    // so the entry read back equals the original.
    json.insert(QStringLiteral("stackMembership"), QJsonValue::Null);
    json.insert(QStringLiteral("addedLater"), 3);
    auto read = Json<DeletedNoteEntry>::read(json);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, entry);

    json.remove(QStringLiteral("preview"));
    EXPECT_FALSE(Json<DeletedNoteEntry>::read(json)) << "a missing required key fails the entry";
}

} // namespace
