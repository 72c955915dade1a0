/*
 * Checks the set of objects that new notes start with, and the limits on its images. A set is read
 * list by list from JSON, cut down by `sanitized`, and copied with new identifiers for each new
 * note. The image tests use real files in a temporary folder because stored images are measured by
 * their file, while inline images are measured by their data.
 */
#include "model/objects/DefaultFloatingObjectSet.h"
#include "model/values/Identifier.h"

#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives the list and its item footnote identifiers on purpose, so the sanitising test has
// something to clear.
FloatingChecklist checklist(const QUuid &id)
{
    FloatingChecklist list;
    list.id = id;
    list.footnoteID = Identifier::make();
    InlineChecklistItem item;
    item.id = Identifier::make();
    item.footnoteID = Identifier::make();
    list.items = {item};
    return list;
}

TEST(DefaultFloatingObjectSet, EachListIsReadOnItsOwnAndEveryKeyIsWritten)
{
    FloatingShape shape;
    shape.id = Identifier::make();
    // One good list, one value that is no array and one array with an unreadable entry: damage in
    // one list must not cost the shapes.
    QJsonObject stored{{"shapes", QJsonArray{Json<FloatingShape>::write(shape)}},
                       {"dividers", 5},
                       {"textBoxes", QJsonArray{QJsonValue(3)}}};
    const DefaultFloatingObjectSet set = DefaultFloatingObjectSet::fromJson(stored);
    EXPECT_EQ(set.shapes, QList<FloatingShape>{shape});
    EXPECT_TRUE(set.dividers.isEmpty());
    EXPECT_TRUE(set.textBoxes.isEmpty());
    // Even an empty set writes its ten keys.
    EXPECT_EQ(DefaultFloatingObjectSet().toJson().size(), 10);
    EXPECT_TRUE(DefaultFloatingObjectSet().isEmpty());
    EXPECT_FALSE(set.isEmpty());
}

TEST(DefaultFloatingObjectSet, SanitisingKeepsTheFirstDistinctObjectsWithoutFootnotes)
{
    DefaultFloatingObjectSet set;
    const QUuid shared = Identifier::make();
    // Two lists share an identifier and five more follow, so there are seven lists but six
    // distinct ones.
    set.checklists = {checklist(shared), checklist(shared)};
    for (int i = 0; i < 5; ++i)
        set.checklists.append(checklist(Identifier::make()));
    const DefaultFloatingObjectSet sanitized = set.sanitized(5);
    ASSERT_EQ(sanitized.checklists.size(), 5);
    EXPECT_EQ(sanitized.checklists.at(0).id, shared);
    // The second result is the third source list: the duplicate at index 1 was dropped and did not
    // use up a place in the limit of five.
    EXPECT_EQ(sanitized.checklists.at(1).id, set.checklists.at(2).id);
    for (const FloatingChecklist &list : sanitized.checklists) {
        EXPECT_EQ(list.footnoteID, std::nullopt);
        EXPECT_EQ(list.items.first().footnoteID, std::nullopt);
    }
    EXPECT_TRUE(set.sanitized(0).isEmpty());
}

TEST(DefaultFloatingObjectSet, ANewNoteGetsFreshIdentifiersAndNoFileAttachments)
{
    DefaultFloatingObjectSet set;
    set.checklists = {checklist(Identifier::make())};
    FloatingFileAttachment file;
    file.id = Identifier::make();
    set.fileAttachments = {file};
    const DefaultFloatingObjectSet fresh = set.freshCopyForNewNote();
    ASSERT_EQ(fresh.checklists.size(), 1);
    // The identifiers must change for the list and for its items, or two notes would hold objects
    // with the same identity.
    EXPECT_NE(fresh.checklists.first().id, set.checklists.first().id);
    EXPECT_NE(fresh.checklists.first().items.first().id, set.checklists.first().items.first().id);
    EXPECT_TRUE(fresh.fileAttachments.isEmpty());
}

