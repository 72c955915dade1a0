/*
 * Scans the data folder through a static call, so no attached store is needed; the guarded pointer
 * turns null once the store is destroyed.
 */
#include "store/deleted/RecentlyDeletedStoreLink.h"

#include "store/deleted/RecentlyDeletedStore.h"

RecentlyDeletedLink::AttachmentReport
RecentlyDeletedStoreLink::attachmentReferenceReport(const QString &dataFolder) const
{
    const RecentlyDeletedStore::AttachmentScan scan =
        RecentlyDeletedStore::scanAttachmentReferences(dataFolder);
    return {scan.assetIDs, scan.hasOpaqueReferences};
}

void RecentlyDeletedStoreLink::removeAllEntries()
{
    if (m_store)
        m_store->removeAll();
}
