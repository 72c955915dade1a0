/*
 * Tells the stacks which desktops a note's window is on; without a window both answers are false.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/window/CollectionBehavior.h"
#include "windows/window/NoteWindow.h"

bool NoteWindowManager::isNoteWindowOnlyOnActiveDesktop(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    // A window that joins all desktops is ruled out first, as it shows on the active one too.
    return noteWindow && !isNoteWindowJoiningAllDesktops(noteID) && noteWindow->isOnActiveSpace();
}

bool NoteWindowManager::isNoteWindowJoiningAllDesktops(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    return noteWindow &&
           (noteWindow->collectionBehavior() & CollectionBehavior::canJoinAllSpaces) != 0;
}
