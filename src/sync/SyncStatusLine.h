#pragma once

#include "model/values/Date.h"

#include <QtCore/QString>
#include <optional>

struct SyncStatus;

// The line under the sync switch: what sync is doing, the first matching case winning (off,
// syncing, no account, an error, the first sync still running, the last sync, on at rest).
// While an enable is being prepared the switch shows on but sync is still off, so the line
// stays the off text.
QString syncStatusLine(bool syncEnabled, const SyncStatus &status, bool convergencePending,
                       std::optional<Date> lastSyncedAt, Date now);

// `then` said relative to `now` in whole wide units: "now", "3 minutes ago", "yesterday",
// "2 weeks ago"; a time ahead of now (a clock that went back) reads "now".
QString relativeSyncTime(Date then, Date now);
