/*
 * Asks each note's context popover to close, walking a copy of the keys so that entries may go
 * during the loop.
 */
#include "windows/manager/NoteWindowManager.h"

void NoteWindowManager::closeEveryContextPopover(bool evenHeldOpen)
{
    for (const QUuid &noteID : contextPopovers.keys())
        closeContextPopover(noteID, evenHeldOpen);
}
