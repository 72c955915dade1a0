/*
 * Derives new id lists from a stack's member list and leaves the input as it was. The filters look
 * ids up in a set while walking the list, so the list's order carries over to the result.
 */
#include "model/stacks/StackMemberLists.h"

#include "model/stacks/PileColumns.h"

#include <algorithm>
#include <cmath>

QList<QUuid> uuidsUniquedPreservingOrder(const QList<QUuid> &ids)
{
    QList<QUuid> unique;
    QSet<QUuid> seen;
    for (const QUuid &id : ids) {
        if (!seen.contains(id)) {
            seen.insert(id);
            unique.append(id);
        }
    }
    return unique;
}

QList<QUuid> uuidsRemovingMembers(const QList<QUuid> &ids, const QList<QUuid> &removing)
{
    // Repeats in `removing` collapse in the set, and every occurrence of a removed id is dropped
    // from the result.
    const QSet<QUuid> removed(removing.cbegin(), removing.cend());
    QList<QUuid> kept;
    for (const QUuid &id : ids) {
        if (!removed.contains(id))
            kept.append(id);
    }
    return kept;
}

QList<QUuid> uuidsKeepingMembers(const QList<QUuid> &ids, const QSet<QUuid> &keeping)
{
    QList<QUuid> kept;
    for (const QUuid &id : ids) {
        if (keeping.contains(id))
            kept.append(id);
    }
    return kept;
}

QList<QList<QUuid>> memberColumnsByX(const QList<QUuid> &ids, const QHash<QUuid, Rect> &frames,
                                     double tolerance)
{
    QList<QList<QUuid>> columns = PileColumns::groupByLeftEdge(ids, frames, tolerance);
    // Grouping follows list order, so the columns still need sorting by x. The sort is stable:
    // columns with equal edges stay in the order the grouping gave them.
    std::stable_sort(
        columns.begin(), columns.end(), [&](const QList<QUuid> &a, const QList<QUuid> &b) {
            // Reading the first member requires that no column is empty; its edge stands for the
            // whole column.
            return frames.value(a.constFirst()).minX() < frames.value(b.constFirst()).minX();
        });
    return columns;
}
