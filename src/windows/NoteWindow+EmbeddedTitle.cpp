/*
 * Passes title editing to the note's text view, answering false when that is not a MirvoTextView.
 */
#include "windows/NoteWindow.h"

#include "editor/MirvoTextView.h"

bool NoteWindow::beginEmbeddedTitleEditing()
{
    auto *text = qobject_cast<MirvoTextView *>(textView());
    return text && text->beginEmbeddedTitleEditing();
}
