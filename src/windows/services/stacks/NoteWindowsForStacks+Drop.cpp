/*
 * Gives a drop two facts about the desktop: whether the primary button is down, and how the
 * windows are stacked. Each is asked of a nearer source first, with the system as fallback.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "platform/desktop/windows/WindowStack.h"
#include "platform/desktop/windows/WindowStackProbe.h"
#include "platform/input/PointerButtons.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/window/reach/NoteWindowDrags.h"

bool NoteWindowsForStacks::isPrimaryButtonHeld(const QUuid &noteID) const
{
    if (const NoteWindow *noteWindow = m_windows.window(noteID))
        return isNoteWindowPrimaryButtonHeld(*noteWindow);
    // With no window to ask, the pointer state of the system answers.
    return PointerButtons::system().primaryButtonPressed();
}

std::optional<WindowStack> NoteWindowsForStacks::desktopWindowStack() const
{
    // A probe set in the shell's window order takes the place of the system one.
    const WindowStackProbe &probe = m_shell.windowOrder.windowStackProbe
                                        ? *m_shell.windowOrder.windowStackProbe
                                        : WindowStackProbe::system();
    return probe.read();
}
