/*
 * Gathers a text view's note window, its manager and its note ID; a view outside a NoteWindow gets
 * a lookup with no window.
 */
#include "editor/EmbeddedTitleNoteLookup.h"

#include "editor/MirvoTextView.h"
#include "windows/NoteWindow.h"
#include "windows/NoteWindowManager.h"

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
