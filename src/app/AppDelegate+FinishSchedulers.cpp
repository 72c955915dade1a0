#include "app/AppDelegate.h"

#include "app/AlertPresenter.h"
#include "app/instance/ApplicationActivation.h"
#include "capture/reminders/ReminderNotificationCenter.h"
#include "capture/reminders/ReminderScheduler.h"
#include "model/note/record/NoteRecord.h"
#include "objects/cards/SoundPlayer.h"
#include "objects/cards/clicker/ClickerFeedback.h"
#include "objects/cards/countdown/CountdownFinishScheduler.h"
#include "objects/cards/focustimer/FocusTimerFinishScheduler.h"
#include "objects/hosting/FloatingObjectVisibility.h"
#include "platform/desktop/FreedesktopNotifications.h"
#include "platform/desktop/LocalNotificationCenter.h"
#include "platform/time/ClockChangeMonitor.h"
#include "platform/time/LogindSleepMonitor.h"
#include "platform/time/Scheduler.h"
#include "stacks/AppStacks.h"
#include "store/NoteStore.h"
#include "store/cloud/ConflictCopyNotices.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/locking/NoteLocks.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/surfacing/ReminderSurfacing.h"
#include "windows/titlecontrols/TitleRailHub.h"

#include <algorithm>

void AppDelegate::startFinishSchedulers()
{
    m_notifications = std::make_unique<FreedesktopNotifications>();
    NoteWindowManager *windows = m_windowManager.get();
    m_localNotifications =
        std::make_unique<LocalNotificationCenter>(*m_notifications, Scheduler::main());
    m_reminderNotifications =
        std::make_unique<ReminderNotificationCenter>(*m_localNotifications, Scheduler::main());
    // A finished countdown's notice shows over Mirvo too when its note is sealed.
    m_reminderNotifications->isSealedNote = [windows, store = m_store.get()](const QUuid &noteID) {
        const std::optional<NoteRecord> note = store->noteByID(noteID);
        return note && note->isLocked &&
               !windows->room<ObservedNoteState>().unlockedNoteIDs.contains(noteID);
    };
    CountdownFinishScheduler::Hooks hooks;
    // Surfacing fades a closed note in without taking the keyboard; the notice's action
    // brings it to the front to be worked in.
    hooks.showNote = [windows](const QUuid &noteID) {
        windows->openNoteWindow(noteID, false, false, true);
    };
    hooks.isUnlocked = [windows](const QUuid &noteID) {
        return windows->room<ObservedNoteState>().unlockedNoteIDs.contains(noteID);
    };
    m_countdowns = std::make_unique<CountdownFinishScheduler>(*m_store, Scheduler::main(),
                                                              *m_reminderNotifications,
                                                              SoundPlayer::shared(), std::move(hooks));
    m_focusTimerFinishes = std::make_unique<FocusTimerFinishScheduler>(*m_store, Scheduler::main(),
                                                                       SoundPlayer::shared());
    // Every clicker's sound and haptics follow the preferences.
    ClickerFeedback::followStore(m_store.get());
    m_sleepMonitor = std::make_unique<LogindSleepMonitor>();
    windows->room<FanBubbleHost>().setFanBubbleWakeMonitor(m_sleepMonitor.get());
    m_clockChanges = std::make_unique<ClockChangeMonitor>(Scheduler::main());
    // Cards on screen hear of the same clock, zone and wake events as the finish schedulers.
    FloatingObjectVisibility::setTimeSources(m_clockChanges.get(), m_sleepMonitor.get());
    // Screens may have changed while the machine slept: the title rails lay themselves out again.
    QObject::connect(m_sleepMonitor.get(), &SystemSleepMonitor::didWake, &windows->titleRailHub(),
                     &TitleRailHub::scheduleGeometryRefreshForAll);
    // A note left open through a long sleep is relocked as soon as the machine is back.
    QObject::connect(m_sleepMonitor.get(), &SystemSleepMonitor::didWake,
                     &windows->room<NoteLocks>(), &NoteLocks::relockIdleNotes);
    // Reminder highlights stop for sleep and come back with their notes after waking.
    windows->room<ReminderSurfacing>().followSleepForReminderPulses(m_sleepMonitor.get());
    startReminders();
    m_countdowns->start(m_sleepMonitor.get(), m_clockChanges.get());
    m_focusTimerFinishes->start(&windows->services(), m_sleepMonitor.get(), m_clockChanges.get());
    // The Spring hidden for a time comes back on the hour it was hidden until, sleep or not.
    AppStacks::followSpringSnoozeTimeSources(windows->stack(), m_sleepMonitor.get(),
                                             m_clockChanges.get());
}

