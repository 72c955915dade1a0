/*
 * Moves a note's reminders on after a firing or a change of time zone, and condenses the pending
 * entries into one hash. advanceAfterFire edits the note in place, while realignedDates leaves it
 * alone and hands back pairs of identifier and new date. Both get repeat dates from
 * ReminderOccurrences::next and take one only when it is strictly later than now.
 */
#include "model/reminders/ReminderFiring.h"

#include "model/note/record/NoteRecord.h"
#include "model/reminders/PendingReminderEntry.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderOccurrences.h"
#include "model/values/Logging.h"

#include <QtCore/QHashFunctions>
#include <cmath>

namespace ReminderFiring {

void advanceAfterFire(NoteRecord &note, const QUuid &reminderID, Date fireTime, Date now,
                      const ReminderCalendar &calendar)
{
    // An identifier the note does not hold leaves the note untouched.
    const auto found = std::ranges::find_if(
        note.reminders, [&](const NoteReminder &reminder) { return reminder.id == reminderID; });
    if (found == note.reminders.end())
        return;
    found->lastFiredAt = fireTime;
    if (!found->recurrence) {
        // Erasing invalidates the iterator, so found must not be used after this.
        note.reminders.erase(found);
        return;
    }
    // Counts from the stored date, not from fireTime, so a late delivery does not shift the grid:
    // due at 10:00 every 15 minutes and delivered at 10:02, it moves to 10:15, not 10:17.
    const Date next = ReminderOccurrences::next(*found->recurrence, found->nextFireDate, now,
                                                calendar, found->recurrenceTimeOfDay);
    if (next > now) {
        found->nextFireDate = next;
        return;
    }
    qCCritical(lcReminders).noquote()
        << QStringLiteral("Reminder %1 advanced to a date that is not in the future; removing it "
                          "to prevent a loop")
               .arg(reminderID.toString(QUuid::WithoutBraces).toUpper());
    note.reminders.erase(found);
}

QList<std::pair<QUuid, Date>> realignedDates(const NoteRecord &note, Date now,
                                             const ReminderCalendar &calendar)
{
    QList<std::pair<QUuid, Date>> changes;
    for (const NoteReminder &reminder : note.reminders) {
        const auto &time = reminder.recurrenceTimeOfDay;
        if (!reminder.isEnabled || !reminder.recurrence || !time || !time->hour || !time->minute)
            continue;
        std::optional<Date> candidate;
        switch (reminder.recurrence->kind) {
        case NoteReminderRecurrence::Kind::minutes:
        case NoteReminderRecurrence::Kind::hours:
            break;
        case NoteReminderRecurrence::Kind::days: {
            // The stored instant supplies only the day, read in the given calendar; the hour and
            // minute come from the recurrence. A daily 9:00 set at UTC+1 is 8:00 UTC; at UTC-5
            // that instant reads 3:00, so the base becomes 9:00 there, 14:00 UTC.
            const ReminderCalendar::Fields day = calendar.fields(reminder.nextFireDate);
            const std::optional<Date> base = calendar.date(day.year, day.month, day.day,
                                                           int(*time->hour), int(*time->minute));
            if (!base)
                break;
            if (*base > now) {
                candidate = base;
                break;
            }
            const Date next =
                ReminderOccurrences::next(*reminder.recurrence, *base, now, calendar, time);
            if (next > now)
                candidate = next;
            break;
        }
        case NoteReminderRecurrence::Kind::weekdays: {
            // Chosen weekdays have no count of days to keep up, so the search starts at now
            // instead of the old date.
            const Date next =
                ReminderOccurrences::next(*reminder.recurrence, now, now, calendar, time);
            if (next > now)
                candidate = next;
            break;
        }
        }
        if (candidate && std::abs(candidate->secondsSince(reminder.nextFireDate)) > 1)
            changes.append({reminder.id, *candidate});
    }
    return changes;
}

size_t pendingSnapshotHash(const QList<PendingReminderEntry> &entries)
{
    QtPrivate::QHashCombine combine;
    size_t seed = 0;
    const auto feed = [&](const auto &member) { seed = combine(seed, member); };
    // Whether a value is present is hashed before the value, so an absent member differs from a
    // present default one.
    const auto feedOptional = [&](const auto &member) {
        feed(member.has_value());
        if (member)
            feed(*member);
    };
    // Each member is mixed into the running seed, so the order of the entries counts too.
    for (const PendingReminderEntry &entry : entries) {
        const NoteReminder &reminder = entry.reminder;
        feed(reminder.id);
        feed(reminder.nextFireDate.secondsSinceReference());
        feedOptional(reminder.recurrence);
        feed(reminder.isEnabled);
        feed(Enums::rawValue(reminder.sound));
        feedOptional(reminder.recurrenceTimeOfDay);
        feedOptional(reminder.anchor);
        feedOptional(reminder.anchorTextPreview);
        feed(entry.noteID);
        feed(entry.isLocked);
        feed(entry.noteTitle);
    }
    return seed;
}

} // namespace ReminderFiring
