#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>

#include <optional>

// Where a pile's action rail goes in the window order: right below the first member peeked out
// (in the order they were) whose window can be seen, else right above the note it stands beside.
namespace StackActionRailLayerPolicy {

struct Placement
{
    // Below this member's window; none: above the rail's anchor window.
    std::optional<QUuid> belowEditNote;

    static Placement aboveColumn() { return {}; }
    static Placement below(const QUuid &noteID) { return {noteID}; }
    bool operator==(const Placement &) const = default;
};

Placement placement(const QList<QUuid> &peekedOutIDs, const QSet<QUuid> &visibleIDs);

} // namespace StackActionRailLayerPolicy
