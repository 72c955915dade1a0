#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

bool NoteWindowsForStacks::openNoteWindow(const QUuid &noteID)
{
    // A note that is gone would be logged as a fault: for a layout it is only left out.
    if (!m_store.noteByID(noteID))
        return false;
    return m_windows.openNoteWindow(noteID, false, false, false);
}

QList<SavedArrangeLayout> NoteWindowsForStacks::savedArrangeLayouts() const
{
    return m_savedArrangeLayouts.layouts();
}

void NoteWindowsForStacks::replaceSavedArrangeLayouts(const QList<SavedArrangeLayout> &layouts)
{
    m_savedArrangeLayouts.replace(layouts);
}
