/*
 * Removes a note's entry from the store's conflict copy notices.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "store/NoteStore.h"
#include "store/StoreLinks.h"

void NoteWindowsForStacks::dismissConflictCopyNotice(const QUuid &noteID)
{
    m_store.conflictCopyNotices().remove(noteID);
}
