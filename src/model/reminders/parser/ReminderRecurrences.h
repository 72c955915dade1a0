#pragma once

#include "model/reminders/parser/ParsedReminder.h"
#include "model/reminders/parser/ReminderTimeSpec.h"

#include <optional>

struct ReminderLexicon;
class ReminderCalendar;

// Repeating reminders in a phrase: counted intervals ("every 90 minutes", "every 2 weeks"),
// interval words ("hourly", "daily", "fortnightly"), weekday sets ("weekdays", "every monday and
// thursday"), every-other weekdays and parts of the day ("every morning"). Forms a reminder
// cannot repeat by (monthly, yearly, ordinal weekdays of the month, lists every few weeks, counts
// too large) are reported as invalid, and the phrase then makes no reminder.
namespace ReminderTextParser {

struct RecurrenceDetection
{
    enum class Kind { reminder, none, invalid };
    Kind kind = Kind::none;
    std::optional<ParsedReminder> reminder;

    static RecurrenceDetection none() { return {}; }
    static RecurrenceDetection invalid() { return {Kind::invalid, std::nullopt}; }
    static RecurrenceDetection found(ParsedReminder reminder)
    {
        return {Kind::reminder, std::move(reminder)};
    }
};

// False for "every 0 minutes", "every 99999 days", "every 3 months": counts no reminder holds.
bool recurrenceCountIsSupported(const QString &text, const ReminderLexicon &lexicon);
RecurrenceDetection detectRecurrence(const QString &text, const std::optional<TimeSpec> &time,
                                     Date reference, const ReminderCalendar &calendar,
                                     const ReminderLexicon &lexicon);
// "other" and "second" are 2 … "tenth" 10; otherwise the leading digits ("3rd" is 3).
std::optional<qint64> ordinalCount(const QString &token);
Date nextDailyOccurrence(int hour, int minute, bool noTime, Date reference,
                         const ReminderCalendar &calendar);

} // namespace ReminderTextParser
