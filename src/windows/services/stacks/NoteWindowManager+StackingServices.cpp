#include "windows/manager/NoteWindowManager.h"

#include "windows/services/StackServices.h"

bool NoteWindowManager::canStackVisibleNotes() const
{
    return m_stack && m_stack->canStackVisibleNotes();
}

void NoteWindowManager::stackVisibleNotes()
{
    stack().stackVisibleNotes();
}

QList<QUuid> NoteWindowManager::visibleNoteIDsOnScreen(const ScreenInfo &screen) const
{
    QList<QUuid> noteIDs;
    for (const auto &[noteID, noteWindow] : visibleWindowsOnScreen(screen))
        noteIDs.append(noteID);
    return noteIDs;
}

void NoteWindowManager::closeEveryContextPopover(bool evenHeldOpen)
{
    for (const QUuid &noteID : contextPopovers.keys())
        closeContextPopover(noteID, evenHeldOpen);
}
