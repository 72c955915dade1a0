/*
 * Carries out folder deletion and merging against the store and keeps the shown section valid
 * while doing so. Each operation moves the selection off the folder that will go away before the
 * store is changed, and reports the state change last. The Delete command either removes an empty
 * folder directly or only sets the deletion request, which confirmFolderDeletion later completes.
 */
#include "library/sidebar/folders/SidebarFolderDeletion.h"

#include "library/cards/FolderMergeRequest.h"
#include "library/sidebar/SidebarHost.h"
#include "model/library/LibrarySection.h"
#include "model/note/NoteFolder.h"
#include "store/NoteStore.h"

#include <QtCore/QCoreApplication>

namespace {

// Read while the folder still exists: its neighbour in folder order, else All Notes.
void sidebarDeletionLeaveFolder(SidebarHost &host, const QUuid &folderID)
{
    // The selection moves only when the doomed folder is the one shown; deleting another folder
    // leaves the view as it is.
    if (host.section() != LibrarySection::folder(folderID))
        return;
    const std::optional<NoteFolder> next =
        LibrarySection::neighborFolder(folderID, host.store().preferences().folders);
    host.setSection(next ? LibrarySection::folder(next->id)
                         : LibrarySection(LibrarySection::Kind::all));
}

} // namespace

namespace SidebarFolderDeletion {

void confirmFolderDeletion(SidebarHost &host, const NoteFolder &folder)
{
    // Must come before deleteFolder: the neighbour is looked up by this folder's position in the
    // list, which is lost once it is removed.
    sidebarDeletionLeaveFolder(host, folder.id);
    host.store().deleteFolder(folder.id);
    // Ends the request, so the question is not opened again for a folder that was just deleted.
    host.setDeletingFolder(std::nullopt);
    host.stateDidChange();
}

void deleteSelectedFolderCommand(SidebarHost &host)
{
    const std::optional<QUuid> id = host.section().folderId();
    if (!id)
        return;
    NoteStore &store = host.store();
    const std::optional<NoteFolder> folder = store.folderByID(*id);
    if (!folder)
        return;
    // Sets the request and stops; nothing is deleted until the question is answered.
    if (store.noteCountInFolder(*id) > 0) {
        host.setDeletingFolder(folder);
        host.stateDidChange();
        return;
    }
    sidebarDeletionLeaveFolder(host, *id);
    store.deleteFolder(*id);
    host.stateDidChange();
}

QString combineFoldersMessage(const FolderMergeRequest &request)
{
    // Both names go into one arg call, which fills the places in a single pass, so a folder called
    // "%2" is shown literally. Combining "Trips" into "Travel" says that the notes are kept in
    // "Travel" and "Trips" will be removed.
    return QCoreApplication::translate(
               "SidebarFolders",
               "All notes will be kept in \u201C%1\u201D. The folder \u201C%2\u201D "
               "will be removed.")
        .arg(request.destination.name, request.source.name);
}

void performFolderMerge(SidebarHost &host, const FolderMergeRequest &request)
{
    NoteStore &store = host.store();
    if (!store.folderByID(request.source.id) || !store.folderByID(request.destination.id))
        return;
    // A view showing the source follows its notes to the destination, and does so while both
    // folders still exist.
    if (host.section() == LibrarySection::folder(request.source.id))
        host.setSection(LibrarySection::folder(request.destination.id));
    store.mergeFolder(request.source.id, request.destination.id);
    host.stateDidChange();
}

} // namespace SidebarFolderDeletion
