#pragma once

#include "model/values/Date.h"

#include <optional>

class ReminderCalendar;
struct NoteReminder;
struct ReminderAnchorContext;
struct ReminderDraft;

// What the keys routed to a reminders panel ask for.
enum class ReminderPanelKeyCommand { left, right, up, down, activate };

// The reminders panel's rules over its draft, free of any view: the six key stops (the hero,
// four nudges, Save), the nudges, whether the draft can be saved, the reminder a save adds and
// the draft left behind. Dates are worked out in the calendar given.
namespace ReminderPanelRules {

inline constexpr int keyStopCount = 6;
inline constexpr int heroKeyStop = 0;
inline constexpr int saveKeyStop = 5;

// The stop an arrow moves the focus to: right and down go forward, left and up back, both
// landing on the hero from no focus, wrapping at either end. Activate leaves it as it is.
std::optional<int> movedKeyStop(std::optional<int> focus, ReminderPanelKeyCommand command);
// How many days an arrow moves the date while the calendar is open: a day sideways, a week
// up or down; none for activate.
int dayShift(ReminderPanelKeyCommand command);
// The shift, in seconds, of the nudge at a key stop 1 to 4; none for any other stop.
std::optional<qint64> nudgeSecondsAt(int keyStop);

// The draft moved by a nudge: a repeating offset by whole units (at least one, never below
// 3 minutes or 1 hour or day), a time of day by the minutes, anything else to a fixed date
// and time no earlier than a minute from now.
ReminderDraft nudged(const ReminderDraft &draft, qint64 seconds, Date now,
                     const ReminderCalendar &calendar);

// Whether Save is offered: never for a weekday repeat without days; for an early-morning time
// when tomorrow's reading still lies ahead; otherwise when the fire date does.
bool canSave(const ReminderDraft &draft, Date now, const ReminderCalendar &calendar);

// The reminder a save at `now` adds: the resolved schedule (its date replaced by `fireDate`
// when given), the draft's sound, a sound to go back to when it is muted, the context's
// anchor and texts. None when the date does not lie after `now`.
std::optional<NoteReminder> newReminder(const ReminderDraft &draft, Date now,
                                        const std::optional<ReminderAnchorContext> &context,
                                        std::optional<Date> fireDate,
                                        const ReminderCalendar &calendar);

// The draft a completed add leaves behind: a fresh one in the same mode.
ReminderDraft afterAdd(const ReminderDraft &draft, Date now, const ReminderCalendar &calendar);

// The date the time fields edit: the fire date of a relative draft, the time of day of a
// today draft, the chosen date of a dated one.
Date scheduleTime(const ReminderDraft &draft, Date now, const ReminderCalendar &calendar);
// The draft with that date set; a relative draft becomes a dated one that fires once.
ReminderDraft withScheduleTime(const ReminderDraft &draft, Date time);

// The date the calendar shows: the chosen date of a dated draft, else the fire date.
Date scheduleDate(const ReminderDraft &draft, Date now, const ReminderCalendar &calendar);
// The draft with the day of `day` picked: a weekly repeat moves to that weekday at its time of
// day; anything else becomes a dated reminder that fires once at `day`.
ReminderDraft withScheduleDate(const ReminderDraft &draft, Date day,
                               const ReminderCalendar &calendar);
// The draft with its date moved by whole days, as the arrows move it in the calendar; none when
// that lands before today or the calendar cannot say.
std::optional<ReminderDraft> shiftedScheduleDate(const ReminderDraft &draft, int days, Date now,
                                                 const ReminderCalendar &calendar);
// The draft the calendar and time rows edit: a one-time relative draft is fixed at its fire
// date; anything else is kept.
ReminderDraft fixedForFineTune(const ReminderDraft &draft, Date now,
                               const ReminderCalendar &calendar);

} // namespace ReminderPanelRules
