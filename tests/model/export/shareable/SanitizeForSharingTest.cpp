/*
 * Fills a note with both content and state tied to one installation, calls sanitizeForSharing on
 * it and compares the result with a copy taken before. Text and identity must survive, while
 * reminders, folders, window flags, previews, lock data and attachment bytes must go.
 */
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"

#include <gtest/gtest.h>

namespace {

TEST(SanitizeForSharingTest, KeepsContentAndDropsWhatStaysWithThisInstallation)
{
    NoteRecord note;
    note.id = Identifier::make();
    note.title = QStringLiteral("Title");
    note.text = QStringLiteral("Body");
    note.richTextDataV2 = QByteArray("rich");
    // One default element is enough, as only emptiness is checked afterwards.
    note.reminders.resize(1);
    note.textReminderAnchorPositions.resize(1);
    note.floatingFolderShortcuts.resize(1);
    note.folderIDs = {Identifier::make()};
    note.isPinned = note.isOpen = note.isCollapsed = note.isFloating = true;
    note.isGluedToDesktop = note.showsOnAllSpaces = true;
    note.previewBodyText = QStringLiteral("preview");
    note.previewAttributedRTF = QByteArray("rtf");
    note.previewGeneratedAt = Date(5);
    note.encryptedPayload = QByteArray("sealed");
    // These optionals hold empty lists, which is not the same as holding nothing. The check below
    // tests presence, so sanitizing has to reset them and not just clear the lists.
    note.lockedAttachmentSidecarIDs = QList<QUuid>{};
    note.lockedAttachmentSidecarReferences = QList<LockedAttachmentSidecarReference>{};
    note.floatingImages = {FloatingImage{}};
    note.floatingImages[0].data = QByteArray("pixels");
    // Three previews for the final state: one with a title, one with only a domain, and one with
    // an empty title and no domain. The first two end up ready, the third failed, so none stays
    // loading.
    note.floatingLinkPreviews = {FloatingLinkPreview{}, FloatingLinkPreview{},
                                 FloatingLinkPreview{}};
    note.floatingLinkPreviews[0].title = QStringLiteral("Page");
    note.floatingLinkPreviews[0].iconData = QByteArray("icon");
    note.floatingLinkPreviews[0].metadataUpdatedAt = Date(9);
    note.floatingLinkPreviews[1].domain = QStringLiteral("example.com");
    note.floatingLinkPreviews[1].metadataState = FloatingLinkPreviewMetadataState::loading;
    note.floatingLinkPreviews[2].title = QString();
    note.floatingLinkPreviews[2].metadataState = FloatingLinkPreviewMetadataState::loading;
    // Has to be taken before the call, which changes the note in place.
    const NoteRecord original = note;

    note.sanitizeForSharing();

    EXPECT_EQ(note.id, original.id);
    EXPECT_EQ(note.title, original.title);
    EXPECT_EQ(note.text, original.text);
    EXPECT_EQ(note.richTextDataV2, original.richTextDataV2);
    EXPECT_TRUE(note.reminders.isEmpty() && note.textReminderAnchorPositions.isEmpty());
    EXPECT_TRUE(note.floatingFolderShortcuts.isEmpty() && note.folderIDs.isEmpty());
    EXPECT_FALSE(note.isPinned || note.isOpen || note.isCollapsed || note.isFloating ||
                 note.isGluedToDesktop || note.showsOnAllSpaces);
    EXPECT_FALSE(note.previewBodyText || note.previewAttributedRTF || note.previewGeneratedAt);
    EXPECT_FALSE(note.encryptedPayload || note.lockedAttachmentSidecarIDs ||
                 note.lockedAttachmentSidecarReferences);
    // The image itself stays in the list; only its bytes are dropped.
    EXPECT_FALSE(note.floatingImages[0].data);
    EXPECT_FALSE(note.floatingLinkPreviews[0].iconData ||
                 note.floatingLinkPreviews[0].metadataUpdatedAt);
    EXPECT_EQ(note.floatingLinkPreviews[0].metadataState, FloatingLinkPreviewMetadataState::ready);
    EXPECT_EQ(note.floatingLinkPreviews[1].metadataState, FloatingLinkPreviewMetadataState::ready);
    EXPECT_EQ(note.floatingLinkPreviews[2].metadataState, FloatingLinkPreviewMetadataState::failed);
}

} // namespace
