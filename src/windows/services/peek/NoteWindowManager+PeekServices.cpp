/*
 * Decides whether a note can really be seen: visible, not minimised, above the minimum opacity and
 * on the active space.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/visibility/NoteVisibility.h"
#include "windows/window/NoteWindow.h"

bool NoteWindowManager::isNoteWindowInPlainView(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    return noteWindow && noteWindow->isVisible() && !noteWindow->isMinimized() &&
           noteWindow->alphaValue() > NoteVisibility::minimumVisibleAlpha &&
           noteWindow->isOnActiveSpace();
}
