#include "store/FolderMembership.h"
#include "store/NoteStore.h"

namespace {

// The view state: display and placement, stored and saved but never content.
void takeViewState(NoteRecord &probe, const NoteRecord &old)
{
    probe.isOpen = old.isOpen;
    probe.isCollapsed = old.isCollapsed;
    probe.lastViewedAt = old.lastViewedAt;
    probe.frame = old.frame;
    probe.modifiedAt = old.modifiedAt;
    probe.contentEditedAt = old.contentEditedAt;
    probe.previewBodyText = old.previewBodyText;
    probe.previewAttributedRTF = old.previewAttributedRTF;
    probe.previewGeneratedAt = old.previewGeneratedAt;
    probe.mergeMindMapsByID(old);
    probe.mergeImageRecognizedTextByID(old);
}

// What a content edit ignores besides the view state: appearance and placement.
void takeAppearance(NoteRecord &probe, const NoteRecord &old)
{
    probe.color = old.color;
    probe.opacity = old.opacity;
    probe.textOpacity = old.textOpacity;
    probe.isTextOpacityLinked = old.isTextOpacityLinked;
    probe.fontSize = old.fontSize;
    probe.fontStyle = old.fontStyle;
    probe.fontChoice = old.fontChoice;
    probe.fontRuns = old.fontRuns;
    probe.headingRuns = old.headingRuns;
    probe.customColorHex = old.customColorHex;
    probe.lastCustomColorHex = old.lastCustomColorHex;
    probe.customTextColorHex = old.customTextColorHex;
    probe.isFloating = old.isFloating;
    probe.isPinned = old.isPinned;
    probe.isGluedToDesktop = old.isGluedToDesktop;
    probe.showsOnAllSpaces = old.showsOnAllSpaces;
    probe.hideHeader = old.hideHeader;
    probe.isChecklist = old.isChecklist;
    probe.isBulletList = old.isBulletList;
    probe.folderIDs = old.folderIDs;
    probe.lockedAttachmentSidecarIDs = old.lockedAttachmentSidecarIDs;
    probe.lockedAttachmentSidecarReferences = old.lockedAttachmentSidecarReferences;
}

QList<std::optional<QString>> recognizedTexts(const NoteRecord &record)
{
    QList<std::optional<QString>> texts;
    texts.reserve(record.floatingImages.size());
    for (const FloatingImage &image : record.floatingImages)
        texts.append(image.recognizedText);
    return texts;
}

} // namespace

QSet<QUuid> NoteStore::attachmentIDsOfNote(const NoteRecord &record)
{
    return NoteAttachments::idsOfNote(record);
}

void NoteStore::updateNote(const QUuid &id, bool countsAsContentEdit,
                           const std::function<void(NoteRecord &)> &mutation)
{
    const qsizetype position = positionOf(id);
    if (position < 0)
        return;
    // A copy: observers of the changes below may touch the list.
    const NoteRecord old = m_notes.at(position);
    NoteRecord updated = old;
    mutation(updated);
    if (updated == old)
        return;
    const bool becameLocked = updated.isLocked && !old.isLocked;
    // A lock that brings its own seal has the whole body in it. Otherwise the file write seals
    // what the record holds, and the sidecar goes after it: a body whose rich text lives only
    // in the sidecar comes back into the record first.
    if (becameLocked && updated.encryptedPayload == old.encryptedPayload &&
        !RichTextSidecars::richTextInMemory(updated) && m_sidecars.isReleased(id)) {
        const NoteRecord full = m_sidecars.materializedRecord(old);
        updated.richTextData = full.richTextData;
        updated.richTextDataV2 = full.richTextDataV2;
    }

    if (updated.hasContent())
        updated.bodyWasExplicitlyCleared = false;
    else if (updated.isLocked)
        updated.bodyWasExplicitlyCleared = false;
    else if (countsAsContentEdit && !old.isLocked && old.hasContent())
        updated.bodyWasExplicitlyCleared = true;

    if (updated.isPinned != old.isPinned) {
        // Only the favourites order forgets a note here; it is never added.
        AppPreferences preferences = m_preferences;
        if (FolderMembership::removeFromFavoritesOrder(preferences.folderNoteOrders, {id}))
            setPreferences(std::move(preferences));
    }

    NoteRecord probe = updated;
    takeViewState(probe, old);
    const bool contentChanged = !(probe == old);
    const bool imageTextsChanged = recognizedTexts(updated) != recognizedTexts(old);
    const Date stamp = now();
    if (contentChanged) {
        updated.modifiedAt = stamp;
        m_sync.dirtyNoteIDs.insert(id);
        m_sync.spotlightDirtyNoteIDs.insert(id);
    } else if (imageTextsChanged) {
        m_sync.spotlightDirtyNoteIDs.insert(id);
    }

    if (countsAsContentEdit && !old.isLocked && !updated.isLocked) {
        NoteRecord editProbe = probe;
        takeAppearance(editProbe, old);
        if (!(editProbe == old))
            updated.contentEditedAt = stamp;
    }

    if (updated.richTextData != old.richTextData || updated.richTextDataV2 != old.richTextDataV2 ||
        updated.isLocked != old.isLocked) {
        m_sync.rtfdSidecarDirtyIDs.insert(id);
        m_sync.rtfdSidecarDeletedIDs.remove(id);
    }

    const auto [added, removed] = attachmentIDChanges(old, updated);
    m_sync.dirtyAttachmentIDs.unite(added);
    QSet<QUuid> deletedAttachments = m_sync.deletedAttachmentIDs - added;
    if (!removed.isEmpty()) {
        QSet<QUuid> shared;
        for (qsizetype i = 0; i < m_notes.size(); ++i) {
            if (i != position)
                shared.unite(attachmentIDsOfNote(m_notes.at(i)));
        }
        const QSet<QUuid> kept = removed & shared;
        const QSet<QUuid> orphaned = removed - shared;
        m_sync.dirtyAttachmentIDs.unite(kept).subtract(orphaned);
        deletedAttachments.subtract(kept).unite(orphaned);
    }
    setDeletedAttachmentIDs(std::move(deletedAttachments));

    if (contentChanged || imageTextsChanged || !(updated.floatingMindMaps == old.floatingMindMaps))
        bumpContentRevision(id);

    // The index holds as it is unless the record took another identifier.
    m_noteIndexDirty = m_noteIndexDirty || updated.id != old.id;
    m_notes[position] = std::move(updated);
    if (becameLocked)
        m_sidecars.noteRichTextLoaded(id);
    Q_EMIT notesChanged();
    pruneConflictCopyNotices();
    if (becameLocked) {
        scrubLockedNoteFromPreCloudBackups(id);
        // The plain sidecar goes with the flush after this save, so it never outlives a
        // successful write of the sealed note, nor goes before one (it may be the only copy).
        saveNotesNow();
        return;
    }
    scheduleNotesSave();
    updateSuddenTermination();
}