TEST(DefaultFloatingImages, DuplicatesAndImagesBeyondTheLimitAreDropped)
{
    QList<FloatingImage> images(4);
    for (FloatingImage &image : images) {
        image.id = Identifier::make();
        image.footnoteID = Identifier::make();
    }
    // The order is now 0, 0, 1, 2, 3. With a limit of 3 the result must be 0, 1, 2, which shows
    // that the repeat is not counted.
    QList<FloatingImage> withDuplicate = images;
    withDuplicate.insert(1, images.at(0));
    const QList<FloatingImage> kept = sanitizedDefaultFloatingImages(withDuplicate, 3);
    ASSERT_EQ(kept.size(), 3);
    EXPECT_EQ(kept.at(1).id, images.at(1).id);
    EXPECT_EQ(kept.at(2).id, images.at(2).id);
    EXPECT_EQ(kept.at(0).footnoteID, std::nullopt);
    EXPECT_TRUE(sanitizedDefaultFloatingImages(images, 0).isEmpty());
}

// Gives each test its own folder of image files and the lookup function that finds them. `path`
// sets the file name for both writing and looking up, so the two cannot drift apart.
class DefaultImagesAddition : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The messages contain formatted numbers; the C locale fixes the decimal point in "3.5
        // MB". `TearDown` puts the system locale back for later tests.
        QLocale::setDefault(QLocale::c());
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    FloatingImage storedImage(qint64 bytes)
    {
        FloatingImage image;
        image.id = Identifier::make();
        QFile file(path(image.id, image.fileExtension));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Sets the file's length without writing an image, which is enough because the size is
        // what these tests measure.
        EXPECT_TRUE(file.resize(bytes));
        return image;
    }
    QString path(const QUuid &id, const QString &extension) const
    {
        return folder.filePath(Identifier::text(id) + u'.' + extension);
    }
    StoredImagePath storedPath() const
    {
        // The function captures the fixture, so it must not be kept beyond the test.
        return [this](const QUuid &id, const QString &extension) {
            return path(id, extension);
        };
    }

    QTemporaryDir folder;
};

TEST_F(DefaultImagesAddition, TheTotalMayReachTwentyMegabytesButNotPassIt)
{
    FloatingImage inlineImage;
    inlineImage.id = Identifier::make();
    inlineImage.data = QByteArray(8'000'000, 'x');
    // 9,000,000 bytes on disk and 8,000,000 inline make 17,000,000. Adding 3,000,000 reaches the
    // limit exactly and is allowed; one byte more is refused, although the message still rounds it
    // to 3 MB.
    const QList<FloatingImage> images{storedImage(9'000'000), inlineImage};
    EXPECT_EQ(defaultImagesTotalBytes(images, storedPath()), 17'000'000);
    EXPECT_EQ(defaultImagesAdditionMessage(images, 3'000'000, storedPath()), std::nullopt);
    EXPECT_EQ(defaultImagesAdditionMessage(images, 3'000'001, storedPath()),
              QStringLiteral("Default images can total up to 20 MB. The current set is 17 MB; "
                             "adding 3 MB would exceed the limit."));
    // Takes the text after the semicolon, where 3.45 MB is rounded up to 3.5.
    EXPECT_EQ(defaultImagesAdditionMessage(images, 3'450'000, storedPath())->section(u';', 1),
              QStringLiteral(" adding 3.5 MB would exceed the limit."));
}

TEST_F(DefaultImagesAddition, AMissingFileCountsNothingAndAFullSetRefusesAnySize)
{
    FloatingImage missing;
    missing.id = Identifier::make();
    EXPECT_EQ(defaultImagesTotalBytes({missing, storedImage(1'000)}, storedPath()), 1'000);
    // The three missing files total zero bytes, so this refusal comes from the number of images
    // and applies even to an addition of size 0.
    const QList<FloatingImage> full{missing, missing, missing};
    EXPECT_EQ(defaultImagesAdditionMessage(full, 0, storedPath()),
              QStringLiteral("Default images limit reached. New notes can carry up to 3 default "
                             "images. Remove one to add another."));
}

} // namespace
