/*
 * Closes the note's popover and hands its live text view to the code block search, if one is
 * installed.
 */
#include "windows/manager/NoteWindowManager.h"

#include "editor/textview/MirvoTextView.h"

void NoteWindowManager::showCodeBlockSearch(const QUuid &noteID)
{
    MirvoTextView *text = liveTextView(noteID);
    if (!text)
        return;
    closeContextPopover(noteID);
    if (openCodeBlockSearch)
        openCodeBlockSearch(*text);
}
