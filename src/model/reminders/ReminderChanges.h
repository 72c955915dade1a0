#pragma once

#include "model/note/NoteReminder.h"

#include <optional>

class ReminderCalendar;

// The rules of changing a note's reminders that hold whether or not its window is open.
namespace ReminderChanges {

// The reminder with a new schedule and sound: what it points at, whether it is paused and when
// it last fired stay; the sound to go back to follows an audible sound; a repetition keeps its
// time of day while the schedule is the same, else takes the fire date's.
NoteReminder rescheduled(const NoteReminder &old, Date fireDate,
                         const std::optional<NoteReminderRecurrence> &recurrence,
                         ReminderSound sound, const ReminderCalendar &calendar);

// A removed reminder as undoing its removal brings it back: a passed repeating one at its next
// occurrence, a passed one-off not at all. A paused one comes back as it was.
std::optional<NoteReminder> restorable(NoteReminder removed, Date now,
                                       const ReminderCalendar &calendar);

// A paused reminder resumed: a repeating one whose time passed moves to its next occurrence,
// a passed one-off keeps its date.
NoteReminder resumed(NoteReminder paused, Date now, const ReminderCalendar &calendar);

// Whether a text anchor of `length` at `location` lies within a text of `textLength` units.
bool anchorFits(qint64 location, qint64 length, qint64 textLength);

} // namespace ReminderChanges
