#include "windows/manager/NoteWindowManager.h"

#include "editor/textview/MirvoTextView.h"
#include "windows/window/NoteWindow.h"

void NoteWindowManager::showCodeBlockSearch(const QUuid &noteID)
{
    NoteWindow *noteWindow = window(noteID);
    auto *text = noteWindow ? qobject_cast<MirvoTextView *>(noteWindow->textView()) : nullptr;
    if (!text)
        return;
    closeContextPopover(noteID);
    if (openCodeBlockSearch)
        openCodeBlockSearch(*text);
}
