/*
 * Keeps each open note window's editor and media in line with whether it can be seen. A request
 * replaces the pending one, and the timer leads into a pass that sorts the windows by one reading
 * of the stacking order: those in view get their editor and media back, the others are suspended
 * with the slower, delayed release.
 */
#include "windows/visibility/NoteVisibility.h"

#include "platform/time/Scheduler.h"
#include "windows/fullpicture/FullPicturePresence.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/visibility/HiddenNoteWork.h"
#include "windows/visibility/LiveEditorBudget.h"
#include "windows/visibility/NoteVisibilityPeers.h"
#include "windows/window/NoteWindow.h"

void NoteVisibility::scheduleBuriedWindowReevaluation(double delaySeconds)
{
    // Cancelling comes before the drag test, so a request made mid-drag also drops the pass queued
    // before it. A new request is needed once the drag is over.
    pendingBuriedWindowReevaluation.cancel();
    pendingBuriedWindowReevaluation = {};
    // Frames mid-drag say nothing about where windows will rest.
    if (m_windows.room<ObservedNoteState>().isNoteOrStackDragging())
        return;
    pendingBuriedWindowReevaluation =
        m_scheduler.schedule(Clock::seconds(delaySeconds), this, [this] {
            pendingBuriedWindowReevaluation = {};
            reevaluateBuriedWindows();
        });
}

void NoteVisibility::reevaluateBuriedWindows()
{
    if (m_windows.room<FullPicturePresence>().isFullPictureShown())
        return;
    const NoteWindowOrder frontToBack = visibleWindowsFrontToBack();
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        const QPointer<NoteWindow> noteWindow = m_windows.window(noteID);
        if (!noteWindow || !noteWindow->noteID)
            continue;
        if (isVisibleAndUnburied(*noteWindow, frontToBack)) {
            m_hiddenWork.cancelHiddenNoteWork(noteID, true);
            m_editors.reloadUnloadedEditor(noteID);
            // Tested again, because the window may have gone during the two calls above; the
            // QPointer is then null.
            if (noteWindow)
                resumeNoteWindowMedia(*noteWindow);
        } else {
            suspendNoteWindowMedia(*noteWindow, false);
        }
    }
}
