/*
 * Builds the translated line of sync text purely from its arguments, the current time included, so
 * it reads no clock and keeps no state. The off switch is judged first, then the status kind. Only
 * sync at rest with a last sync time goes on to relativeSyncTime, which picks a unit by ascending
 * limits.
 */
#include "sync/SyncStatusLine.h"

#include "model/values/TranslationContext.h"
#include "sync/SyncStatus.h"

#include <cmath>

namespace {

constexpr TranslationContext syncTr("SyncStatusLine");

// Whole units, singular for one.
QString unitsAgo(int count, const char *one, const char *many)
{
    return count == 1 ? syncTr(one) : syncTr(many).arg(count);
}

} // namespace

QString relativeSyncTime(Date then, Date now)
{
    const double seconds = now.secondsSince(then);
    if (seconds < 1)
        return syncTr("now");
    constexpr double minute = 60, hour = 3600, day = 86400;
    // Rounds down, so an age is never overstated: 119 seconds gives 1 minute and 7199 seconds
    // gives 1 hour.
    const auto whole = [seconds](double unit) { return int(std::floor(seconds / unit)); };
    if (seconds < minute)
        return unitsAgo(whole(1), "1 second ago", "%1 seconds ago");
    if (seconds < hour)
        return unitsAgo(whole(minute), "1 minute ago", "%1 minutes ago");
    if (seconds < day)
        return unitsAgo(whole(hour), "1 hour ago", "%1 hours ago");
    // Judged by elapsed time, not by calendar date: 25 hours and 47 hours both read as yesterday.
    if (seconds < 2 * day)
        return syncTr("yesterday");
    if (seconds < 7 * day)
        return unitsAgo(whole(day), "1 day ago", "%1 days ago");
    if (seconds < 30 * day)
        return unitsAgo(whole(7 * day), "1 week ago", "%1 weeks ago");
    // Months count as 30 days and years as 365, so 364 days gives floor(364 / 30) = 12 months.
    if (seconds < 365 * day)
        return unitsAgo(whole(30 * day), "1 month ago", "%1 months ago");
    return unitsAgo(whole(365 * day), "1 year ago", "%1 years ago");
}

QString syncStatusLine(bool syncEnabled, const SyncStatus &status, bool convergencePending,
                       std::optional<Date> lastSyncedAt, Date now)
{
    if (!syncEnabled)
        return syncTr("Syncs to every computer signed into the same sync account. Mirvo saves a "
                      "local backup of your notes before the first sync.");
    switch (status.kind) {
    case SyncStatus::Kind::syncing:
        return syncTr("Syncing…");
    case SyncStatus::Kind::noAccount:
        return syncTr("Add a sync account to sync.");
    case SyncStatus::Kind::error:
        return syncTr("Sync paused: %1").arg(status.message);
    case SyncStatus::Kind::idle:
        break;
    }
    if (convergencePending)
        return syncTr("Finishing the first complete sync…");
    if (lastSyncedAt)
        return syncTr("Last synced %1.").arg(relativeSyncTime(*lastSyncedAt, now));
    return syncTr("On. Syncing in the background.");
}
