/*
 * Compares two records in full and carries selected state from one record to another. isEqual()
 * leaves early on the single fields, then walks the object lists and ends with runs, previews,
 * lock data and unknown members. The merge methods pair list elements by identifier and change
 * nothing but the fields named in their lambdas, so elements without a counterpart stay as they
 * were.
 */
#include "model/note/record/NoteRecord.h"

#include "model/values/ValueEquality.h"

// A new plain field must be added to one of the comparisons by hand, or records that differ in it
// alone count as equal. Lists known to visitObjectLists are picked up without a change here.
bool NoteRecord::isEqual(const NoteRecord &o) const
{
    // Declaration order; cheap, telling fields come first.
    if (!(schemaVersion == o.schemaVersion && id == o.id && sameValue(title, o.title) &&
          sameValue(text, o.text) && sameValue(richTextData, o.richTextData) &&
          sameValue(richTextDataV2, o.richTextDataV2) && color == o.color &&
          sameValue(opacity, o.opacity) && sameValue(textOpacity, o.textOpacity) &&
          isTextOpacityLinked == o.isTextOpacityLinked && sameValue(fontSize, o.fontSize) &&
          isFloating == o.isFloating && isGluedToDesktop == o.isGluedToDesktop &&
          showsOnAllSpaces == o.showsOnAllSpaces && hideHeader == o.hideHeader &&
          isChecklist == o.isChecklist && isBulletList == o.isBulletList &&
          isPinned == o.isPinned && isOpen == o.isOpen && isCollapsed == o.isCollapsed &&
          folderIDs == o.folderIDs && modifiedAt == o.modifiedAt &&
          contentEditedAt == o.contentEditedAt &&
          bodyWasExplicitlyCleared == o.bodyWasExplicitlyCleared &&
          lastViewedAt == o.lastViewedAt && frame == o.frame && fontStyle == o.fontStyle &&
          fontChoice == o.fontChoice && sameValue(customColorHex, o.customColorHex) &&
          sameValue(lastCustomColorHex, o.lastCustomColorHex) &&
          sameValue(customTextColorHex, o.customTextColorHex)))
        return false;

    bool listsEqual = true;
    // The visitor hands over a member pointer, which is applied to both records. It visits the
    // remaining lists even after a difference, but the && then skips their comparison.
    visitObjectLists<NoteRecord>([&](const char *, auto field) {
        listsEqual = listsEqual && sameValue(this->*field, o.*field);
    });

    return listsEqual && sameValue(fontRuns, o.fontRuns) && sameValue(headingRuns, o.headingRuns) &&
           sameValue(previewBodyText, o.previewBodyText) &&
           sameValue(previewAttributedRTF, o.previewAttributedRTF) &&
           previewGeneratedAt == o.previewGeneratedAt && sameValue(reminders, o.reminders) &&
           sameValue(textReminderAnchorPositions, o.textReminderAnchorPositions) &&
           sameValue(inlineKeywords, o.inlineKeywords) && isBodyUnsealed == o.isBodyUnsealed &&
           isLocked == o.isLocked && sameValue(encryptedPayload, o.encryptedPayload) &&
           sameValue(lockedAttachmentSidecarIDs, o.lockedAttachmentSidecarIDs) &&
           sameValue(lockedAttachmentSidecarReferences, o.lockedAttachmentSidecarReferences) &&
           unknownMembers == o.unknownMembers;
}

namespace {

// Rebuilds the target's list, taking per-device state from the source's element with the
// same identifier (the first one wins). Order and count never change.
template<class T, class Take> void mergeByID(QList<T> &target, const QList<T> &source, Take take)
{
    // With either list empty there is nothing to pair, so no hash is built.
    if (target.isEmpty() || source.isEmpty())
        return;
    QHash<QUuid, const T *> sourceByID;
    // A plain insert would replace an earlier entry, so the contains test is what keeps the first
    // of two source elements with one identifier.
    for (const T &element : source)
        if (!sourceByID.contains(element.id))
            sourceByID.insert(element.id, &element);
    // An identifier missing from the hash gives a null pointer, and that target element is
    // skipped.
    for (T &element : target)
        if (const T *counterpart = sourceByID.value(element.id))
            take(element, *counterpart);
}

} // namespace

void NoteRecord::mergeMindMapsByID(const NoteRecord &source)
{
    // Only the view of the map moves over: if the source is at zoom 2 and the target at 1, the
    // target takes 2 and keeps its own contents.
    mergeByID(floatingMindMaps, source.floatingMindMaps,
              [](FloatingMindMap &map, const FloatingMindMap &from) {
                  map.panX = from.panX;
                  map.panY = from.panY;
                  map.zoom = from.zoom;
              });
}

void NoteRecord::mergeImageRecognizedTextByID(const NoteRecord &source)
{
    mergeByID(floatingImages, source.floatingImages,
              [](FloatingImage &image, const FloatingImage &from) {
                  // The source's value is taken as it stands, so an image with no recognized text
                  // there also clears it here.
                  image.recognizedText = from.recognizedText;
              });
}
