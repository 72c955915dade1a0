#pragma once

#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <utility>

class ReminderCalendar;
struct NoteRecord;
struct PendingReminderEntry;

// What a firing and a move of the clock do to a note's reminders.
namespace ReminderFiring {

// After the reminder went off at `fireTime`: it records the firing, and a one-off reminder
// goes while a repeating one moves to its first occurrence after now, counted on its own grid
// from its last date, so missed occurrences fire once together. A repetition that gives no
// later date removes the reminder rather than fire it again and again.
void advanceAfterFire(NoteRecord &note, const QUuid &reminderID, Date fireTime, Date now,
                      const ReminderCalendar &calendar);

// In a new time zone, daily and weekday reminders keep their wall-clock time: the new dates of
// those that moved by more than a second. One-off reminders and fixed intervals keep their
// instant.
QList<std::pair<QUuid, Date>> realignedDates(const NoteRecord &note, Date now,
                                             const ReminderCalendar &calendar);

// Agrees whenever what the desktop would be told agrees: the last firing, the inline phrase and
// the sound to go back to play no part.
size_t pendingSnapshotHash(const QList<PendingReminderEntry> &entries);

} // namespace ReminderFiring
