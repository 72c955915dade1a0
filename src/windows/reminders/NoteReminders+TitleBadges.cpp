/*
 * Carries out the commands of a note's title badges: silencing or resuming its reminders, opening
 * the reminder panel, unpinning, and changing its lock. One switch sends each command to the
 * method or room that handles it. Reminder changes are written to the store first, and the inline
 * markers and object badges are refreshed from the result.
 */
#include "windows/reminders/NoteReminders.h"

#include "model/note/record/NoteRecord.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderChanges.h"
#include "model/values/Logging.h"
#include "platform/security/OwnerReasons.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/chrome/TitleStatusBadges.h"
#include "windows/locking/NoteLocks.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellFeatures.h"
#include "windows/reminderpanel/ReminderPanels.h"
#include "windows/services/PanelContentMakers.h"
#include "windows/services/TitleBadgeServices.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtWidgets/QWidget>
#include <algorithm>

// Badge services, when present, take the request and their answer is final. Otherwise false means
// that no maker for the panel is installed. True on that path says the request was passed on, not
// that a panel is open, since asking while one shows closes it.
bool NoteReminders::requestReminderPanel(const QUuid &noteID)
{
    if (m_shell.features.titleBadgeServices)
        return m_shell.features.titleBadgeServices->showReminderPanel(noteID);
    if (!m_shell.features.panelContent || !m_shell.features.panelContent->reminderPanel)
        return false;
    m_windows.room<ReminderPanels>().showReminderPanel(noteID);
    return true;
}

// The filter runs once in the check and again inside the update, so it must answer the same way
// both times.
void NoteReminders::setRemindersEnabled(const QUuid &noteID, bool enabled,
                                        const std::function<bool(const NoteReminder &)> &filter)
{
    const auto note = m_store.noteByID(noteID);
    if (!note)
        return;
    // If every reminder the filter accepts is already in the wanted state, the store is not
    // written at all.
    const bool changes = std::any_of(note->reminders.cbegin(), note->reminders.cend(),
                                     [&](const NoteReminder &reminder) {
                                         return reminder.isEnabled != enabled && filter(reminder);
                                     });
    if (!changes)
        return;
    // Read once, so that all the reminders resume against the same moment.
    const Date now = m_scheduler.clock().now();
    m_store.updateNote(noteID, true, [&](NoteRecord &record) {
        for (NoteReminder &reminder : record.reminders) {
            if (!filter(reminder))
                continue;
            if (enabled)
                reminder = ReminderChanges::resumed(reminder, now, ReminderCalendar::current());
            else
                reminder.isEnabled = false;
        }
    });
    // A resumed reminder that moved on shows its new time in its marker.
    const QList<NoteReminder> after = m_store.noteByID(noteID).value_or(NoteRecord{}).reminders;
    for (const NoteReminder &before : note->reminders) {
        const auto current = std::ranges::find(after, before.id, &NoteReminder::id);
        // If resuming moves a daily reminder from Monday 9:00 to Wednesday 9:00, the times differ
        // and its marker is rewritten. Silencing leaves the time alone, so it rewrites no marker.
        if (before.inlineSourceText && current != after.cend() &&
            current->nextFireDate != before.nextFireDate)
            refreshInlineReminderMarker(noteID, before, false);
    }
    refreshFloatingObjectReminderBadges(noteID);
}

// Pinning brings the window forward only if the store reports a change, animation is asked for and
// the window is already visible; a hidden one is not opened.
void NoteReminders::setPinned(const QUuid &noteID, bool pinned, bool animate)
{
    // The stored record decides, not the copy a badge or menu was drawn from.
    if (m_store.setPinned({noteID}, pinned).isEmpty() || !pinned || !animate)
        return;
    if (NoteWindow *noteWindow = m_windows.window(noteID);
        noteWindow && asWidget(noteWindow)->isVisible())
        m_windows.showNoteWindow(*noteWindow, noteID, false, true);
}

void NoteReminders::performTitleBadgeAction(const QUuid &noteID, TitleBadgeAction action)
{
    // Stays true for all commands but the panel request, the only one here whose result is looked
    // at.
    bool done = true;
    switch (action) {
    case TitleBadgeAction::Unfavourite:
        setPinned(noteID, false, false);
        break;
    case TitleBadgeAction::SilenceReminders:
    case TitleBadgeAction::UnsilenceReminders:
        // Both commands share this call: the action itself gives the wanted state, and the filter
        // accepts every reminder of the note.
        setRemindersEnabled(noteID, action == TitleBadgeAction::UnsilenceReminders,
                            [](const NoteReminder &) { return true; });
        break;
    case TitleBadgeAction::OpenReminderPanel:
        done = requestReminderPanel(noteID);
        break;
    case TitleBadgeAction::Unlock:
        m_windows.room<NoteLocks>().unlockNote(noteID, OwnerReasons::unlockNote.text());
        break;
    case TitleBadgeAction::Relock:
        m_windows.room<NoteLocks>().relockNote(noteID);
        break;
    case TitleBadgeAction::RemoveLock:
        m_windows.room<NoteLocks>().removeLockFromNote(noteID);
        break;
    }
    if (!done)
        qCInfo(lcWindows) << "title badge command unavailable:" << int(action);
}
