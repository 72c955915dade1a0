#include "windows/NoteWindowManager.h"

#include "model/values/Logging.h"
#include "store/NoteStore.h"
#include "windows/NoteEditorSurface.h"
#include "windows/NoteWindow.h"

NoteWindowManager::FlushOutcome NoteWindowManager::flushEverything(bool endEditing)
{
    FlushOutcome outcome;
    // Edits still held by floating objects reach the records before the editors hand them on.
    finishAllFloatingObjectEdits(endEditing, endEditing);
    // Typed text still waiting for its debounce, including that of a window just closed.
    outcome.editorsCommitted = NoteEditorSurface::flushAllPendingEdits();
    if (!outcome.editorsCommitted)
        qCWarning(lcSaveLoad) << "flush: an editor could not hand its text to the store";
    // A window moved moments ago: its frame reaches the record before the write.
    flushPendingFrames();
    flushPendingTitleCommits();
    outcome.saved = m_store.flushPendingSaves();
    if (!outcome.saved)
        qCWarning(lcSaveLoad) << "flush: the store could not write everything";
    return outcome;
}

bool NoteWindowManager::flushAllEditors(bool endEditing)
{
    // Without ending, text editors stay and floating objects keep their editors open.
    const FlushOutcome outcome = flushEverything(endEditing);
    return outcome.editorsCommitted && outcome.saved;
}

bool NoteWindowManager::commitNoteEditors(const QUuid &noteID)
{
    finishFloatingObjectEdits(noteID, true, false);
    NoteWindow *noteWindow = window(noteID);
    auto *surface = noteWindow ? noteWindow->findChild<NoteEditorSurface *>() : nullptr;
    return !surface || surface->flushPendingEdits();
}

std::expected<void, FlushFailure> NoteWindowManager::flushForQuit()
{
    const FlushOutcome outcome = flushEverything(true);
    if (!outcome.saved)
        return std::unexpected(FlushFailure::SaveFailed);
    if (!outcome.editorsCommitted)
        return std::unexpected(FlushFailure::EditorCommitFailed);
    return {};
}
