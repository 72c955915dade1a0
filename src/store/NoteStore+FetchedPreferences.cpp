#include "store/NoteStore.h"

#include <QtCore/QScopedValueRollback>

void NoteStore::applyFetchedPreferences(const AppPreferences &remote)
{
    if (remote.preferencesModifiedAt <= m_preferences.preferencesModifiedAt)
        return;
    const QScopedValueRollback suppressPush(m_suppressSyncPush, true);
    setPreferences(m_preferences.adoptingSyncedFields(remote));
    // What came from the cloud is not sent back to it.
    m_sync.dirtyPreferences = false;
}
