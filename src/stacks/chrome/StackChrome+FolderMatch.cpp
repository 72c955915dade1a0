#include "stacks/chrome/StackChrome.h"

#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"
#include "model/preferences/AppPreferences.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRoom.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QSet>

// A stack already is a folder when some folder files exactly its members; the stack menu then
// has no "Save as Folder…".
bool StackChrome::stackMatchesExistingFolder(const NoteStack &stack) const
{
    if (stack.orderedNoteIDs.isEmpty())
        return false;
    const QSet<QUuid> members(stack.orderedNoteIDs.cbegin(), stack.orderedNoteIDs.cend());
    NoteStore &store = room.windows.store();
    QList<NoteFolder> folders = store.preferences().folders;
    NoteFolder::sortFoldersInPlace(folders);
    for (const NoteFolder &folder : std::as_const(folders)) {
        QSet<QUuid> filed;
        for (const NoteRecord &note : store.notes()) {
            if (note.folderIDs.contains(folder.id))
                filed.insert(note.id);
        }
        if (filed == members)
            return true;
    }
    return false;
}
