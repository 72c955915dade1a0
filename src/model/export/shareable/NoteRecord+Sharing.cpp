/*
 * Strips a note in place of what belongs only to the store it came from: reminders, folders,
 * window state, cached previews, locked payloads and embedded image bytes.
 */
#include "model/note/record/NoteRecord.h"

void NoteRecord::sanitizeForSharing()
{
    reminders.clear();
    textReminderAnchorPositions.clear();
    floatingFolderShortcuts.clear();
    folderIDs.clear();
    isPinned = false;
    isOpen = false;
    isCollapsed = false;
    isFloating = false;
    isGluedToDesktop = false;
    showsOnAllSpaces = false;
    previewBodyText.reset();
    previewAttributedRTF.reset();
    previewGeneratedAt.reset();
    encryptedPayload.reset();
    lockedAttachmentSidecarIDs.reset();
    lockedAttachmentSidecarReferences.reset();
    for (FloatingImage &image : floatingImages)
        image.data.reset();
    for (FloatingLinkPreview &preview : floatingLinkPreviews) {
        preview.iconData.reset();
        preview.metadataUpdatedAt.reset();
        // The state is worked out afresh from the text that remains, whatever it was before. A
        // non-empty title or domain is enough for ready; a preview with neither becomes failed.
        const bool described =
            (preview.title && !preview.title->isEmpty()) || !preview.domain.isEmpty();
        preview.metadataState = described ? FloatingLinkPreviewMetadataState::ready
                                          : FloatingLinkPreviewMetadataState::failed;
    }
}
