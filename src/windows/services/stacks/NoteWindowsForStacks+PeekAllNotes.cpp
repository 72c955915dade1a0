/*
 * Activates the program for a note's window and reports the note as shown, with a forced order to
 * the front if asked.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "windows/manager/NoteActivation.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/services/stacks/NoteWindowsForStacksPeers.h"
#include "windows/window/NoteWindow.h"

void NoteWindowsForStacks::activateNoteWindowAsShown(const QUuid &noteID, bool orderFrontRegardless)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow)
        return;
    const QPointer<NoteWindow> target(noteWindow);
    // Stays empty when no forced order is wanted, and activateForNoteWindow is then handed an
    // empty function.
    std::function<void()> orderFront;
    if (orderFrontRegardless) {
        orderFront = [target] {
            // The window may be gone when this runs; the QPointer is null by then.
            if (target)
                target->orderFrontRegardless();
        };
    }
    m_windows.room<NoteActivation>().activateForNoteWindow(noteWindow, true, true, orderFront);
    m_peers.noteDidShow(noteID);
}
