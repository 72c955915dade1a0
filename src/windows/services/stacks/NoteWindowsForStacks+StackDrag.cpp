/*
 * Pairs a hold on a note window's ordering with its release through a generation number, so a
 * release left over from an earlier hold leaves a later one in force.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/NoteWindow.h"

quint64 NoteWindowsForStacks::suppressNoteWindowOrderFront(const QUuid &noteID)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow)
        return 0;
    noteWindow->suppressOrderFront = true;
    // Two holds in a row might return 1 and then 2; a release carrying 1 no longer matches and
    // changes nothing.
    return ++noteWindow->suppressOrderFrontGeneration;
}

void NoteWindowsForStacks::releaseNoteWindowOrderFront(const QUuid &noteID, quint64 generation)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (noteWindow && noteWindow->suppressOrderFrontGeneration == generation)
        noteWindow->suppressOrderFront = false;
}
