/*
 * Releases and restores the media of the manager's note windows, one at a time or in a trim over
 * all of them. Releasing goes through the text view's object host and also queues the undo drop
 * and editor unload; resuming withdraws that work, reloads the editor and only then restarts the
 * media. The trim adds delayed parking for unseen windows and finishes with the hidden editors.
 * Apart from resuming and the direct unload, these steps do nothing while the full picture shows.
 */
#include "windows/manager/NoteWindowManager.h"

#include "editor/textview/MirvoTextView.h"
#include "model/previews/NotePreviewCache.h"
#include "objects/hosting/FloatingBackground.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "platform/time/Scheduler.h"
#include "windows/fullpicture/FullPicturePresence.h"
#include "windows/visibility/HiddenNoteWork.h"
#include "windows/visibility/LiveEditorBudget.h"
#include "windows/window/NoteWindow.h"

namespace {

using Release = FloatingKindSlotBase::BackgroundRelease;

// How hard each caller lets go of pictures: a suspension lets go even of a window that is
// seen (it is buried, or about to go), the trim only of windows that cannot be seen.
constexpr Release suspendingLater{.force = true, .dropDecodedImage = false,
                                  .staticImageDelaySeconds = 30};
// Differs from the later form in two ways: decoded images go as well, and static images go after 0
// s instead of 30 s.
constexpr Release suspendingNow{.force = true, .dropDecodedImage = true,
                                .staticImageDelaySeconds = 0};
constexpr Release trimming{.force = false, .dropDecodedImage = false,
                           .staticImageDelaySeconds = 180};

constexpr double hiddenEditorSnapshotLimit = 360;
constexpr double trimBudgetDelaySeconds = 1.0;

// findChild searches the whole widget tree below the window and returns null when there is no text
// view, which each caller tests.
MirvoTextView *textViewIn(const NoteWindow &window)
{
    return window.findChild<MirvoTextView *>();
}

} // namespace

void NoteWindowManager::suspendNoteWindowMedia(NoteWindow &window, bool immediately)
{
    if (fullPicturePresence().isFullPictureShown())
        return;
    // Without a text view there is nothing to release, and no undo drop or editor unload is queued
    // either.
    MirvoTextView *text = textViewIn(window);
    if (!text)
        return;
    FloatingBackground::release(text->floatingObjectHost(),
                                immediately ? suspendingNow : suspendingLater);
    FloatingBackground::dropRenderCaches(text->floatingObjectHost());
    hiddenNoteWork().scheduleHiddenUndoDrop(window);
    hiddenNoteWork().scheduleHiddenEditorUnload(window);
}

void NoteWindowManager::resumeNoteWindowMedia(NoteWindow &window)
{
    // Reloading comes before the text view is looked up, so that a view it creates is the one
    // resumed. The guard catches a window that has gone in the meantime.
    const QPointer<NoteWindow> guard(&window);
    if (window.noteID) {
        // A pending park keeps its own test: a window seen again is not parked anyway.
        hiddenNoteWork().cancelHiddenNoteWork(*window.noteID, false);
        reloadUnloadedEditor(*window.noteID);
    }
    MirvoTextView *text = guard ? textViewIn(window) : nullptr;
    if (text)
        FloatingBackground::resume(text->floatingObjectHost());
}

void NoteWindowManager::trimBackgroundResources(bool unloadHiddenEditors)
{
    if (fullPicturePresence().isFullPictureShown())
        return;
    m_previewCache->clear();
    for (const QUuid &noteID : openWindowIDs()) {
        const NoteWindow *noteWindow = m_windows.value(noteID);
        if (MirvoTextView *text = noteWindow ? textViewIn(*noteWindow) : nullptr) {
            // Without force, this first round spares the pictures of seen windows, yet the drawn
            // caches of every text view are dropped.
            FloatingBackground::release(text->floatingObjectHost(), trimming);
            FloatingBackground::dropRenderCaches(text->floatingObjectHost());
        }
    }
    // Read once for the whole loop, so all windows are judged by the same order.
    const NoteWindowOrder frontToBack = visibleWindowsFrontToBack();
    for (const QUuid &noteID : openWindowIDs()) {
        const QPointer<NoteWindow> noteWindow = m_windows.value(noteID);
        if (!noteWindow || isVisibleAndUnburied(*noteWindow, frontToBack))
            continue;
        suspendNoteWindowMedia(*noteWindow, false);
        // Parking is asked for only if the window outlived its suspension.
        if (noteWindow)
            hiddenNoteWork().scheduleHiddenWindowPark(*noteWindow);
    }
    // Either the hidden editors go now, or a budget pass follows in 1 s; the first choice also
    // cancels a budget pass already pending.
    if (unloadHiddenEditors)
        unloadHiddenEditorsNow();
    else
        liveEditorBudget().scheduleLiveEditorBudgetEnforcement(trimBudgetDelaySeconds);
}

void NoteWindowManager::trimAfterResigningActive()
{
    // Each report of inactivity restarts the wait, so several in a row lead to at most one trim.
    pendingBackgroundTrim.cancel();
    pendingBackgroundTrim =
        m_scheduler.schedule(Clock::seconds(inactiveTrimDelaySeconds), this, [this] {
            // A return to the front does not have to cancel the timer: this test lets it run out
            // without effect.
            if (!isApplicationActive())
                trimBackgroundResources(false);
        });
}

void NoteWindowManager::unloadHiddenEditorsNow()
{
    LiveEditorBudget &editors = liveEditorBudget();
    // The budget pass waiting in LiveEditorBudget is dropped, since this loop unloads without that
    // wait.
    editors.pendingLiveEditorBudgetEnforcement.cancel();
    editors.pendingLiveEditorBudgetEnforcement = {};
    for (const QUuid &noteID : openWindowIDs()) {
        const QPointer<NoteWindow> noteWindow = m_windows.value(noteID);
        // Whether an editor may go is left to canUnloadEditor; burial is not tested here.
        if (!noteWindow || !noteWindow->noteID ||
            !editors.canUnloadEditor(noteID, *noteWindow, false))
            continue;
        // Clears the delayed unload queued by an earlier suspension, which would otherwise still
        // fire after the editor has gone.
        hiddenNoteWork().cancelHiddenEditorUnload(noteID);
        editors.unloadEditor(noteID, *noteWindow, hiddenEditorSnapshotLimit);
    }
}
