/*
 * Finds the undo history of the note whose window is active, and closes a note on the library's
 * behalf.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/NoteWindow.h"

#include <QtWidgets/QApplication>

QUndoStack *NoteWindowsForStacks::keyNoteUndoStack() const
{
    // The cast gives null both for another kind of window and for no active window, so one test
    // covers both.
    const auto *key = qobject_cast<const NoteWindow *>(QApplication::activeWindow());
    if (!key || !key->noteID)
        return nullptr;
    // A note whose editor is not built has no history yet.
    auto *text = asNoteTextView(key->textView());
    return text ? noteUndo(*text)->undoStack() : nullptr;
}

void NoteWindowsForStacks::closeNoteFromLibrary(const QUuid &noteID)
{
    // The second argument is false here but true in closeNoteFromTitle, so the two closes are not
    // interchangeable.
    m_windows.closeNote(noteID, false, true);
}
