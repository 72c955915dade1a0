#include "windows/manager/NoteWindowManager.h"

void NoteWindowManager::openNoteContextPopover(const QUuid &noteID, QWidget *anchorView)
{
    presentContextPopoverFromView(noteID, anchorView);
}
