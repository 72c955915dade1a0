#include "model/stacks/StackMemberLists.h"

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
    struct Column
    {
        double x;
        QList<QUuid> ids;
    };
    QList<Column> columns;
    for (const QUuid &id : ids) {
        const auto frame = frames.constFind(id);
        if (frame == frames.cend() || !isFinite(*frame))
            continue;
        const double left = frame->x();
        const auto joined = std::find_if(columns.begin(), columns.end(), [&](const Column &c) {
            return std::abs(c.x - left) < tolerance;
        });
        if (joined != columns.end())
            joined->ids.append(id);
        else
            columns.append({left, {id}});
    }
    std::stable_sort(columns.begin(), columns.end(),
                     [](const Column &a, const Column &b) { return a.x < b.x; });
    QList<QList<QUuid>> grouped;
    for (const Column &column : columns)
        grouped.append(column.ids);
    return grouped;
}
