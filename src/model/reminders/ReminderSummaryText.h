#pragma once

#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QString>

class ReminderDateTexts;
struct NoteReminder;

// What a note's reminders come to in one line, for badges and card tool tips: the earliest
// enabled reminder's target, day and time, and how many more are enabled,
// "Full note · Tomorrow 9:00 AM (+2 more)"; "Reminders silenced" when none is enabled.
QString reminderSummaryText(const QList<NoteReminder> &reminders, Date now,
                            const ReminderDateTexts &texts);

// The tool tip of a note's reminders badge and of an object's reminders: when the next enabled
// reminder fires, "Next: Tomorrow 9:00 AM. Right-click to silence", or that all are silenced.
QString nextReminderTooltip(const QList<NoteReminder> &reminders, Date now,
                            const ReminderDateTexts &texts);

// The enabled reminder that fires first (the first of equal dates) and how many are enabled;
// none is enabled: no reminder and a count of 0.
struct EarliestEnabledReminder
{
    const NoteReminder *reminder = nullptr;
    qsizetype enabledCount = 0;
};
EarliestEnabledReminder earliestEnabledReminder(const QList<NoteReminder> &reminders);

// "Today", "Tomorrow" or the weekday, month and day of `date`, seen from `now`.
QString reminderDayText(Date now, Date date, const ReminderDateTexts &texts);

// "Full note" for a reminder without anchor, else the anchor kind's label.
QString reminderTargetLabel(const NoteReminder &reminder);
