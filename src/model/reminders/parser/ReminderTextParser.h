#pragma once

#include "model/reminders/parser/ParsedReminder.h"
#include "model/reminders/parser/ReminderTimeSpec.h"

#include <optional>

class ReminderCalendar;
class QLocale;

// Reads a short phrase ("call mom tomorrow at 9", "every monday and thursday at 9am",
// "Zahnarzt am 3. März 2027 um 14.30") in English, German, Spanish, French, Italian, Dutch,
// Polish or Portuguese into the first date, an optional repetition, the words that said so and a
// confidence; nothing when the phrase holds no reminder time the parser is sure of. A
// recurrence wins over an offset or a relative day, those over a written date, a written date
// over a detected one, and any of them over a bare clock time; but a weekday beside a written
// date only confirms it, and a written date that gives no reminder (31 February, a year gone by)
// makes the phrase give none.
namespace ReminderTextParser {

std::optional<ParsedReminder> parse(const QString &text, Date reference,
                                    const ReminderCalendar &calendar, const QLocale &locale);
// False for a phrase about the past or with a repetition no reminder holds ("every month").
bool recurrenceIsAcceptable(const QString &text, Date reference, const ReminderCalendar &calendar,
                            const QLocale &locale);
// The clock time today, or tomorrow once it has passed.
// The first clock time the parser's time recognisers find in the text, as parse() reads it.
std::optional<TimeSpec> detectTimeSpec(const QString &text, const QLocale &locale);
std::optional<ParsedReminder> timeOnlyReminder(const std::optional<TimeSpec> &time, Date reference,
                                               const ReminderCalendar &calendar);

} // namespace ReminderTextParser
