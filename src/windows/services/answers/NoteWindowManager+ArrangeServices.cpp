#include "windows/manager/NoteWindowManager.h"

#include "store/NoteStore.h"
#include "windows/window/NoteWindow.h"

bool NoteWindowManager::openNoteWindow(const QUuid &noteID)
{
    // A note that is gone would be logged as a fault: for a layout it is only left out.
    if (!m_store.noteByID(noteID))
        return false;
    return openNoteWindow(noteID, false, false, false);
}

QList<SavedArrangeLayout> NoteWindowManager::savedArrangeLayouts() const
{
    return m_savedArrangeLayouts.layouts();
}

void NoteWindowManager::replaceSavedArrangeLayouts(const QList<SavedArrangeLayout> &layouts)
{
    m_savedArrangeLayouts.replace(layouts);
}
