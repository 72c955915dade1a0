#include "windows/manager/NoteWindowManager.h"

#include "windows/window/NoteWindow.h"

// SKELETON: the fading task replaces this with the full fade back.
void NoteWindowManager::restoreNoteFromFullPictureFade(const QUuid &noteID)
{
    const auto hidden = fullPictureHiddenAlphas.find(noteID);
    if (hidden == fullPictureHiddenAlphas.end())
        return;
    if (NoteWindow *noteWindow = window(noteID)) {
        noteWindow->setAlphaValue(*hidden);
        noteWindow->setIgnoresMouseEvents(false);
    }
    fullPictureHiddenAlphas.erase(hidden);
}
