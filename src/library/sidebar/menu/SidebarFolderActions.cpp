/*
 * Carries out folder choices either as an edit in the store or as a change to the shared sidebar
 * state that is then announced with stateDidChange(). Setting an emoji takes two steps:
 * requestEmoji() notes the folder and raises a token, and applyPickedEmoji() later takes that
 * folder out again and stores the pick.
 */
#include "library/sidebar/menu/SidebarFolderActions.h"

#include "library/cards/FolderMergeRequest.h"
#include "library/sidebar/SidebarHost.h"
#include "library/sidebar/SidebarState.h"
#include "model/note/NoteFolder.h"
#include "model/values/text/TextCharacters.h"
#include "store/FolderEdits.h"
#include "store/NoteStore.h"

#include <utility>

namespace SidebarFolderActions {

void requestEmoji(SidebarHost &host, const NoteFolder &folder)
{
    SidebarState &state = host.sidebarState();
    state.emojiPickerFolder = folder;
    // A counter rather than a flag, so that asking again for the same folder is still seen as a
    // new request.
    ++state.emojiPaletteToken;
    host.stateDidChange();
}

void applyPickedEmoji(SidebarHost &host, const QString &picked)
{
    SidebarState &state = host.sidebarState();
    // Reads and empties the slot in one step, before the store is called, so one request can take
    // at most one pick.
    const std::optional<NoteFolder> waiting = std::exchange(state.emojiPickerFolder, std::nullopt);
    if (waiting)
        host.store().setFolderGlyphEmoji(waiting->id, TextCharacters::leadingGraphemes(picked, 1));
    host.stateDidChange();
}

void removeEmoji(SidebarHost &host, const NoteFolder &folder)
{
    host.store().setFolderGlyphEmoji(folder.id, std::nullopt);
}

void resetColorToDefault(SidebarHost &host, const NoteFolder &folder)
{
    NoteStore &store = host.store();
    store.setFolderColor(folder.id, FolderEdits::defaultFolderColor(store.preferences()));
}

void applySwatchColor(SidebarHost &host, const NoteFolder &folder, const QString &hex)
{
    host.store().setFolderColor(folder.id, hex);
    host.sidebarState().colorPickerFolder.reset();
    host.stateDidChange();
}

void openEmojiPaletteFromPopover(SidebarHost &host, const NoteFolder &folder)
{
    // Cleared first, so that the single notification in requestEmoji() covers both changes.
    host.sidebarState().colorPickerFolder.reset();
    requestEmoji(host, folder);
}

void requestMerge(SidebarHost &host, const NoteFolder &source, const NoteFolder &destination)
{
    host.sidebarState().pendingFolderMerge = FolderMergeRequest{source, destination};
    host.stateDidChange();
}

void requestDelete(SidebarHost &host, const NoteFolder &folder)
{
    host.setDeletingFolder(folder);
    host.stateDidChange();
}

} // namespace SidebarFolderActions
