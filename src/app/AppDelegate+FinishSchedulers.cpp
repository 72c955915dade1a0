#include "app/AppDelegate.h"

#include "objects/cards/SoundPlayer.h"
#include "objects/cards/clicker/ClickerFeedback.h"
#include "objects/cards/countdown/CountdownFinishScheduler.h"
#include "objects/cards/focustimer/FocusTimerFinishScheduler.h"
#include "objects/hosting/FloatingObjectVisibility.h"
#include "platform/desktop/FreedesktopNotifications.h"
#include "platform/time/ClockChangeMonitor.h"
#include "platform/time/LogindSleepMonitor.h"
#include "platform/time/Scheduler.h"
#include "stacks/StackController.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/titlecontrols/TitleRailHub.h"

void AppDelegate::startFinishSchedulers()
{
    m_notifications = std::make_unique<FreedesktopNotifications>();
    NoteWindowManager *windows = m_windowManager.get();
    CountdownFinishScheduler::Hooks hooks;
    hooks.showNote = [windows](const QUuid &noteID, bool activate) {
        // Surfacing fades a closed note in without taking the keyboard; the banner's action
        // brings it to the front to be worked in.
        windows->openNoteWindow(noteID, activate, false, !activate);
    };
    hooks.isUnlocked = [windows](const QUuid &noteID) {
        return windows->unlockedNoteIDs.contains(noteID);
    };
    m_countdowns = std::make_unique<CountdownFinishScheduler>(
        *m_store, Scheduler::main(), *m_notifications, SoundPlayer::shared(), std::move(hooks));
    m_focusTimerFinishes = std::make_unique<FocusTimerFinishScheduler>(*m_store, Scheduler::main(),
                                                                       SoundPlayer::shared());
    // Every clicker's sound and haptics follow the preferences.
    ClickerFeedback::followStore(m_store.get());
    m_sleepMonitor = std::make_unique<LogindSleepMonitor>();
    windows->setFanBubbleWakeMonitor(m_sleepMonitor.get());
    m_clockChanges = std::make_unique<ClockChangeMonitor>(Scheduler::main());
    // Cards on screen hear of the same clock, zone and wake events as the finish schedulers.
    FloatingObjectVisibility::setTimeSources(m_clockChanges.get(), m_sleepMonitor.get());
    // Screens may have changed while the machine slept: the title rails lay themselves out again.
    QObject::connect(m_sleepMonitor.get(), &SystemSleepMonitor::didWake, &windows->titleRailHub(),
                     &TitleRailHub::scheduleGeometryRefreshForAll);
    // A note left open through a long sleep is relocked as soon as the machine is back.
    QObject::connect(m_sleepMonitor.get(), &SystemSleepMonitor::didWake, windows,
                     &NoteWindowManager::relockIdleNotes);
    m_countdowns->start(m_sleepMonitor.get(), m_clockChanges.get());
    m_focusTimerFinishes->start(windows, m_sleepMonitor.get(), m_clockChanges.get());
    // The Spring hidden for a time comes back on the hour it was hidden until, sleep or not.
    if (auto *stacks = dynamic_cast<StackController *>(&windows->stack()))
        stacks->followSpringSnoozeTimeSources(m_sleepMonitor.get(), m_clockChanges.get());
}
