/*
 * Opens the code block search on a note's live text view; without such a view the popover stays,
 * with one it closes even if no callback is set.
 */
#include "windows/manager/CodeBlockSearch.h"

#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"

CodeBlockSearch::CodeBlockSearch(const NoteWindowRoomContext &context) : m_windows(context.windows)
{}

void CodeBlockSearch::showCodeBlockSearch(const QUuid &noteID)
{
    MirvoTextView *text = m_windows.liveTextView(noteID);
    if (!text)
        return;
    m_windows.closeContextPopover(noteID, false, true, {});
    if (openCodeBlockSearch)
        openCodeBlockSearch(*text);
}
