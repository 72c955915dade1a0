#pragma once

#include "model/library/LibrarySelectionState.h"

#include <QtCore/QObject>

// The library window's one selection, handed to every pane: each reads and writes it here and
// redraws on `changed`, which fires only when the state really changed. Main thread only.
class LibrarySelection final : public QObject
{
    Q_OBJECT

public:
    explicit LibrarySelection(QObject *parent = nullptr);

    const LibrarySelectionState &state() const { return m_state; }
    const QSet<QUuid> &selection() const { return m_state.selection; }
    const std::optional<QUuid> &anchor() const { return m_state.anchor; }
    bool contains(const QUuid &id) const { return m_state.selection.contains(id); }

    void setState(const LibrarySelectionState &state);
    void clear();
    // Drops what is no longer shown (`shownIDs` in display order).
    void prune(const QList<QUuid> &shownIDs);

Q_SIGNALS:
    void changed();

private:
    LibrarySelectionState m_state;
};
