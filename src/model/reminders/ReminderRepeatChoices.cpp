/*
 * Applies a choice from the repeat menu to a reminder draft. Choices bound to weekdays become a
 * today draft with a set of repeat days, and those bound to a number of days become a repeating
 * relative draft. Both ways first resolve the current fire date, so the time already set survives
 * the change of mode. "Never" only switches the repeats off.
 */
#include "model/reminders/ReminderRepeatChoices.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderDraft.h"

#include <QtCore/QSet>

namespace ReminderRepeatChoices {

namespace {

ReminderDraft repeatingOn(const ReminderDraft &draft, const QSet<int> &days, Date now,
                          const ReminderCalendar &calendar)
{
    // Resolved from the untouched draft, because the mode and time assigned below would change the
    // answer.
    const Date fires = draft.resolvedSchedule(now, calendar).fireDate;
    ReminderDraft changed = draft;
    changed.mode = ReminderDraft::Mode::today;
    changed.todayTime = fires;
    changed.todayRepeatEnabled = true;
    changed.todayRepeatDays = days;
    // The first firing has to fall on a repeat day: a Saturday fire date combined with Monday to
    // Friday is moved to one of those days. An empty set has no such day and is left alone.
    if (!days.isEmpty() && !days.contains(calendar.weekday(fires)))
        changed.todayTime = ReminderDraft::nextWeekdayOccurrence(fires, days, now, calendar);
    return changed;
}

ReminderDraft repeatingEvery(const ReminderDraft &draft, qint64 days, Date now,
                             const ReminderCalendar &calendar)
{
    ReminderDraft changed = draft;
    // At the time of day it fires at now: the one the user set.
    changed.relativeDaysTime = draft.resolvedSchedule(now, calendar).fireDate;
    changed.mode = ReminderDraft::Mode::relative;
    changed.relativeUnit = ReminderDraft::TimeUnit::days;
    changed.relativeCount = days;
    changed.relativeRepeatEnabled = true;
    return changed;
}

} // namespace

const char *title(Choice choice)
{
    switch (choice) {
    case Choice::never:
        return "Never";
    case Choice::daily:
        return "Daily";
    case Choice::weekdays:
        return "Weekdays";
    case Choice::weekly:
        return "Weekly";
    case Choice::everyTwoDays:
        return "Every 2 Days";
    case Choice::everyTwoWeeks:
        break;
    }
    return "Every 2 Weeks";
}

ReminderDraft applied(const ReminderDraft &draft, Choice choice, Date now,
                      const ReminderCalendar &calendar)
{
    // Weekdays are numbered 1 to 7, the range `ReminderOccurrences` accepts. Daily is stored as
    // all seven of them, not as an interval of one day.
    const QSet<int> week{1, 2, 3, 4, 5, 6, 7};
    switch (choice) {
    case Choice::never: {
        ReminderDraft changed = draft;
        // Both flags are cleared, whatever the mode, so that a repeat left over from the other
        // mode cannot come back when the mode changes.
        changed.relativeRepeatEnabled = false;
        changed.todayRepeatEnabled = false;
        changed.todayRepeatDays.clear();
        return changed;
    }
    case Choice::daily:
        return repeatingOn(draft, week, now, calendar);
    case Choice::weekdays: {
        const QSet<int> working = week - ReminderDraft::weekendWeekdays(calendar);
        // A calendar that counts every day as weekend would leave no working day, so the choice
        // then falls back to the full week.
        return repeatingOn(draft, working.isEmpty() ? week : working, now, calendar);
    }
    case Choice::weekly:
        // A set of one day is the form `ReminderPanelRules::withScheduleDate` recognises as weekly
        // and moves to another weekday.
        return repeatingOn(draft,
                           {calendar.weekday(draft.resolvedSchedule(now, calendar).fireDate)}, now,
                           calendar);
    case Choice::everyTwoDays:
        return repeatingEvery(draft, 2, now, calendar);
    case Choice::everyTwoWeeks:
        break;
    }
    // Two weeks are stored as 14 days, so they share the day-count path with every two days.
    return repeatingEvery(draft, 14, now, calendar);
}

} // namespace ReminderRepeatChoices
