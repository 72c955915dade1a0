/*
 * Frees what hidden notes hold in three ways, each after its own delay: dropping the undo history,
 * unloading the editor, and parking, which tears the window down. Each way has a table of
 * scheduled work keyed by note ID, filled through one shared helper. Whether a note qualifies is
 * tested when the work is scheduled and again when it runs, because the note may have come back
 * into use meanwhile. Undo history and windows go only after the editor content is flushed and no
 * persistence lease remains.
 */
#include "windows/visibility/HiddenNoteWork.h"

#include "editor/bridge/EditorPersistenceSafety.h"
#include "editor/bridge/NoteUndo.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/fullpicture/FullPicturePresence.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/services/SpringServices.h"
#include "windows/visibility/HiddenNoteWorkPeers.h"
#include "windows/visibility/LiveEditorBudget.h"
#include "windows/visibility/NoteVisibility.h"
#include "windows/window/NoteWindow.h"

HiddenNoteWork::HiddenNoteWork(const NoteWindowRoomContext &context, LiveEditorBudget &editors,
                               HiddenNoteWorkPeers &peers)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_editors(editors), m_peers(peers)
{}

void HiddenNoteWork::scheduleHiddenWork(QHash<QUuid, ScheduledWork> &table, NoteWindow &window,
                                        double delaySeconds, Work work)
{
    const QUuid noteID = *window.noteID;
    // A repeated call restarts the delay instead of adding a second run. The table is captured by
    // reference below, so it must be a member that lives as long as this object.
    table.take(noteID).cancel();
    const QPointer<NoteWindow> weakWindow(&window);
    table.insert(noteID,
                 m_scheduler.schedule(Clock::seconds(delaySeconds), this,
                                      [this, &table, noteID, weakWindow, work] {
                                          // The entry goes first, even when the window turns out
                                          // to be gone, so the table lists only work still to
                                          // come.
                                          table.remove(noteID);
                                          // A window gone or replaced meanwhile is
                                          // left alone.
                                          if (weakWindow && m_windows.window(noteID) == weakWindow)
                                              (this->*work)(noteID, *weakWindow);
                                      }));
}

void HiddenNoteWork::scheduleHiddenUndoDrop(NoteWindow &window)
{
    // The noteID test matters beyond this line: scheduleHiddenWork() dereferences the ID without
    // checking it.
    if (m_windows.room<FullPicturePresence>().isFullPictureShown() || !window.noteID ||
        m_windows.room<NoteVisibility>().isEffectivelyVisible(window))
        return;
    scheduleHiddenWork(pendingHiddenUndoDrops, window, hiddenUndoDropSeconds,
                       &HiddenNoteWork::dropHiddenUndo);
}

void HiddenNoteWork::scheduleHiddenEditorUnload(NoteWindow &window)
{
    if (m_windows.room<FullPicturePresence>().isFullPictureShown() || !window.noteID ||
        !m_editors.canUnloadEditor(*window.noteID, window, false))
        return;
    scheduleHiddenWork(pendingHiddenEditorUnloads, window, hiddenEditorUnloadSeconds,
                       &HiddenNoteWork::unloadHiddenEditor);
}

void HiddenNoteWork::scheduleHiddenWindowPark(NoteWindow &window)
{
    if (m_windows.room<FullPicturePresence>().isFullPictureShown() || !window.noteID ||
        !canParkHiddenWindow(*window.noteID, window))
        return;
    scheduleHiddenWork(pendingHiddenWindowParks, window, hiddenWindowParkSeconds,
                       &HiddenNoteWork::parkIfStillHidden);
}

void HiddenNoteWork::dropHiddenUndo(const QUuid &noteID, NoteWindow &window)
{
    MirvoTextView *textView = m_editors.shownTextView(noteID);
    if (m_windows.room<NoteVisibility>().isEffectivelyVisible(window) || !textView)
        return;
    // The history goes only once everything it could restore is saved: an edit still held
    // back, or a save that failed, keeps both the history and the files it may bring back.
    if (!m_windows.room<NoteFlush>().flushAllEditors(false) ||
        EditorPersistenceSafety::shared().hasLease(noteID))
        return;
    // The history is emptied before the purge, so no undo step is left that could ask for a purged
    // file.
    noteUndo(*textView)->removeAll();
    m_store.purgeDeferredAttachments(noteID);
}

void HiddenNoteWork::unloadHiddenEditor(const QUuid &noteID, NoteWindow &window)
{
    // Buried but partly visible windows may lose their editor too.
    if (m_editors.canUnloadEditor(noteID, window, false))
        m_editors.unloadEditor(noteID, window, LiveEditorBudget::hiddenSnapshotLimit);
}

void HiddenNoteWork::parkIfStillHidden(const QUuid &noteID, NoteWindow &window)
{
    if (canParkHiddenWindow(noteID, window))
        parkHiddenWindow(noteID);
}

