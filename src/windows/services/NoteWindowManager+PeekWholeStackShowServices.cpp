#include "windows/manager/NoteWindowManager.h"

#include "store/NoteStore.h"
#include "windows/window/NoteWindow.h"

bool NoteWindowManager::makeHiddenNoteWindow(const QUuid &noteID)
{
    if (window(noteID) || m_constructingWindowNoteIDs.contains(noteID))
        return true;
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record)
        return false;
    m_constructingWindowNoteIDs.insert(noteID);
    // Registered as an opened window is, only not presented: the caller shows it.
    NoteWindow *built = makeNoteWindow(noteID, *record);
    m_windows.insert(noteID, built);
    m_windowOrder.append(noteID);
    recordOpenedNoteGeometry(noteID, built->frame());
    m_store.updateNote(noteID, true, &NoteStore::markOpen);
    applyWindowLevel(noteID);
    m_constructingWindowNoteIDs.remove(noteID);
    Q_EMIT windowsChanged();
    scheduleLiveEditorBudgetEnforcement(budgetPassDelaySeconds);
    return true;
}

void NoteWindowManager::activateProgramForNoteWindow(const QUuid &noteID)
{
    // Not ordered again: the stack's z-order pass has just placed the window.
    if (NoteWindow *noteWindow = window(noteID))
        activateForNoteWindow(noteWindow, true, true, {});
}

void NoteWindowManager::noteWindowWasShown(const QUuid &noteID)
{
    noteDidShow(noteID);
}
