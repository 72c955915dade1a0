#pragma once

#include "model/values/Date.h"

#include <array>

class ReminderCalendar;
struct ReminderDraft;

// The reminders panel's repeat menu: six fixed choices and what each does to the draft.
namespace ReminderRepeatChoices {

enum class Choice { never, daily, weekdays, weekly, everyTwoDays, everyTwoWeeks };

inline constexpr std::array<Choice, 6> menuOrder = {Choice::never,        Choice::daily,
                                                    Choice::weekdays,     Choice::weekly,
                                                    Choice::everyTwoDays, Choice::everyTwoWeeks};

// The menu title, untranslated ("Never", "Every 2 Days").
const char *title(Choice choice);

// The draft with the choice made at `now`. "Never" keeps the mode; the weekday choices repeat
// the current fire date's time of day on their days, moved to the next of those days when it
// falls on none; the day counts repeat from now's day, at the current fire date's time of day.
ReminderDraft applied(const ReminderDraft &draft, Choice choice, Date now,
                      const ReminderCalendar &calendar);

} // namespace ReminderRepeatChoices
