/*
 * Listens for memory pressure and answers it by giving up what can be rebuilt. An event is first
 * filtered by its severity and the time since the last relief. The relief then clears shared
 * caches, saves the editors, drops undo steps and queued attachments if that save succeeded, lets
 * go of players and pictures, and ends with hidden editors and windows. While the full picture
 * shows, it stops after the shared caches.
 */
#include "windows/visibility/NoteVisibility.h"

#include "editor/bridge/EditorPersistenceSafety.h"
#include "editor/bridge/NoteUndo.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/previews/NotePreviewCache.h"
#include "objects/hosting/FloatingBackground.h"
#include "objects/hosting/slots/FloatingBackgroundRelease.h"
#include "platform/process/MemoryPressureMonitor.h"
#include "platform/process/MemoryRelief.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/fullpicture/FullPicturePresence.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/visibility/HiddenNoteWork.h"
#include "windows/visibility/LiveEditorBudget.h"
#include "windows/window/NoteWindow.h"

namespace {

// Pictures of windows that are seen stay; all others go now.
constexpr FloatingBackgroundRelease relieving{
    .force = false, .dropDecodedImage = true, .staticImageDelaySeconds = 0};

} // namespace

void NoteVisibility::startMemoryPressureMonitoring(std::unique_ptr<MemoryPressureMonitor> source)
{
    // Only the first source is kept. A later one is destroyed with its unique_ptr, and the running
    // monitor is untouched.
    if (memoryPressureSource || !source)
        return;
    // Ownership moves from the unique_ptr to the QObject parent, which deletes the monitor
    // together with this object.
    memoryPressureSource = source.release();
    memoryPressureSource->setParent(this);
    // Connected before the start, so that an event sent while the monitor starts still arrives.
    connect(memoryPressureSource, &MemoryPressureMonitor::pressure, this,
            &NoteVisibility::handleMemoryPressure);
    memoryPressureSource->start();
    m_editors.scheduleLiveEditorBudgetEnforcement(LiveEditorBudget::budgetPassDelaySeconds);
}

void NoteVisibility::handleMemoryPressure(const MemoryPressureEvents &events)
{
    if (!events.warning && !events.critical)
        return;
    const Clock::Instant now = m_scheduler.clock().monotonicNow();
    // After a relief at 10.0 s, a warning at 11.0 s is dropped and one at 11.5 s goes through. A
    // dropped warning does not move the stamp, so a steady stream of warnings cannot put off the
    // next relief for good.
    if (!events.critical && lastMemoryPressureHandledAt &&
        now - *lastMemoryPressureHandledAt < Clock::seconds(memoryPressureWarningQuietSeconds))
        return;
    lastMemoryPressureHandledAt = now;
    relieveMemoryPressure();
}

void NoteVisibility::relieveMemoryPressure()
{
    MemoryRelief::shared().relieve();
    if (m_windows.room<FullPicturePresence>().isFullPictureShown())
        return;
    // What is dropped below can only go once it is safely on disk: a failed save keeps the
    // undo steps and the queued files that could bring the lost edits back.
    const bool saved = m_windows.room<NoteFlush>().flushAllEditors(false);
    m_windows.fullPicturePreviewCache().clear();
    if (saved) {
        for (const QUuid &noteID : m_windows.openWindowIDs()) {
            const NoteWindow *noteWindow = m_windows.window(noteID);
            MirvoTextView *text =
                noteWindow ? asNoteTextView(findNoteTextView(*noteWindow)) : nullptr;
            // A note with a lease keeps its undo steps even when the flush as a whole succeeded.
            if (text && !EditorPersistenceSafety::shared().hasLease(noteID))
                noteUndo(*text)->removeAll();
        }
        m_store.purgeDeferredAttachments();
    }

    // Players stop everywhere and come back at once where they are seen; pictures of seen
    // windows stay decoded.
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        const NoteWindow *noteWindow = m_windows.window(noteID);
        if (MirvoTextView *text =
                noteWindow ? asNoteTextView(findNoteTextView(*noteWindow)) : nullptr) {
            FloatingBackground::release(floatingObjectHost(*text), relieving);
            FloatingBackground::resume(floatingObjectHost(*text));
            FloatingBackground::dropRenderCaches(floatingObjectHost(*text));
        }
    }
    const NoteWindowOrder frontToBack = visibleWindowsFrontToBack();
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        const QPointer<NoteWindow> noteWindow = m_windows.window(noteID);
        // Suspending also asks for a delayed editor unload; unloadHiddenEditorsNow below cancels
        // that for each editor it takes at once.
        if (noteWindow && !isVisibleAndUnburied(*noteWindow, frontToBack))
            suspendNoteWindowMedia(*noteWindow, true);
    }
    unloadHiddenEditorsNow();
    m_hiddenWork.parkAllHiddenWindows();
    // Scheduled last, because unloadHiddenEditorsNow cancels the budget pass that was pending.
    m_editors.scheduleLiveEditorBudgetEnforcement(reliefBudgetDelaySeconds);
}
