#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "windows/manager/NoteActivation.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/reach/NoteWindowWidget.h"

// The front order goes past the window's own suppression, as the pass that asks for it has
// already cleared the stack's windows for ordering. Qt's raise reports no refusal, so there is
// no failure to hand back to the pass.
void NoteWindowsForStacks::raiseNoteWindowInTransaction(const QUuid &noteID, bool makeKey)
{
    if (NoteWindow *noteWindow = m_windows.window(noteID))
        m_windows.room<NoteActivation>().activateAndOrderFrontNoteWindow(
            asWidget(noteWindow), makeKey, false, *noteWindow);
}
