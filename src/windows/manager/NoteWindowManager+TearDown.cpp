#include "windows/manager/NoteWindowManager.h"

#include "objects/code/viewer/CodeBlockViewers.h"
#include "store/NoteStore.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/manager/NoteClosing.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/NoteKeyFocus.h"
#include "windows/manager/NoteViewModel.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/notes/NoteFormatting.h"
#include "windows/placement/DisplayRecovery.h"
#include "windows/placement/NoteFrames.h"
#include "windows/services/SpringServices.h"
#include "windows/services/StackServices.h"
#include "windows/services/peek/PeekServices.h"
#include "windows/services/peek/PeekShortcut.h"
#include "windows/surfacing/ReminderSurfacing.h"
#include "windows/visibility/HiddenNoteWork.h"
#include "windows/visibility/LiveEditorBudget.h"
#include "windows/voice/VoiceMemos.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QPointer>

void NoteWindowManager::tearDownNoteWindow(const QUuid &noteID)
{
    room<VoiceMemos>().stopVoiceCaptureIfTargeting(noteID);
    // A surfacing ends with its window.
    room<ReminderSurfacing>().forgetReminderSurfacing(noteID);
    // Open edits land in the record first, while the views that hold them still exist.
    CodeBlockViewers::flushAllPendingEdits();
    finishFloatingObjectEdits(noteID, true, false);
    room<NoteFlush>().syncChecklists(noteID);
    room<NoteFlush>().syncCodeBlocks(noteID);
    closeContextPopover(noteID, true, false);
    // A bubble stands for the window; it goes with it, its place remembered.
    if (m_stack)
        m_stack->spring().removeNoteBubble(noteID, true, false);
    room<NoteFrames>().cancelPendingFrame(noteID);
    const QPointer<NoteWindow> noteWindow = m_windows.value(noteID);
    if (noteWindow) {
        noteWindow->orderOut();
        // Deleted later, so a late activation must find nothing to focus: its editor would
        // reach for services that may be gone by then.
        noteWindow->setEnabled(false);
        noteWindow->deleteLater();
        m_closedWindows.removeAll(nullptr);
        m_closedWindows.append(noteWindow);
    }
    m_windows.remove(noteID);
    m_windowOrder.removeAll(noteID);
    room<HiddenNoteWork>().cancelHiddenNoteWork(noteID, true);
    room<LiveEditorBudget>().forgetNote(noteID);
    if (room<NoteClosing>().keyHandoffOnCloseNoteIDs.remove(noteID))
        room<NoteKeyFocus>().promoteNextNoteWindowToKey();
    room<DisplayRecovery>().forgetNote(noteID);
    room<NoteChromeStates>().dropForcedTitle(noteID);
    if (PeekServices *peeks = room<PeekShortcut>().peekIfMade())
        peeks->clearPeekState(noteID);
    minimizedNoteIDs.remove(noteID);
    room<ObservedNoteState>().collapsedNoteIDs.remove(noteID);
    room<NoteChromeStates>().discardChromeState(noteID);
    if (NoteViewModel *model = m_viewModels.take(noteID))
        model->deleteLater();
    room<NoteFormatting>().releaseColorPanel(
        {NoteFormatting::ColorPanelTarget::Kind::NoteBackground, noteID});
    room<NoteFormatting>().releaseColorPanel(
        {NoteFormatting::ColorPanelTarget::Kind::NoteText, noteID});
    m_store.purgeDeferredAttachments(noteID);
    Q_EMIT windowsChanged();
}
