/*
 * Opens a note in every respect but showing it: the window is built, its geometry recorded, the
 * note marked open and its level applied.
 */
#include "windows/manager/NoteWindowManager.h"

#include "store/NoteStore.h"
#include "windows/manager/NoteWindowLevels.h"
#include "windows/placement/DisplayRecovery.h"
#include "windows/visibility/LiveEditorBudget.h"
#include "windows/window/NoteWindow.h"

bool NoteWindowManager::makeHiddenNoteWindow(const QUuid &noteID)
{
    if (window(noteID) || m_constructingWindowNoteIDs.contains(noteID))
        return true;
    // While the window is being built its id stays in this set, so a nested call for the same note
    // returns true instead of building a second one.
    m_constructingWindowNoteIDs.insert(noteID);
    // Registered as an opened window is, only not presented: the caller shows it.
    QWidget *built = ensureNoteWindow(noteID);
    m_constructingWindowNoteIDs.remove(noteID);
    if (!built)
        return false;
    room<DisplayRecovery>().recordOpenedNoteGeometry(noteID, window(noteID)->frame());
    m_store.updateNote(noteID, true, &NoteStore::markOpen);
    room<NoteWindowLevels>().applyWindowLevel(noteID);
    room<LiveEditorBudget>().scheduleLiveEditorBudgetEnforcement(
        LiveEditorBudget::budgetPassDelaySeconds);
    return true;
}
