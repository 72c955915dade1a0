/*
 * Returns a note's window, building and registering it on first use without showing it. An id with
 * no stored record gives null and registers nothing.
 */
#include "windows/manager/NoteWindowManager.h"

#include "store/NoteStore.h"
#include "windows/window/NoteWindow.h"

QWidget *NoteWindowManager::ensureNoteWindow(const QUuid &noteID)
{
    if (NoteWindow *existing = window(noteID))
        return existing;
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record)
        return nullptr;
    NoteWindow *built = makeNoteWindow(noteID, *record);
    m_windows.insert(noteID, built);
    m_windowOrder.append(noteID);
    Q_EMIT windowsChanged();
    return built;
}
