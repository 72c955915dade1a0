/*
 * Closes the note's context popover, then hands its text view to the openCodeBlockSearch callback,
 * if one is set. A note without a window or a MirvoTextView is ignored.
 */
#include "windows/NoteWindowManager.h"

#include "editor/MirvoTextView.h"
#include "windows/ContextMenuPanel.h"
#include "windows/NoteWindow.h"

void NoteWindowManager::showCodeBlockSearch(const QUuid &noteID)
{
    NoteWindow *noteWindow = window(noteID);
    auto *text = noteWindow ? qobject_cast<MirvoTextView *>(noteWindow->textView()) : nullptr;
    if (!text)
        return;
    if (ContextMenuPanel *panel = contextPopovers.value(noteID))
        panel->close();
    if (openCodeBlockSearch)
        openCodeBlockSearch(*text);
}
