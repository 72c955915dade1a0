#include "windows/manager/NoteWindowManager.h"

#include "windows/window/NoteWindow.h"

void NoteWindowManager::orderNoteWindowFrontRegardless(const QUuid &noteID)
{
    if (NoteWindow *noteWindow = window(noteID))
        noteWindow->orderFrontRegardless();
}

void NoteWindowManager::bringNoteWindowForwardActivating(const QUuid &noteID)
{
    NoteWindow *noteWindow = window(noteID);
    if (!noteWindow)
        return;
    const QPointer<NoteWindow> target(noteWindow);
    activateForNoteWindow(noteWindow, true, true, [target] {
        if (!target)
            return;
        target->makeKeyAndOrderFront();
        // A panel that does not activate the program is ordered front on its own.
        if (target->testAttribute(Qt::WA_ShowWithoutActivating) && target->isOnActiveSpace())
            target->orderFrontRegardless();
    });
}

void NoteWindowManager::readyNoteWindowToShow(const QUuid &noteID)
{
    // Minimised by the window system, the window comes back before it is shown or fades in.
    if (NoteWindow *noteWindow = window(noteID); noteWindow && noteWindow->isMinimized())
        noteWindow->showNormal();
    minimizedNoteIDs.remove(noteID);
    cancelHiddenNoteWork(noteID, true);
    reloadUnloadedEditor(noteID);
}

bool NoteWindowManager::focusNoteTextView(const QUuid &noteID)
{
    NoteWindow *noteWindow = window(noteID);
    QWidget *textView = noteWindow ? noteWindow->textView() : nullptr;
    if (!textView)
        return false;
    noteWindow->makeFirstResponder(textView);
    return true;
}
