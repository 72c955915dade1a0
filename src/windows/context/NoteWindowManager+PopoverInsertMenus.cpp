/*
 * Opens the emoji picker and closes the popover, animated and unforced, after an insertion.
 */
#include "windows/manager/NoteWindowManager.h"

void NoteWindowManager::showEmojiPicker(const QUuid &noteID)
{
    presentEmojiPicker(noteID, false);
}

void NoteWindowManager::closePopoverAfterInsert(const QUuid &noteID)
{
    closeContextPopover(noteID, false, true);
}
