#pragma once

#include "windows/manager/rooms/shell/ShellFamilies.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <functional>

namespace CloudSyncEnableResult {
struct Value;
}

class NoteStore;
class NoteWindowRegistry;
class Scheduler;
class UserDefaults;
struct NoteWindowRoomContext;

// What the launch asks the user: the welcome picker or the tour, then the cloud sync offer, the
// crash prompt and the external quit notice, each at its delay and then once the screen is
// clear, so they come one after the other. The cloud consent gate runs at once and may turn
// sync off: scheduleLaunchPrompts comes before sync is started. Main thread only.
class LaunchPrompts : public QObject
{
    Q_OBJECT

public:
    explicit LaunchPrompts(const NoteWindowRoomContext &context);

    static constexpr double firstRunFlowDelaySeconds = 0.6;
    static constexpr double cloudOfferDelaySeconds = 1.0;
    static constexpr double crashPromptDelaySeconds = 2.0;
    static constexpr double externalQuitNoticeDelaySeconds = 2.5;
    static constexpr auto cloudConsentGateVersionKey = "mirvo.syncConsentGateVersion";
    void scheduleLaunchPrompts();
    void applyCloudConsentGate();
    void presentSyncOffer();
    void presentCrashReportPrompt();
    // What turning sync on from the offer ended in.
    void presentSyncEnableOutcome(const CloudSyncEnableResult::Value &result);

private:
    // Due prompts wait in one queue, so they come in the order they fell due.
    void deliverLaunchPrompt(double delaySeconds, std::function<void()> prompt);
    void runNextLaunchPrompt();
    void enableCloudSyncFromOffer();

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    UserDefaults &m_defaults;
    const ShellFamilies m_shell;
    QList<std::function<void()>> m_dueLaunchPrompts;
};
