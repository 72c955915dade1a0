/*
 * Selects the notes that a folder filter lets through and puts them in the fan's order, and turns
 * a list of records into cards. The ordering itself is left to FanNoteOrder, which gets the kept
 * notes with their last-viewed times, the default floating images and the live stack members.
 */
#include "windows/previews/NotePreviews.h"

#include "model/note/FolderFilter.h"
#include "model/note/record/NoteRecord.h"
#include "model/objects/DefaultFloatingObjectSet.h"
#include "model/objects/media/FloatingImage.h"
#include "model/previews/NotePreview.h"
#include "model/previews/fan/FanNoteOrder.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/services/StackMembership.h"

QList<NoteRecord> NotePreviews::fanOrderedNotes(const FolderFilter &filter)
{
    const AppPreferences &preferences = m_store.preferences();
    QSet<QUuid> existingFolders;
    for (const NoteFolder &folder : preferences.folders)
        existingFolders.insert(folder.id);

    QList<NoteRecord> kept;
    QHash<QUuid, Date> lastViewed;
    for (const NoteRecord &note : m_store.notes()) {
        // Memberships of deleted folders count for nothing.
        if (!filter.includes(note.folderIDs & existingFolders, existingFolders))
            continue;
        kept.append(note);
        // Looked up for kept notes alone, so the map covers the same notes as the list.
        lastViewed.insert(note.id, m_store.lastViewedAt(note.id));
    }
    return FanNoteOrder::ordered(kept, lastViewed,
                                 defaultFloatingImagesFromJson(preferences.defaultFloatingImages),
                                 m_windows.stackMembership().liveStackMembers());
}

QList<NotePreview> NotePreviews::notePreviews(const QList<NoteRecord> &records,
                                              bool useStoredPreview, bool includeSearchText)
{
    QList<NotePreview> previews;
    previews.reserve(records.size());
    for (const NoteRecord &record : records)
        previews.append(makeNotePreview(record, useStoredPreview, includeSearchText));
    return previews;
}
