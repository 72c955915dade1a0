/*
 * Keeps one formatting state per note and signals when an entry changes or goes.
 */
#include "model/appearance/EditorFormattingStore.h"

EditorFormattingStore &EditorFormattingStore::shared()
{
    static EditorFormattingStore store;
    return store;
}

NoteFormattingState EditorFormattingStore::state(const QUuid &noteId) const
{
    return m_states.value(noteId);
}

void EditorFormattingStore::report(const QUuid &noteId, const NoteFormattingState &state)
{
    const auto it = m_states.constFind(noteId);
    if (it != m_states.cend() && *it == state)
        return;
    // Stored before the signal, so a slot that calls state() reads the new value.
    m_states.insert(noteId, state);
    Q_EMIT stateChanged(noteId);
}

void EditorFormattingStore::forget(const QUuid &noteId)
{
    if (m_states.remove(noteId))
        Q_EMIT stateChanged(noteId);
}

void EditorFormattingStore::clear()
{
    // The keys are copied first because the signals go out after the map is emptied, when watchers
    // already read the default state.
    const QList<QUuid> notes = m_states.keys();
    m_states.clear();
    for (const QUuid &note : notes)
        Q_EMIT stateChanged(note);
}
