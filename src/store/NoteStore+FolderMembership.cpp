/*
 * Questions about which notes sit in which folder, and the edits that change it, are answered here
 * over the current notes and folders. Each edit passes a small callback to fileNotes, which
 * refiles a copy of the notes, and commitChangedNotes then stores that copy and queues the changed
 * notes for sync and search. An edit that changes no note leaves the store untouched and returns
 * an empty set.
 */
#include "store/NoteStore.h"

#include "model/note/NoteFolder.h"
#include "store/FolderMembership.h"

QList<NoteRecord> NoteStore::notesInFolder(const std::optional<QUuid> &folderID) const
{
    return FolderMembership::notesInFolder(m_notes, m_preferences.folders, folderID);
}

qsizetype NoteStore::noteCountInFolder(const std::optional<QUuid> &folderID) const
{
    return FolderMembership::noteCountInFolder(m_notes, m_preferences.folders, folderID);
}

std::map<std::optional<QUuid>, qsizetype> NoteStore::folderNoteCounts() const
{
    return FolderMembership::folderNoteCounts(m_notes, m_preferences.folders);
}

// The callback edits one note's folder set in place and must return true exactly when it changed
// it, because the result decides which notes are committed.
QSet<QUuid> NoteStore::fileNotes(const QList<QUuid> &noteIDs,
                                 const std::function<bool(QSet<QUuid> &)> &change)
{
    if (noteIDs.isEmpty())
        return {};
    QList<NoteRecord> notes = m_notes;
    const QSet<QUuid> changed = FolderMembership::refile(notes, noteIDs, now(), change);
    return commitChangedNotes(std::move(notes), changed);
}

QSet<QUuid> NoteStore::addNotesToFolder(const QList<QUuid> &noteIDs, const QUuid &folderID)
{
    if (!folderByID(folderID))
        return {};
    // Adding folder B to a note in {A, B} reports no change, while a note in {A} becomes {A, B}.
    return fileNotes(noteIDs, [&](QSet<QUuid> &folderIDs) {
        if (folderIDs.contains(folderID))
            return false;
        folderIDs.insert(folderID);
        return true;
    });
}

QSet<QUuid> NoteStore::removeNotesFromFolder(const QList<QUuid> &noteIDs, const QUuid &folderID)
{
    // A folder that no longer exists can still be taken out of its notes.
    return fileNotes(noteIDs, [&](QSet<QUuid> &folderIDs) { return folderIDs.remove(folderID); });
}

QSet<QUuid> NoteStore::removeNotesFromAllFolders(const QList<QUuid> &noteIDs)
{
    return fileNotes(noteIDs, [](QSet<QUuid> &folderIDs) {
        if (folderIDs.isEmpty())
            return false;
        folderIDs.clear();
        return true;
    });
}

QSet<QUuid> NoteStore::commitChangedNotes(QList<NoteRecord> notes, const QSet<QUuid> &changedIDs)
{
    if (changedIDs.isEmpty())
        return {};
    m_sync.dirtyNoteIDs.unite(changedIDs);
    m_sync.spotlightDirtyNoteIDs.unite(changedIDs);
    // The new notes must be in place before the pruning, which reads m_notes to reconcile the
    // saved orders.
    setNotes(std::move(notes));
    pruneFolderNoteOrders();
    scheduleNotesSave();
    updateSuddenTermination();
    return changedIDs;
}

// Changes the preferences in memory only, and only when reconciling yields something new. Saving
// is left to the caller.
void NoteStore::pruneFolderNoteOrders()
{
    std::optional<FolderMembership::NoteOrders> reconciled = FolderMembership::reconciledOrders(
        m_preferences.folderNoteOrders, m_notes, m_preferences.folders);
    if (!reconciled)
        return;
    AppPreferences preferences = m_preferences;
    preferences.folderNoteOrders = std::move(*reconciled);
    setPreferences(std::move(preferences));
}
