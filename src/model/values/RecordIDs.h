#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>

// The identifiers of records that each carry one as `id`, in the records' order.
template<typename Records> QList<QUuid> recordIDs(const Records &records)
{
    QList<QUuid> ids;
    ids.reserve(records.size());
    for (const auto &record : records)
        ids.append(record.id);
    return ids;
}

// The same identifiers as a set.
template<typename Records> QSet<QUuid> recordIDSet(const Records &records)
{
    const QList<QUuid> ids = recordIDs(records);
    return QSet<QUuid>(ids.cbegin(), ids.cend());
}
