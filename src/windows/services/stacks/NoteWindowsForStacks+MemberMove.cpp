/*
 * Tells whether a note is in the middle of being written in: a composition is open, or its title
 * is in an edit session. Either is enough. A note with no window or no text view gives false.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/title/MirvoTitleField.h"
#include "editor/title/NoteTitleStrip.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/notes/NoteComposition.h"
#include "windows/window/NoteWindow.h"

bool NoteWindowsForStacks::isNoteTextBeingEdited(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = m_windows.window(noteID);
    const auto *textView = noteWindow ? asNoteTextView(noteWindow->textView()) : nullptr;
    if (!textView)
        return false;
    const MirvoTitleField *title = NoteTitleStrip::of(*textView).embeddedTitleField();
    // The title field can be null, so it is tested before its session.
    return NoteComposition::isComposing(noteWindow) || (title && title->isInTitleEditSession());
}
