/*
 * Commits a note's pending edits and then hands out its text view for an export; a null result
 * means an alert has already been raised, so the caller just stops.
 */
#include "windows/manager/NoteWindowManager.h"

#include "editor/textview/MirvoTextView.h"
#include "store/NoteStore.h"
#include "windows/export/ExportTexts.h"
#include "windows/window/NoteWindow.h"

MirvoTextView *NoteWindowManager::exportPreflightTextView(const QUuid &noteID)
{
    if (!commitPendingEdits(noteID)) {
        showCouldNotSaveOpenNoteAlert();
        return nullptr;
    }
    NoteWindow *noteWindow = m_store.noteExists(noteID) ? exportWindow(noteID) : nullptr;
    auto *textView = noteWindow ? qobject_cast<MirvoTextView *>(noteWindow->textView()) : nullptr;
    if (!textView)
        showExportFailedAlert(ExportTexts::couldNotCapture());
    return textView;
}
