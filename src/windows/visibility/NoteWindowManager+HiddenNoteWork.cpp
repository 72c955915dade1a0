/*
 * Takes memory back from unseen notes in three delayed steps: dropping the undo history, unloading
 * the editor and parking, which saves the note and tears its window down. Each step has its own
 * table of pending work by note id, and scheduling again restarts that note's wait. Conditions are
 * tested when a step is scheduled and again when it runs, since the note may have come back into
 * view. parkAllHiddenWindows does the last step without the wait. History and windows go only
 * after a successful flush and without a lease on the note.
 */
#include "windows/manager/NoteWindowManager.h"

#include "editor/bridge/EditorPersistenceSafety.h"
#include "editor/bridge/NoteUndo.h"
#include "editor/textview/MirvoTextView.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/fullpicture/FullPicturePresence.h"
#include "windows/services/StackServices.h"
#include "windows/window/NoteWindow.h"

#include <QtWidgets/QApplication>

// The window must have a note id; the three callers test that first. The table is held by
// reference until the timer fires, so it has to be a member of this object and not a local.
void NoteWindowManager::scheduleHiddenWork(QHash<QUuid, ScheduledWork> &table, NoteWindow &window,
                                           double delaySeconds, HiddenNoteWork work)
{
    const QUuid noteID = *window.noteID;
    // For a note with no pending work, take returns an empty ScheduledWork, so the first request
    // goes the same way as a repeated one.
    table.take(noteID).cancel();
    const QPointer<NoteWindow> weakWindow(&window);
    table.insert(noteID, m_scheduler.schedule(Clock::seconds(delaySeconds), this,
                                              [this, &table, noteID, weakWindow, work] {
                                                  // Removed before the work runs, so that an entry the
                                                  // work itself adds for this note is not lost.
                                                  table.remove(noteID);
                                                  // A window gone or replaced meanwhile is
                                                  // left alone.
                                                  if (weakWindow && this->window(noteID) == weakWindow)
                                                      (this->*work)(noteID, *weakWindow);
                                              }));
}

void NoteWindowManager::scheduleHiddenUndoDrop(NoteWindow &window)
{
    // Burial is not asked here: a buried window that still counts as effectively visible keeps its
    // undo history.
    if (fullPicturePresence().isFullPictureShown() || !window.noteID ||
        isEffectivelyVisible(window))
        return;
    scheduleHiddenWork(pendingHiddenUndoDrops, window, hiddenUndoDropSeconds,
                       &NoteWindowManager::dropHiddenUndo);
}

void NoteWindowManager::scheduleHiddenEditorUnload(NoteWindow &window)
{
    if (fullPicturePresence().isFullPictureShown() || !window.noteID ||
        !canUnloadEditor(*window.noteID, window, false))
        return;
    scheduleHiddenWork(pendingHiddenEditorUnloads, window, hiddenEditorUnloadSeconds,
                       &NoteWindowManager::unloadHiddenEditor);
}

void NoteWindowManager::scheduleHiddenWindowPark(NoteWindow &window)
{
    if (fullPicturePresence().isFullPictureShown() || !window.noteID ||
        !canParkHiddenWindow(*window.noteID, window))
        return;
    scheduleHiddenWork(pendingHiddenWindowParks, window, hiddenWindowParkSeconds,
                       &NoteWindowManager::parkIfStillHidden);
}

void NoteWindowManager::dropHiddenUndo(const QUuid &noteID, NoteWindow &window)
{
    MirvoTextView *textView = shownTextView(noteID);
    if (isEffectivelyVisible(window) || !textView)
        return;
    // The history goes only once everything it could restore is saved: an edit still held
    // back, or a save that failed, keeps both the history and the files it may bring back.
    if (!flushAllEditors(false) || EditorPersistenceSafety::shared().hasLease(noteID))
        return;
    // The history goes before the files, since its steps may still bring them back. Only this
    // note's files are purged.
    textView->mirvoUndoManager()->removeAll();
    m_store.purgeDeferredAttachments(noteID);
}

void NoteWindowManager::unloadHiddenEditor(const QUuid &noteID, NoteWindow &window)
{
    // Buried but partly visible windows may lose their editor too.
    if (canUnloadEditor(noteID, window, false))
        unloadEditor(noteID, window, hiddenSnapshotLimit);
}

void NoteWindowManager::parkIfStillHidden(const QUuid &noteID, NoteWindow &window)
{
    // The note may have been shown, stacked or taken up by the user during the wait, so the full
    // test is made again.
    if (canParkHiddenWindow(noteID, window))
        parkHiddenWindow(noteID);
}

bool NoteWindowManager::canParkHiddenWindow(const QUuid &noteID, NoteWindow &window)
{
    // The address test refuses a window that is no longer the registered one for its note. Any
    // single condition here is enough to keep the window open.
    if (m_windows.value(noteID) != &window || isInAnyStack(noteID) ||
        isEffectivelyVisible(window) || isEditorHeldByUser(noteID, window) ||
        !m_store.noteExists(noteID) || showsOpenCodeBlockViewer(noteID) ||
        (m_stack && m_stack->hasBubbleForNote(noteID)))
        return false;
    // A window whose editor is unloaded has no import under way.
    const MirvoTextView *textView = shownTextView(noteID);
    // One import in flight or one reserved attachment is enough to refuse, as parking would take
    // the text view away from under it.
    return !textView || (textView->inFlightFileImportCount <= 0 &&
                         textView->pendingMediaAttachmentReservations.isEmpty());
}

void NoteWindowManager::parkHiddenWindow(const QUuid &noteID)
{
    // An unsaved or leased note keeps its window and history. The park is given up, not retried
    // from here.
    if (!flushEditorContent(noteID) || EditorPersistenceSafety::shared().hasLease(noteID)) {
        pendingHiddenWindowParks.remove(noteID);
        return;
    }
    finishPark(noteID);
}

void NoteWindowManager::parkAllHiddenWindows()
{
    // Collected first, so that no window is torn down while m_windowOrder is being walked. The
    // QPointers show which windows are still there when their turn comes.
    QList<QPair<QUuid, QPointer<NoteWindow>>> parkable;
    for (const QUuid &noteID : std::as_const(m_windowOrder)) {
        NoteWindow *noteWindow = window(noteID);
        if (noteWindow && noteWindow->noteID == noteID && canParkHiddenWindow(noteID, *noteWindow))
            parkable.append({noteID, noteWindow});
    }
    for (const auto &[noteID, noteWindow] : std::as_const(parkable)) {
        // The delayed park is withdrawn even if the save below fails; the window then stays open
        // with no park pending.
        pendingHiddenWindowParks.take(noteID).cancel();
        if (noteWindow && flushEditorContent(noteID) &&
            !EditorPersistenceSafety::shared().hasLease(noteID))
            finishPark(noteID);
    }
}

// The caller must have flushed the editor and found no lease, because the undo history is dropped
// here without another test. Pending saves are written before the rich text leaves memory, and the
// window is torn down last, since its text view is needed for clearing the history.
void NoteWindowManager::finishPark(const QUuid &noteID)
{
    m_store.flushPendingSaves();
    if (MirvoTextView *textView = shownTextView(noteID))
        textView->mirvoUndoManager()->removeAll();
    m_store.dropInMemoryRichText({noteID}, true);
    pendingHiddenWindowParks.remove(noteID);
    // Only notes listed in userHiddenNoteIDs are recorded as parked; others are torn down without
    // an entry.
    if (userHiddenNoteIDs.contains(noteID))
        parkedHiddenNoteIDs.append(noteID);
    tearDownNoteWindow(noteID);
}
