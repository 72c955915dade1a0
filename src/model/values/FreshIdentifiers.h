#pragma once

#include "model/values/Identifier.h"

#include <QtCore/QList>
#include <QtCore/QSet>

// Gives every record whose `id` occurred earlier in the list a fresh identifier, drawn again
// while it collides; the first holder keeps its identifier and the order does not change.
template<class Record> QList<Record> assigningFreshIDsToDuplicates(QList<Record> records)
{
    QSet<QUuid> seen;
    seen.reserve(records.size());
    for (Record &record : records) {
        while (seen.contains(record.id))
            record.id = Identifier::make();
        seen.insert(record.id);
    }
    return records;
}
