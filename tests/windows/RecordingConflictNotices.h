/*
 * Keeps the notice ids in a plain list, in the order they were added and with repeats kept, and
 * never has a show request to give.
 */
#pragma once

#include "store/StoreLinks.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

// The conflict copy notices as a list the test reads.
class RecordingConflictNotices final : public ConflictCopyNoticesLink
{
public:
    bool isEmpty() const override { return recorded.isEmpty(); }
    QList<QUuid> ids() const override { return recorded; }
    void keepIDs(const std::function<bool(const QUuid &)> &keep) override
    {
        // removeIf drops what its predicate accepts, so the answer of keep is inverted.
        recorded.removeIf([&keep](const QUuid &id) { return !keep(id); });
    }
    void add(const QUuid &id) override { recorded.append(id); }
    void removeAll() override { recorded.clear(); }
    std::optional<ShowRequest> showRequest() const override { return std::nullopt; }
    void consumeShowRequest(const QUuid &) override {}
    QList<QUuid> recorded;
};
