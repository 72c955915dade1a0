#include "windows/NoteWindowManager.h"

#include "model/values/Logging.h"
#include "store/NoteStore.h"
#include "windows/NoteEditorSurface.h"

NoteWindowManager::FlushOutcome NoteWindowManager::flushEverything()
{
    FlushOutcome outcome;
    // Typed text still waiting for its debounce, including that of a window just closed.
    outcome.editorsCommitted = NoteEditorSurface::flushAllPendingEdits();
    if (!outcome.editorsCommitted)
        qCWarning(lcSaveLoad) << "flush: an editor could not hand its text to the store";
    // A window moved moments ago: its frame reaches the record before the write.
    flushPendingFrames();
    outcome.saved = m_store.flushPendingSaves();
    if (!outcome.saved)
        qCWarning(lcSaveLoad) << "flush: the store could not write everything";
    return outcome;
}

bool NoteWindowManager::flushAllEditors(bool endEditing)
{
    Q_UNUSED(endEditing) // editors stay: the next keystroke simply starts a new pending edit
    const FlushOutcome outcome = flushEverything();
    return outcome.editorsCommitted && outcome.saved;
}

std::expected<void, FlushFailure> NoteWindowManager::flushForQuit()
{
    const FlushOutcome outcome = flushEverything();
    if (!outcome.saved)
        return std::unexpected(FlushFailure::SaveFailed);
    if (!outcome.editorsCommitted)
        return std::unexpected(FlushFailure::EditorCommitFailed);
    return {};
}
