#include "windows/manager/NoteWindowManager.h"

#include "sync/CloudSyncEnabling.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/manager/rooms/shell/ShellFamilies.h"
#include "windows/manager/rooms/shell/ShellFeatures.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/services/CrashReportSource.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/PanelContentMakers.h"

namespace {

// A service the shell lent, or the stand-in that answers "unavailable".
template<class StandIn, class Service> Service &lentOrStandIn(Service *lent)
{
    // Built on first use, one for each pair of types, and kept until the program ends, so the
    // returned reference stays valid.
    static StandIn standIn;
    return lent ? *lent : standIn;
}

} // namespace

OnboardingTour &NoteWindowManager::onboardingTour() const
{
    return lentOrStandIn<OnboardingTour>(shellFamilies().launch.onboardingTour);
}

bool NoteWindowManager::isCloudSyncAvailable() const
{
    return shellFamilies().connections.cloudSync &&
           shellFamilies().connections.cloudSync->isAvailable();
}

CrashReportSource *NoteWindowManager::crashReports() const
{
    return shellFamilies().connections.crashReports;
}

bool NoteWindowManager::offersReminderPanel() const
{
    return shellFamilies().features.titleBadgeServices != nullptr ||
           (shellFamilies().features.panelContent &&
            shellFamilies().features.panelContent->reminderPanel);
}
