#include "sync/SyncEngine.h"

#include "model/values/AssignIfChanged.h"
#include "store/NoteStore.h"

void SyncEngine::setSyncSwitch(bool on)
{
    AppPreferences preferences = m_services.store->preferences();
    if (assignIfChanged(preferences.cloudSyncEnabled, on))
        m_services.store->setPreferences(std::move(preferences));
}

void SyncEngine::turnOffWithNotice(const QString &notice)
{
    stop();
    setSyncSwitch(false);
    // Stop leaves an error in place, so the reason stays in the preferences.
    setStatus(SyncStatus::error(notice));
    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    alert.message = tr("Sync Was Turned Off");
    alert.key = alert.message; // one notice at a time
    alert.informativeText = notice;
    Q_EMIT alertRequested(alert);
}
