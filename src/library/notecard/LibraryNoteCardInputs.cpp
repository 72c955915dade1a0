/*
 * Decides whether two sets of inputs would give the same card, in three nested steps: sameCard
 * compares the interaction flags and calls sameCardContent, which compares the look and calls
 * cardContentMatches for the item. LibraryNoteCard::setInputs returns early when sameCard is true,
 * so a difference missed here leaves the old card on screen.
 */
#include "library/notecard/LibraryNoteCardInputs.h"

#include <algorithm>

bool sameCard(const LibraryNoteCardInputs &a, const LibraryNoteCardInputs &b)
{
    return a.isSelected == b.isSelected && a.selectMode == b.selectMode &&
           a.forceActionsVisible == b.forceActionsVisible && a.forceHovered == b.forceHovered &&
           a.suppressInteractionEffects == b.suppressInteractionEffects && sameCardContent(a, b);
}

bool sameCardContent(const LibraryNoteCardInputs &a, const LibraryNoteCardInputs &b)
{
    // The look's own flags (dark appearance, reduce motion) count too: they change the paint.
    return a.searchQuery == b.searchQuery && a.showReminderCaption == b.showReminderCaption &&
           a.badgesOnLeft == b.badgesOnLeft && a.isDark == b.isDark &&
           a.reduceMotion == b.reduceMotion && cardContentMatches(a.item, b.item);
}

// A field of the item that affects the card must be compared here, or a change to it alone is not
// shown. The comparison stops at the first difference, so the id and the plain flags come before
// the longer texts and lists.
bool cardContentMatches(const LibraryItem &a, const LibraryItem &b)
{
    return a.id == b.id && a.isLocked == b.isLocked && a.isSessionUnlocked == b.isSessionUnlocked &&
           a.isPinned == b.isPinned && a.hasReminders == b.hasReminders &&
           a.remindersSilenced == b.remindersSilenced &&
           a.checklistItemCount == b.checklistItemCount &&
           a.extraFloaterCount == b.extraFloaterCount && a.modified == b.modified &&
           a.previewSourceModifiedAt == b.previewSourceModifiedAt && a.fontChoice == b.fontChoice &&
           a.topHex == b.topHex && a.bottomHex == b.bottomHex && a.textHex == b.textHex &&
           a.accentHex == b.accentHex && a.properBorderHex == b.properBorderHex &&
           a.headerHex == b.headerHex && a.title == b.title &&
           a.reminderTooltip == b.reminderTooltip && a.reminderCaption == b.reminderCaption &&
           a.preview == b.preview && a.structuredBodyPreview == b.structuredBodyPreview &&
           a.attributedPreview == b.attributedPreview &&
           std::ranges::equal(a.floaters, b.floaters,
                              [](const FloaterThumb &x, const FloaterThumb &y) {
                                  // Order and length count as well: thumbs A, B differ from B, A
                                  // and from A alone.
                                  return x.attachmentID == y.attachmentID && x.kind == y.kind;
                              }) &&
           std::ranges::equal(a.topStructureds, b.topStructureds,
                              [](const StructuredCardPreview &x, const StructuredCardPreview &y) {
                                  // Only the identity is compared, so a change inside an object
                                  // with the same id has to show up in another compared field,
                                  // such as modified.
                                  return x.objectID == y.objectID;
                              });
}
