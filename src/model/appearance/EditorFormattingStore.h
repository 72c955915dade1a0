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

    std::optional<NoteFormattingState> state(const QUuid &noteId) const;
    void report(const QUuid &noteId, const NoteFormattingState &state);
    void forget(const QUuid &noteId);

Q_SIGNALS:
    void stateChanged(const QUuid &noteId);

private:
    QHash<QUuid, NoteFormattingState> m_states;
};
