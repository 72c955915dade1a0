/*
 * Holds the decisions behind the reminders panel as functions that take a draft and return a
 * changed copy, a date or a verdict, leaving the draft passed in untouched. Key presses become a
 * focus stop, a day shift or a nudge, and the edits then produce the next draft. `canSave` and
 * `newReminder` close the path by testing the fire date against `now` and building the reminder.
 * Most of them rely on the draft's `resolvedSchedule`, so `now` and the calendar should be the
 * same across the calls of one action.
 */
#include "model/reminders/ReminderPanelRules.h"

#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderAnchorContext.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderDraft.h"

#include <QtCore/QUuid>
#include <algorithm>
#include <cmath>

namespace ReminderPanelRules {

std::optional<int> movedKeyStop(std::optional<int> focus, ReminderPanelKeyCommand command)
{
    switch (command) {
    case ReminderPanelKeyCommand::right:
    case ReminderPanelKeyCommand::down:
        return (focus.value_or(-1) + 1) % keyStopCount;
    case ReminderPanelKeyCommand::left:
    case ReminderPanelKeyCommand::up:
        // Adding the count first keeps the remainder from going negative: from stop 0, (0 + 6 - 1)
        // % 6 = 5.
        return (focus.value_or(1) + keyStopCount - 1) % keyStopCount;
    case ReminderPanelKeyCommand::activate:
        break;
    }
    return focus;
}

int dayShift(ReminderPanelKeyCommand command)
{
    switch (command) {
    case ReminderPanelKeyCommand::left:
        return -1;
    case ReminderPanelKeyCommand::right:
        return 1;
    case ReminderPanelKeyCommand::up:
        return -7;
    case ReminderPanelKeyCommand::down:
        return 7;
    case ReminderPanelKeyCommand::activate:
        break;
    }
    return 0;
}

std::optional<qint64> nudgeSecondsAt(int keyStop)
{
    switch (keyStop) {
    case 1:
        return -900;
    case 2:
        return 900;
    case 3:
        return -3600;
    case 4:
        return 3600;
    default:
        return std::nullopt;
    }
}

ReminderDraft nudged(const ReminderDraft &draft, qint64 seconds, Date now,
                     const ReminderCalendar &calendar)
{
    using Mode = ReminderDraft::Mode;
    using TimeUnit = ReminderDraft::TimeUnit;
    ReminderDraft moved = draft;
    const auto minutes = qint64(std::llround(double(seconds) / 60.0));
    // Moves by calendar minutes, falling back to plain seconds when the calendar has no answer.
    const auto later = [&](Date from) {
        return calendar.adding(from, ReminderCalendar::Unit::minute, minutes)
            .value_or(from.addingSeconds(double(seconds)));
    };
    // Only a repeating offset is counted in units; a one-time relative draft falls through to the
    // last branch and becomes dated.
    if (draft.mode == Mode::relative && draft.relativeRepeatEnabled) {
        const auto units = qint64(seconds / ReminderDraft::secondsPer(draft.relativeUnit));
        // A nudge shorter than the unit divides to 0 and would do nothing, so it is raised to one
        // unit: 900 s against a unit of 3600 s still moves the count by 1.
        const qint64 step = seconds > 0 ? std::max<qint64>(1, units) : std::min<qint64>(-1, units);
        const qint64 floor = draft.relativeUnit == TimeUnit::minutes ? 3 : 1;
        // The lower limit applies after the step: 10 minutes less 15 would be -5, and becomes 3.
        moved.relativeCount = std::max(draft.relativeCount + step, floor);
    } else if (draft.mode == Mode::today) {
        moved.todayTime = later(draft.todayTime);
    } else {
        // The fire date is resolved from the draft as it was, before the mode changes, since the
        // mode is part of what decides it.
        const Date base = draft.resolvedSchedule(now, calendar).fireDate;
        moved.mode = Mode::dateTime;
        // The limit of a minute from now keeps a backward nudge from landing in the past.
        moved.customDate = std::max(later(base), now.addingSeconds(60));
    }
    return moved;
}

bool canSave(const ReminderDraft &draft, Date now, const ReminderCalendar &calendar)
{
    if (draft.mode == ReminderDraft::Mode::today && draft.todayRepeatEnabled &&
        draft.todayRepeatDays.isEmpty())
        return false;
    // Only the second candidate is tested, so a first one that has already passed does not block
    // saving.
    if (const auto candidates = draft.earlyMorningCandidates(now, calendar))
        return candidates->second > now;
    return draft.resolvedSchedule(now, calendar).fireDate > now;
}

std::optional<NoteReminder> newReminder(const ReminderDraft &draft, Date now,
                                        const std::optional<ReminderAnchorContext> &context,
                                        std::optional<Date> fireDate,
                                        const ReminderCalendar &calendar)
{
    const ReminderDraft::Schedule schedule = draft.resolvedSchedule(now, calendar);
    // `fireDate` replaces only the date; the recurrence still comes from the draft's own schedule.
    const Date fires = fireDate.value_or(schedule.fireDate);
    if (fires <= now)
        return std::nullopt;
    NoteReminder reminder;
    reminder.id = QUuid::createUuid();
    reminder.nextFireDate = fires;
    reminder.recurrence = schedule.recurrence;
    reminder.isEnabled = true;
    reminder.sound = draft.sound;
    // A muted reminder remembers the drop, so `lastAudibleSound` is never `none`.
    reminder.lastAudibleSound =
        draft.sound == ReminderSound::none ? ReminderSound::drop : draft.sound;
    if (schedule.recurrence) {
        // Taken from the date that is really used, so a replaced fire date also sets the time of
        // later day and weekday repeats. Seconds are left out: a first firing at 09:30:20 is
        // followed by ones at 09:30:00.
        const ReminderCalendar::Fields fields = calendar.fields(fires);
        reminder.recurrenceTimeOfDay = ReminderTimeOfDay{fields.hour, fields.minute};
    }
    if (context) {
        reminder.anchor = context->anchor;
        reminder.anchorTextPreview = context->preview;
        reminder.inlineSourceText = context->inlineSourceText;
    }
    return reminder;
}

// Only the mode is carried over; everything else, the sound and repeat settings included, is
// whatever a fresh draft holds.
ReminderDraft afterAdd(const ReminderDraft &draft, Date now, const ReminderCalendar &calendar)
{
    ReminderDraft fresh = ReminderDraft::fresh(now, calendar);
    fresh.mode = draft.mode;
    return fresh;
}

Date scheduleTime(const ReminderDraft &draft, Date now, const ReminderCalendar &calendar)
{
    switch (draft.mode) {
    case ReminderDraft::Mode::relative:
        return draft.resolvedSchedule(now, calendar).fireDate;
    case ReminderDraft::Mode::today:
        // The stored time as it stands, whereas `scheduleDate` resolves a today draft to the date
        // on which it fires.
        return draft.todayTime;
    case ReminderDraft::Mode::dateTime:
        break;
    }
    return draft.customDate;
}

ReminderDraft withScheduleTime(const ReminderDraft &draft, Date time)
{
    ReminderDraft changed = draft;
    switch (draft.mode) {
    case ReminderDraft::Mode::today:
        changed.todayTime = time;
        break;
    case ReminderDraft::Mode::relative:
        changed.relativeRepeatEnabled = false;
        changed.mode = ReminderDraft::Mode::dateTime;
        changed.customDate = time;
        break;
    case ReminderDraft::Mode::dateTime:
        changed.customDate = time;
        break;
    }
    return changed;
}

Date scheduleDate(const ReminderDraft &draft, Date now, const ReminderCalendar &calendar)
{
    if (draft.mode == ReminderDraft::Mode::dateTime)
        return draft.customDate;
    return draft.resolvedSchedule(now, calendar).fireDate;
}

ReminderDraft withScheduleDate(const ReminderDraft &draft, Date day,
                               const ReminderCalendar &calendar)
{
    ReminderDraft changed = draft;
    // Exactly one repeat day is what counts as a weekly repeat here. With two or more days a
    // single picked date cannot stand for the set, so the repeat is dropped below.
    if (draft.mode == ReminderDraft::Mode::today && draft.todayRepeatEnabled &&
        draft.todayRepeatDays.size() == 1) {
        changed.todayRepeatDays = {calendar.weekday(day)};
        const ReminderCalendar::Fields time = calendar.fields(draft.todayTime);
        // A Monday 09:30 repeat moved to a Thursday becomes Thursday 09:30, with the seconds set
        // to 0; if the calendar cannot set the time, `day` is used as given.
        changed.todayTime = calendar.settingTime(day, time.hour, time.minute, 0).value_or(day);
        return changed;
    }
    changed.relativeRepeatEnabled = false;
    changed.todayRepeatEnabled = false;
    changed.todayRepeatDays.clear();
    // `day` is stored whole, so its time of day becomes the reminder's; callers have to pass a
    // date that already carries the wanted time.
    changed.customDate = day;
    changed.mode = ReminderDraft::Mode::dateTime;
    return changed;
}

std::optional<ReminderDraft> shiftedScheduleDate(const ReminderDraft &draft, int days, Date now,
                                                 const ReminderCalendar &calendar)
{
    const std::optional<Date> moved = calendar.adding(scheduleDate(draft, now, calendar),
                                                      ReminderCalendar::Unit::day, days);
    // The limit is the start of today, not `now`: at 15:00 a date of today 09:00 is still
    // accepted, and whether it can be saved is left to `canSave`.
    if (!moved || *moved < calendar.startOfDay(now))
        return std::nullopt;
    return withScheduleDate(draft, *moved, calendar);
}

ReminderDraft fixedForFineTune(const ReminderDraft &draft, Date now,
                               const ReminderCalendar &calendar)
{
    // Past this check the relative repeat is known to be off, so only the date and the mode need
    // to change.
    if (draft.mode != ReminderDraft::Mode::relative || draft.relativeRepeatEnabled)
        return draft;
    ReminderDraft fixed = draft;
    fixed.customDate = draft.resolvedSchedule(now, calendar).fireDate;
    fixed.mode = ReminderDraft::Mode::dateTime;
    return fixed;
}

} // namespace ReminderPanelRules
