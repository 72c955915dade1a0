#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

// The notes selected in the library and the anchor of range selection. The anchor may name a
// note that is not selected (a toggle that removed it) and may be absent while notes are.
struct LibrarySelectionState
{
    QSet<QUuid> selection;
    std::optional<QUuid> anchor;

    bool operator==(const LibrarySelectionState &) const = default;

    // Restricted to the notes now shown (`shownIDs` in display order).
    LibrarySelectionState pruned(const QList<QUuid> &shownIDs) const;
};
