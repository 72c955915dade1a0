/*
 * Runs the rename of a folder through two state fields, renamingFolder and renameText, and stores
 * the result. Beginning fills both, committing or cancelling empties both, and each step reports
 * the change so that the row can show or drop its field. Creating a folder first commits an open
 * rename, then works over two later scheduler turns, because the row and its field depend on
 * renders in between.
 */
#include "library/sidebar/folders/SidebarFolderRename.h"

#include "library/sidebar/SidebarHost.h"
#include "library/sidebar/SidebarState.h"
#include "library/sidebar/folders/SidebarFolderRules.h"
#include "model/note/NoteFolder.h"
#include "model/values/text/TextCharacters.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"

#include <QtWidgets/QWidget>

namespace SidebarFolderRename {

void beginFolderRename(SidebarHost &host, const NoteFolder &folder)
{
    SidebarState &state = host.sidebarState();
    // What was typed for another folder is kept, as New Folder keeps it.
    if (state.renamingFolder && state.renamingFolder->id != folder.id)
        commitFolderRename(host, *state.renamingFolder);
    // Set after the commit above, which empties renameText. Beginning again on the folder already
    // being renamed skips that commit and puts its name back in place of the typed text.
    state.renameText = folder.name;
    state.renamingFolder = folder;
    host.stateDidChange();
}

void commitFolderRename(SidebarHost &host, const NoteFolder &folder)
{
    SidebarState &state = host.sidebarState();
    // Makes a second commit harmless: once the rename has ended, a late loss of focus finds
    // nothing to store.
    if (!state.renamingFolder || state.renamingFolder->id != folder.id)
        return;
    // `folder` may be the open rename itself, which ends below: keep what is compared.
    const QUuid id = folder.id;
    const QString name = folder.name;
    const QString text = TextCharacters::trimmedWhitespace(state.renameText);
    // The state is emptied before anything is reported, so a commit set off by removing the field
    // stops at the check above.
    state.renamingFolder.reset();
    state.renameText.clear();
    host.stateDidChange();
    // Typing " Work " for a folder named "Work" trims to the same name and leaves the store
    // untouched.
    if (text.isEmpty() || text == name)
        return;
    host.store().renameFolder(id, text);
}

void cancelFolderRename(SidebarHost &host)
{
    SidebarState &state = host.sidebarState();
    state.renamingFolder.reset();
    state.renameText.clear();
    host.stateDidChange();
}

void createNewFolder(SidebarHost &host)
{
    SidebarState &state = host.sidebarState();
    // Comes before the free name is picked, so the name just stored is already in the folder list
    // that is searched.
    if (state.renamingFolder)
        commitFolderRename(host, *state.renamingFolder);
    NoteStore &store = host.store();
    const QUuid id =
        store
            .createFolder(SidebarFolderRules::nextUntitledFolderName(store.preferences().folders),
                          std::nullopt)
            .id;
    // The new row exists only after the next render: show it, then open its field.
    Scheduler &scheduler = host.scheduler();
    // Posted work is tied to the sidebar widget as its context.
    QObject *context = &host.sidebarWidget();
    scheduler.post(context, [&host, &scheduler, context, id] {
        // The folder may have been removed since it was created; then nothing is shown or renamed.
        if (!host.store().folderByID(id))
            return;
        host.setSection(LibrarySection::folder(id));
        host.sidebarState().pendingScrollFolderID = id;
        host.stateDidChange();
        scheduler.post(context, [&host, id] {
            // Looked up afresh, so the field opens with the folder's current name, or not at all
            // if it has gone.
            if (const std::optional<NoteFolder> folder = host.store().folderByID(id))
                beginFolderRename(host, *folder);
        });
    });
}

} // namespace SidebarFolderRename
