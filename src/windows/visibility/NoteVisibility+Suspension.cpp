/*
 * Lets go of the players, pictures and editors of note windows that cannot be seen, and takes them
 * back when they show again. Suspending and resuming work on one window; the trim goes over all
 * open windows, first gently, then harder on the unseen ones, and ends by unloading hidden editors
 * or scheduling a budget pass. Suspending, resuming and the trim find pictures through the
 * window's text view, so a window without one has none to release or resume.
 */
#include "windows/visibility/NoteVisibility.h"

#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "model/previews/NotePreviewCache.h"
#include "objects/hosting/FloatingBackground.h"
#include "objects/hosting/slots/FloatingBackgroundRelease.h"
#include "platform/time/Scheduler.h"
#include "windows/fullpicture/FullPicturePresence.h"
#include "windows/manager/NoteActivation.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/visibility/HiddenNoteWork.h"
#include "windows/visibility/LiveEditorBudget.h"
#include "windows/visibility/NoteVisibilityPeers.h"
#include "windows/window/NoteWindow.h"

namespace {

using Release = FloatingBackgroundRelease;

// How hard each caller lets go of pictures: a suspension lets go even of a window that is
// seen (it is buried, or about to go), the trim only of windows that cannot be seen.
constexpr Release suspendingLater{
    .force = true, .dropDecodedImage = false, .staticImageDelaySeconds = 30};
// Used for immediate suspension, as in memory relief: the decoded image goes too, and static
// images do not wait the 30 s of the ordinary suspension.
constexpr Release suspendingNow{
    .force = true, .dropDecodedImage = true, .staticImageDelaySeconds = 0};
constexpr Release trimming{
    .force = false, .dropDecodedImage = false, .staticImageDelaySeconds = 180};

constexpr double hiddenEditorSnapshotLimit = 360;
constexpr double trimBudgetDelaySeconds = 1.0;

MirvoTextView *textViewIn(const NoteWindow &window)
{
    return asNoteTextView(findNoteTextView(window));
}

} // namespace

void NoteVisibility::suspendNoteWindowMedia(NoteWindow &window, bool immediately)
{
    // Returning here also skips the delayed undo drop and editor unload, so nothing new is queued
    // for the window while the full picture shows.
    if (m_windows.room<FullPicturePresence>().isFullPictureShown())
        return;
    MirvoTextView *text = textViewIn(window);
    if (!text)
        return;
    FloatingBackground::release(floatingObjectHost(*text),
                                immediately ? suspendingNow : suspendingLater);
    FloatingBackground::dropRenderCaches(floatingObjectHost(*text));
    m_hiddenWork.scheduleHiddenUndoDrop(window);
    m_hiddenWork.scheduleHiddenEditorUnload(window);
}

void NoteVisibility::resumeNoteWindowMedia(NoteWindow &window)
{
    // The window may be gone after the cancel and the reload. The reference cannot tell, so the
    // guard decides whether it may still be used.
    const QPointer<NoteWindow> guard(&window);
    if (window.noteID) {
        // A pending park keeps its own test: a window seen again is not parked anyway.
        m_hiddenWork.cancelHiddenNoteWork(*window.noteID, false);
        m_editors.reloadUnloadedEditor(*window.noteID);
    }
    MirvoTextView *text = guard ? textViewIn(window) : nullptr;
    if (text)
        FloatingBackground::resume(floatingObjectHost(*text));
}

void NoteVisibility::trimBackgroundResources(bool unloadHiddenEditors)
{
    if (m_windows.room<FullPicturePresence>().isFullPictureShown())
        return;
    m_windows.fullPicturePreviewCache().clear();
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        const NoteWindow *noteWindow = m_windows.window(noteID);
        if (MirvoTextView *text = noteWindow ? textViewIn(*noteWindow) : nullptr) {
            // Asked of every open window that has a text view, seen or not; force is off, so a
            // seen window keeps its pictures. The loop below asks again for the unseen ones with
            // force on and a delay of 30 s instead of 180 s.
            FloatingBackground::release(floatingObjectHost(*text), trimming);
            FloatingBackground::dropRenderCaches(floatingObjectHost(*text));
        }
    }
    const NoteWindowOrder frontToBack = visibleWindowsFrontToBack();
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        const QPointer<NoteWindow> noteWindow = m_windows.window(noteID);
        if (!noteWindow || isVisibleAndUnburied(*noteWindow, frontToBack))
            continue;
        suspendNoteWindowMedia(*noteWindow, false);
        // The suspension may have ended the window, so the pointer is tested once more before the
        // park is asked for.
        if (noteWindow)
            m_hiddenWork.scheduleHiddenWindowPark(*noteWindow);
    }
    // Unloading at once cancels the pending budget pass; the other way leaves the editors for now
    // and has the budget checked in 1 s.
    if (unloadHiddenEditors)
        unloadHiddenEditorsNow();
    else
        m_editors.scheduleLiveEditorBudgetEnforcement(trimBudgetDelaySeconds);
}

void NoteVisibility::trimAfterResigningActive()
{
    pendingBackgroundTrim.cancel();
    pendingBackgroundTrim =
        m_scheduler.schedule(Clock::seconds(inactiveTrimDelaySeconds), this, [this] {
            // Activity is asked when the wait ends, not when it starts, so a program that is
            // active again by then keeps its resources.
            if (!m_windows.room<NoteActivation>().isApplicationActive())
                trimBackgroundResources(false);
        });
}

void NoteVisibility::unloadHiddenEditorsNow()
{
    // A caller that still wants a budget pass must schedule it after this call, as
    // relieveMemoryPressure does.
    m_editors.pendingLiveEditorBudgetEnforcement.cancel();
    m_editors.pendingLiveEditorBudgetEnforcement = {};
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        const QPointer<NoteWindow> noteWindow = m_windows.window(noteID);
        if (!noteWindow || !noteWindow->noteID ||
            !m_editors.canUnloadEditor(noteID, *noteWindow, false))
            continue;
        // The delayed unload is withdrawn first, so that it does not fire later for an editor that
        // is already gone.
        m_hiddenWork.cancelHiddenEditorUnload(noteID);
        m_editors.unloadEditor(noteID, *noteWindow, hiddenEditorSnapshotLimit);
    }
}
