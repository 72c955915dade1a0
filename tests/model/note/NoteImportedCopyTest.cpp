#include "NoteRecordTestSupport.h"

#include "model/note/NoteCopyError.h"

using namespace NoteTesting;

// A shared note is never sealed: its copy needs no key and carries no lock.
TEST(NoteImportedCopyTest, TakesTheImportersIdentifiersAndDropsTheLock)
{
    NoteRecord source;
    source.id = uuid(40);
    source.text = QStringLiteral("body");
    source.isLocked = true;
    source.encryptedPayload = QByteArray("sealed");
    source.lockedAttachmentSidecarIDs = QList<QUuid>{uuid(3)};
    source.isOpen = false;
    source.isCollapsed = true;
    source.previewBodyText = QStringLiteral("preview");
    source.floatingImages = {image(uuid(1), QStringLiteral("png")),
                             image(uuid(2), QStringLiteral("png"))};
    source.floatingImages[0].data = QByteArray("inline");

    const auto copy = source.importedCopy({{uuid(1), uuid(11)}});

    ASSERT_TRUE(copy.has_value());
    EXPECT_NE(copy->id, source.id);
    EXPECT_EQ(copy->text, QStringLiteral("body"));
    EXPECT_FALSE(copy->isLocked);
    EXPECT_EQ(copy->encryptedPayload, std::nullopt);
    EXPECT_EQ(copy->lockedAttachmentSidecarIDs, std::nullopt);
    EXPECT_TRUE(copy->isOpen);
    EXPECT_FALSE(copy->isCollapsed);
    EXPECT_EQ(copy->previewBodyText, std::nullopt);
    EXPECT_EQ(copy->floatingImages[0].id, uuid(11));
    EXPECT_EQ(copy->floatingImages[0].data, std::nullopt);
    // One the map lacks gets a fresh identifier, never its old one.
    EXPECT_NE(copy->floatingImages[1].id, uuid(2));
}
