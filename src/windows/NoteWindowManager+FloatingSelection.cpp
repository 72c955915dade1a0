/*
 * Clears the floating object selection in the notes of m_windowOrder, sparing the text view that
 * is passed; null spares none.
 */
#include "windows/NoteWindowManager.h"

#include "editor/MirvoTextView.h"
#include "windows/NoteWindow.h"

void NoteWindowManager::deselectFloatingObjectsInOtherNotes(const MirvoTextView *selecting)
{
    for (const QUuid &noteID : m_windowOrder) {
        NoteWindow *noteWindow = window(noteID);
        auto *textView =
            noteWindow ? qobject_cast<MirvoTextView *>(noteWindow->textView()) : nullptr;
        if (textView && textView != selecting)
            textView->deselectAllFloatingObjects();
    }
}
