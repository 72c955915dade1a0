/*
 * Picks the window the action rail is ordered against: list order decides, and the visible set
 * only filters out ids.
 */
#include "model/stacks/StackActionRailLayerPolicy.h"

namespace StackActionRailLayerPolicy {

Placement placement(const QList<QUuid> &peekedOutIDs, const QSet<QUuid> &visibleIDs)
{
    for (const QUuid &noteID : peekedOutIDs) {
        if (visibleIDs.contains(noteID))
            return Placement::below(noteID);
    }
    return Placement::aboveColumn();
}

} // namespace StackActionRailLayerPolicy
