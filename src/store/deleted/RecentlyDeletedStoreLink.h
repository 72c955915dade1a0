#pragma once

#include "store/StoreLinks.h"

#include <QtCore/QPointer>

class RecentlyDeletedStore;

// How the notes store reaches Recently Deleted. It reads the attachment references from the
// packages on disk while it starts, before Recently Deleted itself exists; the reset reaches
// the Recently Deleted store once it is attached.
class RecentlyDeletedStoreLink final : public RecentlyDeletedLink
{
public:
    void attach(RecentlyDeletedStore *store) { m_store = store; }

    AttachmentReport attachmentReferenceReport(const QString &dataFolder) const override;
    void removeAllEntries() override;

private:
    QPointer<RecentlyDeletedStore> m_store;
};
