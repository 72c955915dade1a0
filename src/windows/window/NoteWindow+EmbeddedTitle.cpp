/*
 * Starts editing the title embedded in the note's text, or answers false while the window has no
 * text view.
 */
#include "windows/window/NoteWindow.h"

#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/title/NoteTitleStrip.h"

bool NoteWindow::beginEmbeddedTitleEditing()
{
    MirvoTextView *text = asNoteTextView(textView());
    return text && NoteTitleStrip::of(*text).beginEmbeddedTitleEditing();
}
