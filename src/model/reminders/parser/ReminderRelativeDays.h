#pragma once

#include "model/reminders/parser/ParsedReminder.h"
#include "model/reminders/parser/ReminderTimeSpec.h"

#include <optional>

struct ReminderLexicon;
class ReminderCalendar;

// The day words of a phrase as a date: the day after tomorrow, end of day, today and its parts,
// tomorrow, next week, the weekend, next month, weekday names with their next forms and ordinal
// days of the month; the first that matches, in that order, gives the date. Offsets ("in 20
// minutes") are ReminderDurationOffsets'.
namespace ReminderTextParser {

// Without `weekdaysDecide` a weekday name gives no date: a date written beside it does.
std::optional<ParsedReminder> detectRelativeDay(const QString &text,
                                                const std::optional<TimeSpec> &time, Date reference,
                                                const ReminderCalendar &calendar,
                                                const ReminderLexicon &lexicon,
                                                bool weekdaysDecide);
std::optional<ParsedReminder> detectTodayPhrase(const QString &t, std::optional<TimeSpec> time,
                                                Date reference, const ReminderCalendar &calendar,
                                                const ReminderLexicon &lexicon);
std::optional<ParsedReminder> detectWeekdayPhrase(const QString &t,
                                                  const std::optional<TimeSpec> &time,
                                                  Date reference, const ReminderCalendar &calendar,
                                                  const ReminderLexicon &lexicon,
                                                  bool nextWeekContext);
std::optional<ParsedReminder> detectDayOfMonth(const QString &t,
                                               const std::optional<TimeSpec> &time, Date reference,
                                               const ReminderCalendar &calendar, bool nextMonth);
// Whether the time is written right after a word of the lexicon's alternation under that key.
bool timeFollowsPhrase(const QString &alternationKey, const TimeSpec &time, const QString &text,
                       const ReminderLexicon &lexicon);
// The day at that hour and minute; hours of 24 to 27 are carried into the next day.
std::optional<Date> dayAtTime(Date day, int hour, int minute, const ReminderCalendar &calendar);

} // namespace ReminderTextParser
