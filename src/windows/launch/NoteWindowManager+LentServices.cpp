#include "windows/manager/NoteWindowManager.h"

#include "sync/CloudSyncEnabling.h"
#include "windows/manager/rooms/NoteWindowShell.h"
#include "windows/services/CrashReportSource.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/PanelContentMakers.h"

namespace {

// A service the shell lent, or the stand-in that answers "unavailable".
template<class StandIn, class Service> Service &lentOrStandIn(Service *lent)
{
    static StandIn standIn;
    return lent ? *lent : standIn;
}

} // namespace

OnboardingTour &NoteWindowManager::onboardingTour() const
{
    return lentOrStandIn<OnboardingTour>(m_shell->onboardingTour);
}

bool NoteWindowManager::isCloudSyncAvailable() const
{
    return m_shell->cloudSync && m_shell->cloudSync->isAvailable();
}

CrashReportSource *NoteWindowManager::crashReports() const
{
    return m_shell->crashReports;
}

bool NoteWindowManager::offersReminderPanel() const
{
    return m_shell->titleBadgeServices != nullptr ||
           (m_shell->panelContent && m_shell->panelContent->reminderPanel);
}
