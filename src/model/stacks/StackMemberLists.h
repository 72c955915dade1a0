#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>

// The rules on a stack's member list (front first, each note once).

// Later repeats dropped, first occurrences kept in order.
QList<QUuid> uuidsUniquedPreservingOrder(const QList<QUuid> &ids);
// The ids not in `removing`, in their order.
QList<QUuid> uuidsRemovingMembers(const QList<QUuid> &ids, const QList<QUuid> &removing);
// The ids in `keeping`, in their order.
QList<QUuid> uuidsKeepingMembers(const QList<QUuid> &ids, const QSet<QUuid> &keeping);
// The entries of the notes in `keeping`.
template <typename Value>
QHash<QUuid, Value> entriesKeepingMembers(const QHash<QUuid, Value> &values,
                                          const QSet<QUuid> &keeping)
{
    QHash<QUuid, Value> kept;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (keeping.contains(it.key()))
            kept.insert(it.key(), it.value());
    }
    return kept;
}
// Members grouped into columns by the left edge of their frames: a member joins the first column
// whose x (its first member's edge) is closer than `tolerance`, else starts one. Columns come
// out left to right, members in list order. Members without a frame, or with a frame that is not
// finite, belong to no column.
QList<QList<QUuid>> memberColumnsByX(const QList<QUuid> &ids, const QHash<QUuid, Rect> &frames,
                                     double tolerance);
