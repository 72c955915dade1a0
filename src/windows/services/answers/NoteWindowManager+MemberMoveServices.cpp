/*
 * Tells whether a note is in the middle of an edit, either an unfinished composition in its window
 * or an open title edit.
 */
#include "windows/manager/NoteWindowManager.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/title/MirvoTitleField.h"
#include "editor/title/NoteTitleStrip.h"
#include "windows/notes/NoteComposition.h"
#include "windows/window/NoteWindow.h"

bool NoteWindowManager::isNoteTextBeingEdited(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    // A missing window and a text view of another type both give null, which counts as not being
    // edited.
    const auto *textView =
        noteWindow ? qobject_cast<const MirvoTextView *>(noteWindow->textView()) : nullptr;
    if (!textView)
        return false;
    const MirvoTitleField *title = textView->titleStrip().embeddedTitleField();
    return NoteComposition::isComposing(noteWindow) || (title && title->isInTitleEditSession());
}
