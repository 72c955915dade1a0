#include "windows/context/NoteContextPopovers.h"

void NoteContextPopovers::closePopoverAfterInsert(const QUuid &noteID)
{
    closeContextPopover(noteID, false, true);
}
