/*
 * Replaces, never merges, the protected attachment IDs and their opaque-reference flag, and posts
 * an alert for failed saves.
 */
#include "store/NoteStore.h"

#include "store/StoreAlerts.h"

void NoteStore::setRecentlyDeletedAttachmentProtection(QSet<QUuid> ids, bool hasOpaqueReferences)
{
    m_recentlyDeletedAttachmentIDs = std::move(ids);
    m_hasOpaqueRecentlyDeletedAttachmentReferences = hasOpaqueReferences;
}

void NoteStore::presentSaveFailureAlert(const QString &errorDescription)
{
    postAlert(StoreAlerts::saveFailure(m_paths.dataFolder, errorDescription));
}
