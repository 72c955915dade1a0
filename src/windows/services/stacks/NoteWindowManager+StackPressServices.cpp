/*
 * Tells whether a note's context popover is on screen; one that exists but is hidden counts as not
 * shown.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/panels/ContextMenuPanel.h"

bool NoteWindowManager::isNoteContextPopoverShown(const QUuid &noteID) const
{
    const ContextMenuPanel *popover = contextPopovers.value(noteID);
    return popover && popover->isVisible();
}