void AppDelegate::startReminders()
{
    NoteWindowManager *windows = m_windowManager.get();
    m_reminderNotifications->setDeniedAlertPresenter([alerts = QPointer(m_alerts)] {
        if (!alerts)
            return;
        AlertRequest request;
        request.style = AlertRequest::Style::Informational;
        request.message = tr("Notifications are off for Mirvo");
        request.informativeText =
            tr("Reminders will still pulse in the app while Mirvo is open, but they won't alert "
               "you when Mirvo isn't running. Mirvo found no notification service on this "
               "desktop.");
        request.key = QStringLiteral("reminders.notificationsOff");
        alerts->present(request);
    });
    m_reminders = std::make_unique<ReminderScheduler>(
        *m_store, Scheduler::main(), *m_reminderNotifications,
        [](ReminderSound sound) { SoundPlayer::shared().play(sound); });
    // Opening a reminder's or a countdown's notification surfaces its note, with the reminder
    // when it is still there, and brings it to the front to be worked in.
    QObject::connect(m_reminderNotifications.get(), &ReminderNotificationCenter::reminderOpened,
                     windows, [windows, store = m_store.get()](const QUuid &noteID,
                                                               const QUuid &reminderID) {
                         const QList<NoteReminder> reminders =
                             store->noteByID(noteID).value_or(NoteRecord{}).reminders;
                         const auto found = std::ranges::find(reminders, reminderID, &NoteReminder::id);
                         if (found != reminders.cend())
                             windows->room<ReminderSurfacing>().surfaceReminder(noteID, *found);
                         else
                             windows->surfaceNoteForReminder(noteID);
                         windows->openNoteWindow(noteID, true, false, false);
                     });
    // A click on a conflict notice opens the copy, or the library narrowed to the copies.
    QObject::connect(m_reminderNotifications.get(),
                     &ReminderNotificationCenter::conflictCopyNoticeOpened, windows,
                     [windows, notices = m_conflictCopyNotices.get(),
                      store = m_store.get()](const QList<QUuid> &ids) {
                         activateApplication();
                         const auto action = notices->openFromNotification(
                             ids, [store](const QUuid &id) { return store->noteExists(id); });
                         if (action.kind == ConflictCopyNoticesLink::ShowAction::Kind::openNote)
                             windows->openNoteRestoringStack(action.noteIDs.first(), true, true);
                         else
                             windows->openLibrary();
                     });
    // The clock moved under the desktop's requests too.
    const auto rearm = [local = m_localNotifications.get()] { local->rearm(); };
    QObject::connect(m_sleepMonitor.get(), &SystemSleepMonitor::didWake,
                     m_localNotifications.get(), rearm);
    QObject::connect(m_clockChanges.get(), &ClockChangeMonitor::systemClockChanged,
                     m_localNotifications.get(), rearm);
    QObject::connect(m_clockChanges.get(), &ClockChangeMonitor::timeZoneChanged,
                     m_localNotifications.get(), rearm);
    m_reminders->start(&windows->room<NoteReminders>(), m_sleepMonitor.get(), m_clockChanges.get());
}

void AppDelegate::resyncRemindersAfterAuthorization()
{
    if (!m_reminderNotifications)
        return;
    m_reminderNotifications->ensureAuthorization(
        [self = QPointer(this)](bool authorized) {
            if (!self || !self->m_reminders)
                return;
            if (authorized) {
                self->m_reminders->forceRepublish();
                self->m_reminders->reschedule();
            } else {
                self->m_reminderNotifications->warnIfNotificationsDenied();
            }
        });
}
