/*
 * Opens a note in its window: an existing window is shown again, otherwise a new one is built,
 * registered, marked open in the store, given its level and presented. The record is looked up
 * first, so a note without one opens nothing. A set of notes under construction covers the time
 * before the new window can be found in m_windows.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/StoreLinks.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/NoteWindowLevels.h"
#include "windows/placement/DisplayRecovery.h"
#include "windows/services/FullPictureOverview.h"
#include "windows/visibility/LiveEditorBudget.h"
#include "windows/window/NoteWindow.h"

#include <utility>

bool NoteWindowManager::openNoteWindow(const QUuid &noteID, bool activate, bool animated,
                                       bool fadeIn)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record) {
        qCCritical(lcWindows).noquote()
            << QStringLiteral("openNoteWindow: no record for %1").arg(noteID.toString());
        return false;
    }
    if (NoteWindow *existing = window(noteID)) {
        showNoteWindow(*existing, noteID, activate, fadeIn);
        return true;
    }
    // A nested request for the same note would find no window yet and build a second one. It
    // reports success and leaves the work to the outer call, whose activate and fade arguments are
    // the ones that count.
    if (m_constructingWindowNoteIDs.contains(noteID))
        return true;
    m_constructingWindowNoteIDs.insert(noteID);

    NoteWindow *built = makeNoteWindow(noteID, *record);
    m_windows.insert(noteID, built);
    m_windowOrder.append(noteID);
    room<DisplayRecovery>().recordOpenedNoteGeometry(noteID, built->frame());
    // Opening the note is seeing its conflict copy notice.
    m_store.conflictCopyNotices().remove(noteID);
    m_store.updateNote(noteID, true, &NoteStore::markOpen);
    room<NoteWindowLevels>().applyWindowLevel(noteID);
    presentNewNoteWindow(*built, activate, animated, fadeIn);
    // A window opened without activation does not become the last viewed note here.
    if (activate)
        noteDidShow(noteID);

    m_constructingWindowNoteIDs.remove(noteID);
    Q_EMIT windowsChanged();
    room<LiveEditorBudget>().scheduleLiveEditorBudgetEnforcement(
        LiveEditorBudget::budgetPassDelaySeconds);
    return true;
}
