/*
 * Applies one mutation to a selection of notes and publishes the result once. updateNotes is the
 * shared path for pin and colour changes: it works on a copy of the list, marks the notes that
 * really changed and returns their identifiers, or an empty set with nothing published.
 */
#include "store/FolderMembership.h"
#include "store/NoteStore.h"

QSet<QUuid> NoteStore::updateNotes(const QList<QUuid> &noteIDs,
                                   const std::function<void(NoteRecord &)> &mutation)
{
    const QSet<QUuid> selected(noteIDs.cbegin(), noteIDs.cend());
    if (selected.isEmpty())
        return {};
    QList<NoteRecord> notes = m_notes;
    const Date stamp = now();
    QSet<QUuid> changed;
    QSet<QUuid> pinChanged;
    for (NoteRecord &record : notes) {
        if (!selected.contains(record.id))
            continue;
        NoteRecord updated = record;
        mutation(updated);
        // Compared before the time stamp is set, otherwise each selected note would count as
        // changed. Pinning five notes of which two are pinned already returns three identifiers.
        if (updated == record)
            continue;
        // Only ever cleared here: a colour or pin change says nothing about the body.
        if (updated.hasContent() || updated.isLocked)
            updated.bodyWasExplicitlyCleared = false;
        updated.modifiedAt = stamp;
        if (updated.richTextData != record.richTextData ||
            updated.richTextDataV2 != record.richTextDataV2) {
            m_sync.rtfdSidecarDirtyIDs.insert(record.id);
            m_sync.rtfdSidecarDeletedIDs.remove(record.id);
        }
        if (updated.isPinned != record.isPinned)
            pinChanged.insert(record.id);
        bumpContentRevision(record.id);
        changed.insert(record.id);
        record = std::move(updated);
    }
    if (changed.isEmpty())
        return {};
    AppPreferences preferences = m_preferences;
    // A note whose pin was set or cleared loses its old place in the favourites order.
    if (FolderMembership::removeFromFavoritesOrder(preferences.folderNoteOrders, pinChanged))
        setPreferences(std::move(preferences));
    m_sync.dirtyNoteIDs.unite(changed);
    m_sync.spotlightDirtyNoteIDs.unite(changed);
    setNotes(std::move(notes));
    scheduleNotesSave();
    updateSuddenTermination();
    return changed;
}

QSet<QUuid> NoteStore::setPinned(const QList<QUuid> &noteIDs, bool pinned)
{
    return updateNotes(noteIDs, [pinned](NoteRecord &record) { record.isPinned = pinned; });
}
