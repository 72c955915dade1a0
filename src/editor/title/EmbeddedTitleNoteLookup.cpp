/*
 * Walks from a text view to its window and copies out that window, its manager and its note's id,
 * leaving all three empty when the window is not a NoteWindow.
 */
#include "editor/title/EmbeddedTitleNoteLookup.h"

#include "editor/textview/MirvoTextView.h"
#include "windows/window/NoteWindow.h"
#include "windows/manager/NoteWindowManager.h"

EmbeddedTitleNoteLookup EmbeddedTitleNoteLookup::of(const MirvoTextView &view)
{
    EmbeddedTitleNoteLookup lookup;
    lookup.window = qobject_cast<NoteWindow *>(view.window());
    if (!lookup.window)
        return lookup;
    lookup.manager = lookup.window->windowManager.data();
    lookup.noteID = lookup.window->noteID;
    return lookup;
}
