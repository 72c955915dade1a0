/*
 * Runs the manager's own delayed check of which open note windows are in view. A request cancels
 * the pending check and, unless a drag is on, sets a new one; the check then resumes the windows
 * in view and suspends the rest, judging all of them by the same stacking order.
 */
#include "windows/manager/NoteWindowManager.h"

#include "platform/time/Scheduler.h"
#include "windows/fullpicture/FullPicturePresence.h"
#include "windows/visibility/HiddenNoteWork.h"
#include "windows/window/NoteWindow.h"

void NoteWindowManager::scheduleBuriedWindowReevaluation(double delaySeconds)
{
    pendingBuriedWindowReevaluation.cancel();
    pendingBuriedWindowReevaluation = {};
    // Frames mid-drag say nothing about where windows will rest.
    if (isNoteOrStackDragging())
        return;
    pendingBuriedWindowReevaluation =
        m_scheduler.schedule(Clock::seconds(delaySeconds), this, [this] {
            // Emptied before the pass runs, so a request made during the pass is kept as the next
            // one.
            pendingBuriedWindowReevaluation = {};
            reevaluateBuriedWindows();
        });
}

void NoteWindowManager::reevaluateBuriedWindows()
{
    if (fullPicturePresence().isFullPictureShown())
        return;
    const NoteWindowOrder frontToBack = visibleWindowsFrontToBack();
    for (const QUuid &noteID : openWindowIDs()) {
        const QPointer<NoteWindow> noteWindow = m_windows.value(noteID);
        if (!noteWindow || !noteWindow->noteID)
            continue;
        if (isVisibleAndUnburied(*noteWindow, frontToBack)) {
            hiddenNoteWork().cancelHiddenNoteWork(noteID, true);
            reloadUnloadedEditor(noteID);
            // Cancelling and reloading go by id and may outlast the window, hence the second test.
            if (noteWindow)
                resumeNoteWindowMedia(*noteWindow);
        } else {
            suspendNoteWindowMedia(*noteWindow, false);
        }
    }
}