bool HiddenNoteWork::canParkHiddenWindow(const QUuid &noteID, NoteWindow &window)
{
    // Asking only for services already made avoids creating them for this test; null means there
    // is no bubble to protect.
    const SpringServices *spring = m_windows.springServicesIfMade();
    // Parking destroys the window, so a single use is enough to forbid it: a stack, a visible
    // window, an editor held by the user, an open code viewer or a bubble. The window must also be
    // the one registered for the ID, and the note must still be in the store.
    if (m_windows.window(noteID) != &window || m_editors.isInAnyStack(noteID) ||
        m_windows.room<NoteVisibility>().isEffectivelyVisible(window) ||
        m_editors.isEditorHeldByUser(noteID, window) || !m_store.noteExists(noteID) ||
        m_editors.showsOpenCodeBlockViewer(noteID) || (spring && spring->hasBubbleForNote(noteID)))
        return false;
    // A window whose editor is unloaded has no import under way.
    const MirvoTextView *textView = m_editors.shownTextView(noteID);
    // Running imports and reserved media each block parking alone: a count of 0 with one
    // reservation pending still gives false.
    return !textView ||
           (AttachmentIntake::of(*textView).inFlightFileImportCount <= 0 &&
            AttachmentIntake::of(*textView).pendingMediaAttachmentReservations.isEmpty());
}

void HiddenNoteWork::parkHiddenWindow(const QUuid &noteID)
{
    // If the content cannot be flushed or a lease remains, the window stays open with its text and
    // history, and a later schedule can try again.
    if (!m_windows.room<NoteFlush>().flushEditorContent(noteID) ||
        EditorPersistenceSafety::shared().hasLease(noteID)) {
        pendingHiddenWindowParks.remove(noteID);
        return;
    }
    finishPark(noteID);
}

void HiddenNoteWork::parkAllHiddenWindows()
{
    // The candidates are settled before any window is torn down, so teardown cannot disturb the
    // walk over the open windows. The QPointer reveals a window that an earlier round destroyed.
    QList<QPair<QUuid, QPointer<NoteWindow>>> parkable;
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        NoteWindow *noteWindow = m_windows.window(noteID);
        if (noteWindow && noteWindow->noteID == noteID && canParkHiddenWindow(noteID, *noteWindow))
            parkable.append({noteID, noteWindow});
    }
    for (const auto &[noteID, noteWindow] : std::as_const(parkable)) {
        // This run takes the place of the scheduled park, which must not fire later as well.
        pendingHiddenWindowParks.take(noteID).cancel();
        // A note that cannot be saved is skipped and does not hold up the rest.
        if (noteWindow && m_windows.room<NoteFlush>().flushEditorContent(noteID) &&
            !EditorPersistenceSafety::shared().hasLease(noteID))
            finishPark(noteID);
    }
}

void HiddenNoteWork::finishPark(const QUuid &noteID)
{
    // The order matters: pending saves are flushed before the text in memory is dropped, and the
    // undo history is cleared while its text view can still be reached. Teardown comes last.
    m_store.flushPendingSaves();
    if (MirvoTextView *textView = m_editors.shownTextView(noteID))
        noteUndo(*textView)->removeAll();
    m_store.dropInMemoryRichText({noteID}, true);
    pendingHiddenWindowParks.remove(noteID);
    // Only notes the user hid are recorded here; one parked while merely out of view is not.
    if (m_peers.isUserHidden(noteID))
        parkedHiddenNoteIDs.append(noteID);
    m_windows.tearDownNoteWindow(noteID);
}

void HiddenNoteWork::cancelHiddenNoteWork(const QUuid &noteID, bool includingPark)
{
    pendingHiddenUndoDrops.take(noteID).cancel();
    pendingHiddenEditorUnloads.take(noteID).cancel();
    // With includingPark false, a scheduled park keeps its original delay while the other two are
    // called off.
    if (includingPark)
        pendingHiddenWindowParks.take(noteID).cancel();
}

void HiddenNoteWork::cancelHiddenUndoDrop(const QUuid &noteID)
{
    pendingHiddenUndoDrops.take(noteID).cancel();
}

void HiddenNoteWork::cancelHiddenEditorUnload(const QUuid &noteID)
{
    pendingHiddenEditorUnloads.take(noteID).cancel();
}

void HiddenNoteWork::cancelHiddenWindowPark(const QUuid &noteID)
{
    pendingHiddenWindowParks.take(noteID).cancel();
}

void HiddenNoteWork::forgetHiddenEditorUnload(const QUuid &noteID)
{
    // The entry is removed with no explicit cancel(), unlike in cancelHiddenEditorUnload().
    pendingHiddenEditorUnloads.remove(noteID);
}
