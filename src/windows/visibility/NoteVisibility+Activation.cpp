/*
 * Wakes the notes that can be seen when the program becomes active again. Pending work is
 * cancelled at once, while editor reloads and the resuming of floating objects are gathered as
 * steps and run one at a time with a pause between them, so the main thread is free in between.
 */
#include "windows/visibility/NoteVisibility.h"

#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "objects/hosting/FloatingBackground.h"
#include "objects/hosting/views/FloatingViewReach.h"
#include "platform/time/Scheduler.h"
#include "windows/manager/NoteActivation.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/visibility/HiddenNoteWork.h"
#include "windows/visibility/LiveEditorBudget.h"
#include "windows/visibility/NoteVisibilityPeers.h"
#include "windows/window/NoteWindow.h"

void NoteVisibility::resumeVisibleNotesOnActivation()
{
    pendingBackgroundTrim.cancel();
    const NoteWindowOrder frontToBack = visibleWindowsFrontToBack();
    QList<std::function<void()>> steps;
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        const NoteWindow *noteWindow = m_windows.window(noteID);
        if (!noteWindow || !noteWindow->noteID || !isVisibleAndUnburied(*noteWindow, frontToBack))
            continue;
        // Cancelled now and not within the step, or a timer could still fire on this note while
        // its step waits its turn.
        m_hiddenWork.cancelHiddenNoteWork(noteID, true);
        steps.append([this, alive = QPointer(this), noteID] {
            if (alive)
                m_editors.reloadUnloadedEditor(noteID);
        });
    }
    // A view in a note window that cannot be seen waits for that window's own resume.
    const auto seen = [this, &frontToBack](FloatingObjectView &view) {
        const auto *noteWindow =
            qobject_cast<const NoteWindow *>(floatingViewWidget(&view)->window());
        // A view whose window is not a note window has no note to wait for and counts as seen.
        return !noteWindow || isVisibleAndUnburied(*noteWindow, frontToBack);
    };
    // These steps follow all the editor reloads in the list.
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        const NoteWindow *noteWindow = m_windows.window(noteID);
        if (const auto *text = noteWindow ? asNoteTextView(findNoteTextView(*noteWindow)) : nullptr)
            steps.append(FloatingBackground::resumeSteps(floatingObjectHost(*text), seen));
    }
    if (steps.isEmpty())
        return;
    m_scheduler.post(this, [this, steps = std::move(steps)]() mutable {
        runActivationSteps(std::move(steps), 0);
    });
}

// Each call runs one step and hands the list on to the next. With three steps the calls get index
// 0, 1 and 2, and a fourth with index 3 finds the list used up and stops.
void NoteVisibility::runActivationSteps(QList<std::function<void()>> steps, qsizetype index)
{
    // Leaving the program again abandons what is left.
    if (!m_windows.room<NoteActivation>().isApplicationActive() || index >= steps.size())
        return;
    steps[index]();
    m_scheduler.schedule(Clock::seconds(activationStepSeconds), this,
                         [this, steps = std::move(steps), index]() mutable {
                             runActivationSteps(std::move(steps), index + 1);
                         });
}
