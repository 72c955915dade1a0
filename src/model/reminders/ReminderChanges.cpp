/*
 * Works out the new value of a reminder that is edited, brought back after removal or resumed
 * after a pause. Each of these functions returns a changed copy and leaves storing it to the
 * caller. A repetition whose time has passed is moved on through `ReminderOccurrences::next`,
 * whose answer is used only when it lies after `now`.
 */
#include "model/reminders/ReminderChanges.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderOccurrences.h"

namespace ReminderChanges {

NoteReminder rescheduled(const NoteReminder &old, Date fireDate,
                         const std::optional<NoteReminderRecurrence> &recurrence,
                         ReminderSound sound, const ReminderCalendar &calendar)
{
    const bool sameSchedule = old.nextFireDate == fireDate && old.recurrence == recurrence;
    NoteReminder changed = old;
    changed.nextFireDate = fireDate;
    changed.recurrence = recurrence;
    changed.sound = sound;
    if (sound != ReminderSound::none)
        changed.lastAudibleSound = sound;
    // A new sound alone keeps a stored 9:00; a fire date moved to 14:30 stores 14 and 30. An
    // unchanged repetition without a stored time gets one from its fire date.
    if (sameSchedule && old.recurrenceTimeOfDay) {
        changed.recurrenceTimeOfDay = old.recurrenceTimeOfDay;
    } else if (recurrence) {
        const ReminderCalendar::Fields fields = calendar.fields(fireDate);
        changed.recurrenceTimeOfDay = ReminderTimeOfDay{fields.hour, fields.minute};
    } else {
        changed.recurrenceTimeOfDay.reset();
    }
    return changed;
}

std::optional<NoteReminder> restorable(NoteReminder removed, Date now,
                                       const ReminderCalendar &calendar)
{
    if (!removed.isEnabled || removed.nextFireDate > now)
        return removed;
    if (!removed.recurrence)
        return std::nullopt;
    const Date next = ReminderOccurrences::next(*removed.recurrence, removed.nextFireDate, now,
                                                calendar, removed.recurrenceTimeOfDay);
    if (!(next > now))
        return std::nullopt;
    removed.nextFireDate = next;
    return removed;
}

NoteReminder resumed(NoteReminder paused, Date now, const ReminderCalendar &calendar)
{
    // A fire date equal to `now` counts as passed. If no later occurrence is found, the old date
    // stays and the reminder is still enabled.
    if (!paused.isEnabled && paused.recurrence && !(paused.nextFireDate > now)) {
        const Date next = ReminderOccurrences::next(*paused.recurrence, paused.nextFireDate, now,
                                                    calendar, paused.recurrenceTimeOfDay);
        if (next > now)
            paused.nextFireDate = next;
    }
    paused.isEnabled = true;
    return paused;
}

bool anchorFits(qint64 location, qint64 length, qint64 textLength)
{
    // An empty anchor never fits. In a text of 10 units, length 2 fits at 8 but not at 9.
    return location >= 0 && length >= 1 && location + length <= textLength;
}

} // namespace ReminderChanges
