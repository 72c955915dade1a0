/*
 * Decides whether a hand sort may go on with the stack's present members.
 */
#include "model/stacks/actions/CustomSortFit.h"

bool customSortStillFits(const QList<QUuid> &members, const QSet<QUuid> &snapshot, bool collapsed,
                         bool compressed)
{
    if (collapsed || compressed || members.size() < 2 || members.size() != snapshot.size())
        return false;
    // Equal sizes are not enough: members A, A match a snapshot of A, B in size but hold one
    // distinct id.
    const QSet<QUuid> distinct(members.cbegin(), members.cend());
    return distinct.size() == members.size() && distinct == snapshot;
}
