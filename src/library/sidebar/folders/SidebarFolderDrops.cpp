/*
 * Handles notes dropped on folder rows and the highlight that shows where a drop would land.
 * Dropped text is parsed into note ids, reduced to live and distinct ones, and filed in the store,
 * after which the highlight is cleared. Note drags and folder drags write the same dropTarget in
 * the sidebar state, so one row at most is highlighted.
 */
#include "library/sidebar/folders/SidebarFolderDrops.h"

#include "library/sidebar/SidebarHost.h"
#include "library/sidebar/SidebarState.h"
#include "model/library/LibraryDragPayload.h"
#include "model/library/LibrarySection.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/AssignIfChanged.h"
#include "store/NoteStore.h"

namespace SidebarFolderDrops {

QList<QUuid> liveDroppedNoteIDs(const QStringList &texts, const QSet<QUuid> &liveNoteIDs)
{
    QList<QUuid> kept;
    QSet<QUuid> seen;
    // Walks the ids in payload order and uses the set only for lookups, so the order survives. A,
    // B, A, C with C deleted gives A, B.
    for (const QUuid &id : parseLibraryDragPayloads(texts)) {
        if (liveNoteIDs.contains(id) && !seen.contains(id)) {
            seen.insert(id);
            kept.append(id);
        }
    }
    return kept;
}

QList<QUuid> liveDroppedNoteIDs(const QStringList &texts, const NoteStore &store)
{
    QSet<QUuid> live;
    for (const NoteRecord &note : store.notes())
        live.insert(note.id);
    return liveDroppedNoteIDs(texts, live);
}

bool dropNotesOnFolder(SidebarHost &host, const QStringList &texts, const QUuid &folderID)
{
    NoteStore &store = host.store();
    const QList<QUuid> noteIDs = liveDroppedNoteIDs(texts, store);
    // Both checks come before any change, so a refused drop also leaves the highlight as it was.
    if (noteIDs.isEmpty() || !store.folderByID(folderID))
        return false;
    store.addNotesToFolder(noteIDs, folderID);
    host.sidebarState().dropTarget.reset();
    host.stateDidChange();
    return true;
}

void folderRowTargetChanged(SidebarHost &host, bool targeted, const QUuid &folderID)
{
    // The folder id matters only on entering; on leaving, the target becomes empty. A render is
    // asked for only when the target really changes.
    std::optional<LibrarySection> &dropTarget = host.sidebarState().dropTarget;
    const std::optional<LibrarySection> target =
        targeted ? std::optional(LibrarySection::folder(folderID)) : std::nullopt;
    if (assignIfChanged(dropTarget, target))
        host.stateDidChange();
}

void setFolderMergeTarget(SidebarHost &host, const std::optional<QUuid> &folderID,
                          const std::optional<int> &dropIndex)
{
    SidebarState &state = host.sidebarState();
    // The merge target, the insertion index and the highlight are replaced together, so passing no
    // folder and no index clears all three.
    state.folderMergeTargetID = folderID;
    state.folderDropIndex = dropIndex;
    state.dropTarget = folderID ? std::optional(LibrarySection::folder(*folderID)) : std::nullopt;
    host.stateDidChange();
}

} // namespace SidebarFolderDrops
