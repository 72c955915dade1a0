#pragma once

#include "model/appearance/NoteFormattingState.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QUuid>

// The latest formatting state of each note's editor. A report equal to the held state
// publishes nothing, so watchers see only real changes. Main thread only.
class EditorFormattingStore : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The one store the note windows write and the font panel reads.
    static EditorFormattingStore &shared();

    // The default state (nothing selected) for a note whose editor reported nothing.
    NoteFormattingState state(const QUuid &noteId) const;
    bool hasState(const QUuid &noteId) const { return m_states.contains(noteId); }
    void report(const QUuid &noteId, const NoteFormattingState &state);
    // A note's editor is gone.
    void forget(const QUuid &noteId);
    // The application was reset.
    void clear();

Q_SIGNALS:
    void stateChanged(const QUuid &noteId);

private:
    QHash<QUuid, NoteFormattingState> m_states;
};
