#pragma once

#include <functional>

class CloudSyncEnabling;
class CrashReportSource;
class LinkOpener;
class PhoneMessenger;
class QString;
class SoftwareUpdates;

// What the application shell lends the manager of what reaches beyond the program: cloud sync,
// the crash reporter, software updates, links and the user's phone. Each left empty is
// unavailable or does nothing.
struct ShellConnections
{
    // Turning cloud sync on; a fresh sync after a change the user made; writing the sync
    // engine's note baselines now, false when that failed (without a sync engine there is
    // nothing to write).
    CloudSyncEnabling *cloudSync = nullptr;
    std::function<void()> scheduleUserBoundarySync;
    std::function<bool()> flushSyncBaselines;
    // What the crash reporter knows, and the events it keeps for the next report.
    CrashReportSource *crashReports = nullptr;
    std::function<void(const QString &event)> recordBreadcrumb;
    // The About tab's updates and acknowledgements.
    SoftwareUpdates *softwareUpdates = nullptr;
    std::function<void()> showAcknowledgements;
    // Opens the links clicked in note text; without it they stay closed.
    LinkOpener *linkOpener = nullptr;
    // Sends a note's text from the user's phone; without one, sending is not available.
    PhoneMessenger *phoneMessenger = nullptr;
};
