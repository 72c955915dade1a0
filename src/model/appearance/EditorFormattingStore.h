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

    // The default state (nothing selected) for a note with no entry.
    NoteFormattingState state(const QUuid &noteId) const;
    bool hasState(const QUuid &noteId) const { return m_states.contains(noteId); }
    void report(const QUuid &noteId, const NoteFormattingState &state);
    void forget(const QUuid &noteId);
    // The application was reset.
    void clear();

Q_SIGNALS:
    void stateChanged(const QUuid &noteId);

private:
    QHash<QUuid, NoteFormattingState> m_states;
};
