#include "windows/manager/NoteFlush.h"

#include "editor/bridge/EditorPersistenceSafety.h"
#include "editor/textview/reach/TextViewSync.h"
#include "model/values/Logging.h"
#include "model/values/StartupTrace.h"
#include "objects/code/viewer/CodeBlockViewers.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/archive/NoteArchiver.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/launch/LaunchVisibility.h"
#include "windows/manager/EditorCommitList.h"
#include "windows/manager/NoteFlushPeers.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/TitleCommits.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/notes/EditorContentFlush.h"
#include "windows/notes/NoteComposition.h"
#include "windows/placement/NoteFrames.h"
#include "windows/services/FullPictureOverview.h"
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

NoteFlush::NoteFlush(const NoteWindowRoomContext &context, NoteFlushPeers &peers,
                     NoteContextPopovers &popovers)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_shell(context.shell), m_peers(peers), m_popovers(popovers),
      m_editorCommits(std::make_unique<EditorCommitList>())
{}

NoteFlush::~NoteFlush() = default;

NoteFlush::FlushOutcome NoteFlush::commitOpenNotes(bool endEditing)
{
    FlushOutcome outcome;
    // A copy: a commit may close a window.
    const QList<QUuid> noteIDs = m_windows.openWindowIDs();
    for (const QUuid &noteID : noteIDs) {
        // Edits still held by floating objects reach the view before its text is handed on.
        m_peers.finishFloatingObjectEdits(noteID, endEditing, endEditing);
        if (NoteEditorSurface *surface = editorSurfaceOf(m_windows.window(noteID)))
            outcome.editorsCommitted = surface->flushPendingEdits() && outcome.editorsCommitted;
        syncChecklists(noteID);
        syncCodeBlocks(noteID);
    }
    // Typed text of windows closed moments ago, still waiting for its debounce.
    outcome.editorsCommitted =
        NoteEditorSurface::flushAllPendingEdits() && outcome.editorsCommitted;
    return outcome;
}

NoteFlush::FlushOutcome NoteFlush::flushEverything(bool endEditing)
{
    m_editorCommits->run(EditorCommitList::Stage::BeforeNotes, endEditing);
    FlushOutcome outcome = commitOpenNotes(endEditing);
    if (!outcome.editorsCommitted)
        qCWarning(lcSaveLoad) << "flush: an editor could not hand its text to the store";
    // A window moved moments ago: its frame reaches the record before the write.
    m_windows.room<NoteFrames>().flushPendingFrames();
    m_windows.room<TitleCommits>().flushPendingTitleCommits();
    m_editorCommits->run(EditorCommitList::Stage::AfterFrames, endEditing);
    outcome.saved = m_store.flushPendingSaves();
    StartupTrace::mark("notes written");
    if (!outcome.saved)
        qCWarning(lcSaveLoad) << "flush: the store could not write everything";
    if (m_shell.connections.flushSyncBaselines && !m_shell.connections.flushSyncBaselines()) {
        qCWarning(lcSaveLoad) << "flush: the sync baselines could not be written";
        outcome.saved = false;
    }
    return outcome;
}

bool NoteFlush::flushAllEditors(bool endEditing)
{
    const FlushOutcome outcome = flushEverything(endEditing);
    return outcome.editorsCommitted && outcome.saved;
}

void NoteFlush::syncOpenNoteContents()
{
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        if (NoteEditorSurface *surface = editorSurfaceOf(m_windows.window(noteID)))
            surface->flushPendingEdits();
        syncChecklists(noteID);
    }
}

bool NoteFlush::commitPendingEdits(const QUuid &noteID)
{
    // A composition is not in the text yet: reading the note now would lose it.
    if (NoteComposition::isComposing(m_windows.window(noteID)))
        return false;
    CodeBlockViewers::flushAllPendingEdits();
    if (MirvoTextView *textView = m_windows.shownTextView(noteID)) {
        // Object values reach the model; an edit under way stays open.
        m_peers.finishFloatingObjectEdits(noteID, false, false);
        flushPendingEditorPersistence(*textView);
    }
    m_windows.room<TitleCommits>().flushPendingTitleCommits();
    if (!flushEditorContent(noteID))
        return false;
    syncChecklists(noteID);
    syncCodeBlocks(noteID);
    return !EditorPersistenceSafety::shared().hasLease(noteID);
}

bool NoteFlush::flushEditorContent(const QUuid &noteID)
{
    MirvoTextView *textView = m_windows.shownTextView(noteID);
    if (!textView || !hasUnsyncedContent(*textView))
        return true;
    // The editor's own persistence goes first when it holds something back: it then knows
    // what the store holds and does not load that text into the view again.
    flushPendingEditorPersistence(*textView);
    return EditorContentFlush::flushEditorContent(
        m_store, noteID, [this, noteID] { return m_windows.shownTextView(noteID); },
        m_scheduler.clock().now());
}

std::optional<QString> NoteFlush::pendingFanQuickJotText() const
{
    const FullPictureOverview *overview = m_windows.room<FullPictureHost>().fullPictureController();
    const std::optional<FullPictureOverview::QuickJotDraft> draft =
        overview ? overview->pendingFanQuickJot() : std::nullopt;
    return draft ? std::optional(draft->text) : std::nullopt;
}

void NoteFlush::settleOpenPopoversForQuit()
{
    for (const QUuid &noteID : m_popovers.pendingGlueState.keys())
        m_popovers.applyPendingGlueNow(noteID);
    for (const QUuid &noteID : m_peers.contextPopoverNoteIDs())
        m_popovers.closeContextPopover(noteID, true, false);
}

std::expected<void, FlushFailure> NoteFlush::flushForQuit()
{
    // A jot that cannot reach its note would be lost with the program; everything else is
    // still written.
    FullPictureOverview *overview = m_windows.room<FullPictureHost>().fullPictureController();
    const bool quickJotSaved = !overview || overview->commitPendingFanQuickJot();
    if (!quickJotSaved)
        qCWarning(lcSaveLoad) << "flush: the Full Picture's quick jot could not be saved";
    // A recording reaches its note before the notes are written.
    m_windows.room<VoiceMemos>().stopVoiceCaptureForQuit();
    // A glue chosen in an open popover waits for its close, which would come too late.
    settleOpenPopoversForQuit();
    // An archive whose copies are still being made is finished before anything else is saved.
    m_windows.room<NoteArchiver>().finishArchivesUnderWay();
    // Opacities a peek raised go back to their records before the notes are written.
    if (PeekServices *peeks = m_windows.room<PeekShortcut>().peekIfMade())
        peeks->writeBackBoostedOpacities();
    const FlushOutcome outcome = flushEverything(true);
    if (!outcome.saved || !quickJotSaved)
        return std::unexpected(FlushFailure::SaveFailed);
    if (!outcome.editorsCommitted)
        return std::unexpected(FlushFailure::EditorCommitFailed);
    return {};
}

void NoteFlush::quitApproved()
{
    m_windows.room<LaunchVisibility>().saveLaunchVisibility();
    // The last flush follows on the next turn; a long text's remaining slices would come first.
    for (const QUuid &noteID : m_windows.openWindowIDs())
        if (NoteEditorSurface *surface = editorSurfaceOf(m_windows.window(noteID)))
            surface->stopLoadingForQuit();
}

void NoteFlush::willTerminate()
{
    m_windows.room<LaunchVisibility>().saveLaunchVisibility();
    m_windows.room<VoiceMemos>().stopVoiceCaptureForQuit();
    m_windows.room<VoiceMemos>().rescueOfferedVoiceMemos();
}
