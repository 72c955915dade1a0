/*
 * Commits a note's pending edits and then finds its live text view, so that an export starts from
 * saved content; each failure shows its own alert before null is returned, which leaves the caller
 * nothing to report.
 */
#include "windows/export/NoteExport.h"

#include "editor/textview/reach/NoteTextViewLookup.h"
#include "store/NoteStore.h"
#include "windows/export/ExportTexts.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/reach/NoteWindowTextView.h"

MirvoTextView *NoteExport::exportPreflightTextView(const QUuid &noteID)
{
    if (!m_windows.room<NoteFlush>().commitPendingEdits(noteID)) {
        m_windows.showCouldNotSaveOpenNoteAlert();
        return nullptr;
    }
    NoteWindow *noteWindow = m_store.noteExists(noteID) ? exportWindow(noteID) : nullptr;
    auto *textView = noteWindow ? asNoteTextView(noteWindowTextView(noteWindow)) : nullptr;
    if (!textView)
        showExportFailedAlert(ExportTexts::couldNotCapture());
    return textView;
}
