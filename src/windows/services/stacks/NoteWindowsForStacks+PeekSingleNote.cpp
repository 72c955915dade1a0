/*
 * Brings one note's window back into use: readies it after hiding, orders it front, activates it
 * and gives its text the focus. readyNoteWindowToShow is meant to run before the window is shown.
 * None of these calls makes a window; a missing one is passed over.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "windows/manager/NoteActivation.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/visibility/HiddenNoteWork.h"
#include "windows/visibility/LiveEditorBudget.h"
#include "windows/window/NoteWindow.h"

void NoteWindowsForStacks::orderNoteWindowFrontRegardless(const QUuid &noteID)
{
    if (NoteWindow *noteWindow = m_windows.window(noteID))
        noteWindow->orderFrontRegardless();
}

void NoteWindowsForStacks::bringNoteWindowForwardActivating(const QUuid &noteID)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow)
        return;
    const QPointer<NoteWindow> target(noteWindow);
    m_windows.room<NoteActivation>().activateForNoteWindow(noteWindow, true, true, [target] {
        // The window may have been destroyed before activation calls back.
        if (!target)
            return;
        target->makeKeyAndOrderFront();
        // A panel that does not activate the program is ordered front on its own.
        if (target->testAttribute(Qt::WA_ShowWithoutActivating) && target->isOnActiveSpace())
            target->orderFrontRegardless();
    });
}

void NoteWindowsForStacks::readyNoteWindowToShow(const QUuid &noteID)
{
    // Minimised by the window system, the window comes back before it is shown or fades in.
    if (NoteWindow *noteWindow = m_windows.window(noteID); noteWindow && noteWindow->isMinimized())
        noteWindow->showNormal();
    // Runs even when the window was not minimised or does not exist, so no stale mark is left.
    m_windows.clearMinimized(noteID);
    // Cancelled before the editor is reloaded, so that work left over from hiding does not land on
    // a note about to show.
    m_windows.room<HiddenNoteWork>().cancelHiddenNoteWork(noteID, true);
    m_windows.room<LiveEditorBudget>().reloadUnloadedEditor(noteID);
}

bool NoteWindowsForStacks::focusNoteTextView(const QUuid &noteID)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    QWidget *textView = noteWindow ? noteWindow->textView() : nullptr;
    if (!textView)
        return false;
    noteWindow->makeFirstResponder(textView);
    // True says that focus was asked for, not that the text view took it.
    return true;
}
