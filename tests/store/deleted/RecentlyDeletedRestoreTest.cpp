/*
 * Deletes a note that has an image, rich text and two title preferences, then restores it from its
 * package and checks that store, preferences, index and files agree. SetUp leaves the note live
 * and saved, so a test that needs it deleted does that itself. Calling launch a second time plays
 * a restart over the same files, which shows what really reached the disk. The failure tests check
 * the other side: what a refused or unsaved restore must leave in place.
 */
#include "RecentlyDeletedFixture.h"

#include <QtCore/QFileInfo>

namespace {

class RecentlyDeletedRestoreTest : public RecentlyDeletedFixture
{
protected:
    void SetUp() override
    {
        RecentlyDeletedFixture::SetUp();
        launch();
        image.id = Identifier::make();
        image.fileExtension = QStringLiteral("jpeg");
        doomed.title = QStringLiteral("Trip");
        doomed.richTextDataV2 = QByteArray("rtfd-trip");
        doomed.floatingImages = {image};
        // The file carries the id and extension of the image record, which is what ties it to the
        // note.
        writeAttachment(image.id, QStringLiteral("jpeg"), "jpeg-bytes");
        store->insertNote(doomed);
        // Read, change and write back, so that preferences other than the two title lists keep
        // their values.
        AppPreferences preferences = store->preferences();
        preferences.notesWithVisibleTitles = {doomed.id};
        preferences.notesWithRainbowTitles = {doomed.id};
        store->setPreferences(preferences);
        // The tests that relaunch or delete start from what is on disk, so the note and
        // preferences have to be written before SetUp ends.
        ASSERT_TRUE(store->flushPendingSaves());
    }

    FloatingImage image;
    NoteRecord doomed = note(QStringLiteral("plane at nine"));
};

TEST_F(RecentlyDeletedRestoreTest, AfterARelaunchTheNoteComesBackWithItsImages)
{
    deleteNote(doomed.id);
    // The store's own sweep at the next start must leave the deleted note's image alone.
    launch();
    ASSERT_FALSE(store->noteExists(doomed.id));
    ASSERT_EQ(listedIDs(), QList<QUuid>{doomed.id});
    // While the note is deleted, its image id is reported here. After the restore the same list
    // has to be empty again.
    EXPECT_TRUE(store->recentlyDeletedAttachmentIDs().contains(image.id));
    EXPECT_EQ(bytesOf(attachment(image.id, QStringLiteral("jpeg"))), "jpeg-bytes");

    auto restored = deleted->restore(doomed.id);
    ASSERT_TRUE(restored) << restored.error().describe().toStdString();
    EXPECT_EQ(*restored, doomed.id);

    const auto back = store->noteByID(doomed.id);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title, "Trip");
    EXPECT_EQ(back->text, doomed.text);
    EXPECT_FALSE(back->isOpen);
    EXPECT_EQ(store->materializedRecord(*back).richTextDataV2, QByteArray("rtfd-trip"));
    ASSERT_EQ(back->floatingImages.size(), 1);
    EXPECT_EQ(back->floatingImages.first().id, image.id);
    EXPECT_EQ(bytesOf(attachment(image.id, QStringLiteral("jpeg"))), "jpeg-bytes");
    EXPECT_TRUE(store->preferences().notesWithVisibleTitles.contains(doomed.id));
    EXPECT_TRUE(store->preferences().notesWithRainbowTitles.contains(doomed.id));

    // A successful restore uses the entry up: the list, the index, the package and the reported
    // image ids let go of the note together. The image file stays, because the live note owns it
    // again.
    EXPECT_TRUE(deleted->entries().isEmpty());
    EXPECT_TRUE(indexedIDs().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(package(doomed.id)));
    EXPECT_TRUE(store->recentlyDeletedAttachmentIDs().isEmpty());

    launch();
    EXPECT_TRUE(store->noteExists(doomed.id)) << "the restored note was saved";
    EXPECT_TRUE(QFileInfo::exists(attachment(image.id, QStringLiteral("jpeg"))));
}

TEST_F(RecentlyDeletedRestoreTest, ALiveNoteIsNotRestoredTwiceAndItsStaleEntryGoes)
{
    // moveIn is called directly, not through deleteNote, so a package is made while the note is
    // still in the store.
    ASSERT_TRUE(deleted->moveIn(*store->noteByID(doomed.id), now()));
    auto restored = deleted->restore(doomed.id);
    ASSERT_FALSE(restored);
    EXPECT_EQ(restored.error().code, RecentlyDeletedError::Code::NoteAlreadyExists);
    // The refusal still clears the entry and its package, since the live note makes them stale.
    // The image file must survive that, as the live note uses it.
    EXPECT_TRUE(deleted->entries().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(package(doomed.id)));
    EXPECT_EQ(bytesOf(attachment(image.id, QStringLiteral("jpeg"))), "jpeg-bytes");
}

TEST_F(RecentlyDeletedRestoreTest, ADamagedPackageStaysListed)
{
    struct Case
    {
        const char *name;
        std::function<void(const QUuid &)> damage;
        RecentlyDeletedError::Code expected;
    };
    // The cases run in order on one package, each starting from what the last one left: note.json
    // is removed, then written as broken text, then replaced by valid JSON.
    const QList<Case> cases = {
        {"no note.json",
         [this](const QUuid &id) { QFile::remove(packageFile(id, QStringLiteral("note.json"))); },
         RecentlyDeletedError::Code::PackageMissing},
        {"note.json not JSON",
         [this](const QUuid &id) {
             writeBytes(packageFile(id, QStringLiteral("note.json")), "{ broken");
         },
         RecentlyDeletedError::Code::PackageUnreadable},
        {"a newer package",
         [this](const QUuid &id) {
             // The "note" here is a string and not an object, so the expected code also shows that
             // the version is judged before the note's content.
             writeBytes(packageFile(id, QStringLiteral("note.json")),
                        R"({"formatVersion": 2, "note": "elsewhere"})");
         },
         RecentlyDeletedError::Code::NewerPackageFormat},
    };
    deleteNote(doomed.id);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.damage(doomed.id);
        auto restored = deleted->restore(doomed.id);
        ASSERT_FALSE(restored);
        EXPECT_EQ(restored.error().code, c.expected);
        // The entry stays after a failed restore, so nothing is lost and the next case can use the
        // same id.
        EXPECT_EQ(listedIDs(), QList<QUuid>{doomed.id});
        EXPECT_FALSE(store->noteExists(doomed.id));
    }
}

TEST_F(RecentlyDeletedRestoreTest, ARestoreThatCannotBeSavedKeepsTheRecoveryCopy)
{
    deleteNote(doomed.id);
    // Set only after the deletion, so that the package and index are written normally and just the
    // restore's save fails.
    writer.failWrites = true;
    auto restored = deleted->restore(doomed.id);
    ASSERT_TRUE(restored) << "the note is back in the store";
    EXPECT_TRUE(store->noteExists(doomed.id));
    // The restored note is only in memory at this point, so the package is still the one copy on
    // disk and has to stay listed.
    EXPECT_EQ(listedIDs(), QList<QUuid>{doomed.id});
    EXPECT_TRUE(QFileInfo::exists(packageFile(doomed.id, QStringLiteral("note.json"))));
}

} // namespace
