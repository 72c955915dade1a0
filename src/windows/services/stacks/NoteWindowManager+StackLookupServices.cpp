/*
 * Passes a request for a note's context popover, with its anchor view, to m_noteContextPopovers.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/context/NoteContextPopovers.h"

void NoteWindowManager::openNoteContextPopover(const QUuid &noteID, QWidget *anchorView)
{
    m_noteContextPopovers->presentContextPopoverFromView(noteID, anchorView);
}
