/*
 * Reaches the floating objects of open notes through their windows, to deselect them or to finish
 * their edits. Notes without a window or a note text view are passed over.
 */
#include "windows/manager/NoteWindowManager.h"

#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewObjectCommands.h"
#include "windows/window/NoteWindow.h"

namespace {

MirvoTextView *textViewOf(NoteWindow *noteWindow)
{
    return noteWindow ? asNoteTextView(noteWindow->textView()) : nullptr;
}

} // namespace

void NoteWindowManager::deselectFloatingObjectsInOtherNotes(const MirvoTextView *selecting)
{
    for (const QUuid &noteID : m_windowOrder) {
        MirvoTextView *textView = textViewOf(window(noteID));
        // With a null selecting view nothing is spared, and the selection is cleared in each open
        // note.
        if (textView && textView != selecting)
            deselectAllFloatingObjects(*textView);
    }
}

void NoteWindowManager::finishFloatingObjectEdits(const QUuid &noteID, bool ending,
                                                  bool endLabelEditors)
{
    if (MirvoTextView *textView = textViewOf(window(noteID)))
        ::finishFloatingObjectEdits(*textView, ending, endLabelEditors);
}
