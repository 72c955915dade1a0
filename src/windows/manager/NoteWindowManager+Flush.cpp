#include "windows/manager/NoteWindowManager.h"

#include "editor/bridge/EditorPersistenceSafety.h"
#include "editor/textview/MirvoTextView.h"
#include "model/values/Logging.h"
#include "model/values/StartupTrace.h"
#include "objects/code/viewer/CodeBlockViewers.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/archive/NoteArchiver.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/EditorCommitList.h"
#include "windows/manager/rooms/TitleCommits.h"
#include "windows/notes/EditorContentFlush.h"
#include "windows/notes/NoteComposition.h"
#include "windows/placement/NoteFrames.h"
#include "windows/services/FullPictureOverview.h"
#include "windows/services/OkAlert.h"
#include "windows/services/peek/PeekServices.h"
#include "windows/services/peek/PeekShortcut.h"
#include "windows/voice/VoiceMemos.h"
#include "windows/window/NoteEditorSurface.h"
#include "windows/window/NoteWindow.h"

namespace {

NoteEditorSurface *editorSurfaceOf(NoteWindow *noteWindow)
{
    return noteWindow ? noteWindow->findChild<NoteEditorSurface *>() : nullptr;
}

} // namespace

NoteWindowManager::FlushOutcome NoteWindowManager::commitOpenNotes(bool endEditing)
{
    FlushOutcome outcome;
    // A copy: a commit may close a window.
    const QList<QUuid> noteIDs = m_windowOrder;
    for (const QUuid &noteID : noteIDs) {
        // Edits still held by floating objects reach the view before its text is handed on.
        finishFloatingObjectEdits(noteID, endEditing, endEditing);
        if (NoteEditorSurface *surface = editorSurfaceOf(window(noteID)))
            outcome.editorsCommitted = surface->flushPendingEdits() && outcome.editorsCommitted;
        syncChecklists(noteID);
        syncCodeBlocks(noteID);
    }
    // Typed text of windows closed moments ago, still waiting for its debounce.
    outcome.editorsCommitted =
        NoteEditorSurface::flushAllPendingEdits() && outcome.editorsCommitted;
    return outcome;
}

NoteWindowManager::FlushOutcome NoteWindowManager::flushEverything(bool endEditing)
{
    m_editorCommits->run(EditorCommitList::Stage::BeforeNotes, endEditing);
    FlushOutcome outcome = commitOpenNotes(endEditing);
    if (!outcome.editorsCommitted)
        qCWarning(lcSaveLoad) << "flush: an editor could not hand its text to the store";
    // A window moved moments ago: its frame reaches the record before the write.
    m_noteFrames->flushPendingFrames();
    titleCommits().flushPendingTitleCommits();
    m_editorCommits->run(EditorCommitList::Stage::AfterFrames, endEditing);
    outcome.saved = m_store.flushPendingSaves();
    StartupTrace::mark("notes written");
    if (!outcome.saved)
        qCWarning(lcSaveLoad) << "flush: the store could not write everything";
    if (m_shell.flushSyncBaselines && !m_shell.flushSyncBaselines()) {
        qCWarning(lcSaveLoad) << "flush: the sync baselines could not be written";
        outcome.saved = false;
    }
    return outcome;
}

bool NoteWindowManager::flushAllEditors(bool endEditing)
{
    // Without ending, text editors stay and floating objects keep their editors open.
    const FlushOutcome outcome = flushEverything(endEditing);
    return outcome.editorsCommitted && outcome.saved;
}

void NoteWindowManager::syncOpenNoteContents()
{
    for (const QUuid &noteID : QList<QUuid>(m_windowOrder)) {
        if (NoteEditorSurface *surface = editorSurfaceOf(window(noteID)))
            surface->flushPendingEdits();
        syncChecklists(noteID);
    }
}

bool NoteWindowManager::commitPendingEdits(const QUuid &noteID)
{
    // A composition is not in the text yet: reading the note now would lose it.
    if (NoteComposition::isComposing(window(noteID)))
        return false;
    CodeBlockViewers::flushAllPendingEdits();
    if (MirvoTextView *textView = shownTextView(noteID)) {
        // Object values reach the model; an edit under way stays open.
        finishFloatingObjectEdits(noteID, false, false);
        if (textView->flushPendingEditorPersistence)
            textView->flushPendingEditorPersistence();
    }
    titleCommits().flushPendingTitleCommits();
    if (!flushEditorContent(noteID))
        return false;
    syncChecklists(noteID);
    syncCodeBlocks(noteID);
    return !EditorPersistenceSafety::shared().hasLease(noteID);
}

bool NoteWindowManager::flushEditorContent(const QUuid &noteID)
{
    MirvoTextView *textView = shownTextView(noteID);
    if (!textView || textView->lastSyncedContentStamp() == textView->contentChangeStamp())
        return true;
    // The editor's own persistence goes first when it holds something back: it then knows
    // what the store holds and does not load that text into the view again.
    if (textView->flushPendingEditorPersistence)
        textView->flushPendingEditorPersistence();
    return EditorContentFlush::flushEditorContent(
        m_store, noteID, [this, noteID] { return shownTextView(noteID); },
        m_scheduler.clock().now());
}

std::optional<QString> NoteWindowManager::pendingFanQuickJotText() const
{
    const FullPictureOverview *overview = m_fullPictureHost->fullPictureController();
    const std::optional<FullPictureOverview::QuickJotDraft> draft =
        overview ? overview->pendingFanQuickJot() : std::nullopt;
    return draft ? std::optional(draft->text) : std::nullopt;
}

void NoteWindowManager::settleOpenPopoversForQuit()
{
    for (const QUuid &noteID : m_noteContextPopovers->pendingGlueState.keys())
        m_noteContextPopovers->applyPendingGlueNow(noteID);
    for (const QUuid &noteID : contextPopovers.keys())
        closeContextPopover(noteID, true, false);
}

std::expected<void, FlushFailure> NoteWindowManager::flushForQuit()
{
    // A jot that cannot reach its note would be lost with the program; everything else is
    // still written.
    FullPictureOverview *overview = m_fullPictureHost->fullPictureController();
    const bool quickJotSaved = !overview || overview->commitPendingFanQuickJot();
    if (!quickJotSaved)
        qCWarning(lcSaveLoad) << "flush: the Full Picture's quick jot could not be saved";
    // A recording reaches its note before the notes are written.
    voiceMemos().stopVoiceCaptureForQuit();
    // A glue chosen in an open popover waits for its close, which would come too late.
    settleOpenPopoversForQuit();
    // An archive whose copies are still being made is finished before anything else is saved.
    m_noteArchiver->finishArchivesUnderWay();
    // Opacities a peek raised go back to their records before the notes are written.
    if (PeekServices *peeks = peekShortcut().peekIfMade())
        peeks->writeBackBoostedOpacities();
    const FlushOutcome outcome = flushEverything(true);
    if (!outcome.saved || !quickJotSaved)
        return std::unexpected(FlushFailure::SaveFailed);
    if (!outcome.editorsCommitted)
        return std::unexpected(FlushFailure::EditorCommitFailed);
    return {};
}

void NoteWindowManager::showCouldNotSaveOpenNoteAlert()
{
    Q_EMIT alertRequested(okAlert(
        AlertRequest::Style::Critical, tr("Mirvo couldn’t save an open note"),
        tr("The note was left unchanged so your edits are not lost. Try closing any attachment "
           "editors, then try again.")));
}
