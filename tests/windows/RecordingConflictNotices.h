#pragma once

#include "store/StoreLinks.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

// The conflict copy notices as a list the test reads.
class RecordingConflictNotices final : public ConflictCopyNoticesLink
{
public:
    bool isEmpty() const override { return ids.isEmpty(); }
    void keepIDs(const std::function<bool(const QUuid &)> &keep) override
    {
        ids.removeIf([&keep](const QUuid &id) { return !keep(id); });
    }
    void add(const QUuid &id) override { ids.append(id); }
    QList<QUuid> ids;
};
