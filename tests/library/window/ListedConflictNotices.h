/*
 * Keeps the identifiers of conflict copies and at most one request to show them, and tells
 * observers when either really changes. Calls that change nothing stay silent, so a test can count
 * notifications. A show request lasts until it is consumed with its own ticket or replaced by a
 * newer one.
 */
#pragma once

#include "store/StoreLinks.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

// Conflict copy notices kept in memory, as sync will keep them: observers hear of each change,
// `saveCount` counts the saves, `requestShow` is a click on sync's notification.
class ListedConflictNotices final : public ConflictCopyNoticesLink
{
public:
    bool isEmpty() const override { return m_ids.isEmpty(); }
    QList<QUuid> ids() const override { return m_ids; }
    void keepIDs(const std::function<bool(const QUuid &)> &keep) override
    {
        // Observers hear once however many identifiers go, and not at all when none does.
        if (m_ids.removeIf([&keep](const QUuid &id) { return !keep(id); }) > 0)
            notifyObservers();
    }
    void add(const QUuid &id) override
    {
        // An identifier already listed keeps its place and causes no notice.
        if (m_ids.contains(id))
            return;
        m_ids.append(id);
        notifyObservers();
    }
    void removeAll() override
    {
        if (m_ids.isEmpty())
            return;
        m_ids.clear();
        ++saveCount;
        notifyObservers();
    }
    std::optional<ShowRequest> showRequest() const override { return m_request; }
    void consumeShowRequest(const QUuid &ticket) override
    {
        // A ticket from an earlier request is ignored, so a late consumer cannot drop a newer
        // request.
        if (!m_request || m_request->ticket != ticket)
            return;
        m_request.reset();
        notifyObservers();
    }

    QUuid requestShow(const QList<QUuid> &ids)
    {
        // A fresh ticket tells two requests for the same notes apart.
        m_request = ShowRequest{ids, QUuid::createUuid()};
        notifyObservers();
        return m_request->ticket;
    }

    int saveCount = 0;

private:
    QList<QUuid> m_ids;
    std::optional<ShowRequest> m_request;
};
