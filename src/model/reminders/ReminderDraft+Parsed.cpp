/*
 * Fills a reminder draft's controls from a parsed phrase. It starts from a fresh draft, so
 * controls the phrase says nothing about keep their defaults, and then picks the mode by the kind
 * of repetition. A phrase without one becomes a single date and time, minutes and hours a relative
 * repeat, and weekdays a repeat on chosen days. A repetition in days takes either form.
 */
#include "model/reminders/ReminderDraft.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/parser/ParsedReminder.h"

#include <algorithm>

ReminderDraft ReminderDraft::fromParsedReminder(const ParsedReminder &parsed)
{
    return fromParsedReminder(parsed, Date::now(), ReminderCalendar::current());
}

ReminderDraft ReminderDraft::fromParsedReminder(const ParsedReminder &parsed, Date now,
                                                const ReminderCalendar &calendar)
{
    ReminderDraft draft = fresh(now, calendar);
    if (!parsed.recurrence) {
        draft.mode = Mode::dateTime;
        draft.customDate = parsed.date;
        return draft;
    }
    const NoteReminderRecurrence &repeat = *parsed.recurrence;
    using Kind = NoteReminderRecurrence::Kind;
    const auto repeatToday = [&draft, &parsed](QSet<int> days) {
        draft.mode = Mode::today;
        draft.todayTime = parsed.date;
        draft.todayRepeatEnabled = true;
        draft.todayRepeatDays = std::move(days);
    };
    const auto repeatRelative = [&draft](TimeUnit unit, qint64 count) {
        draft.mode = Mode::relative;
        draft.relativeUnit = unit;
        draft.relativeRepeatEnabled = true;
        draft.relativeCount = count;
    };
    switch (repeat.kind) {
    case Kind::minutes:
        // The same least count that resolving the draft applies, so "every minute" already shows
        // as 3.
        repeatRelative(TimeUnit::minutes, std::max<qint64>(repeat.interval, 3));
        break;
    case Kind::hours:
        repeatRelative(TimeUnit::hours, std::max<qint64>(repeat.interval, 1));
        break;
    case Kind::days:
        // Only an explicit time allows the weekday form: every 7 days from a Tuesday becomes {3}.
        // Without one it stays a relative repeat of 7 days.
        if (repeat.interval == 7 && parsed.hasExplicitTime) {
            repeatToday({calendar.weekday(parsed.date)});
        } else if (repeat.interval == 1 && parsed.hasExplicitTime) {
            repeatToday({1, 2, 3, 4, 5, 6, 7});
        } else {
            repeatRelative(TimeUnit::days, std::max<qint64>(repeat.interval, 1));
            // Has to be set before the snapshot below is taken, as the snapshot includes it;
            // otherwise the controls would already differ and the parsed date would be lost.
            draft.relativeDaysTime = parsed.date;
            // Keep the parsed fire date until the user touches a control.
            if (repeat.interval >= 1)
                draft.original = OriginalSchedule{parsed.date, repeat, draft.controlSnapshot()};
        }
        break;
    case Kind::weekdays: {
        QSet<int> days;
        for (const qint64 day : repeat.weekdays)
            days.insert(int(day));
        repeatToday(days);
        break;
    }
    }
    return draft;
}
