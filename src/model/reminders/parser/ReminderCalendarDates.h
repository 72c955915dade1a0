#pragma once

#include "model/reminders/parser/ParsedReminder.h"
#include "model/reminders/parser/ReminderTimeSpec.h"

#include <optional>

struct ReminderLexicon;
class ReminderCalendar;
class QLocale;

// Calendar dates written in a phrase: with a month name of the locale or of English ("5 de mayo
// de 2027", "3. März 2027", "May 5th, 2027", a range "3-5 May 2028" by its first day), numeric
// ("2027-05-03", "3/5/2027" in the locale's order, "3.5.2027", two-digit years "24.12.27"), and
// the dates the date detector finds, whose noon default becomes the phrase's time or 09:00.
namespace ReminderTextParser {

struct LocalizedDateDetection
{
    enum class Kind { reminder, none, invalid };
    Kind kind = Kind::none;
    std::optional<ParsedReminder> reminder;
};

// `unversioned` is the phrase screened without blanking version numbers, so that its dotted
// dates are there.
LocalizedDateDetection detectLocalizedDate(const QString &screened, const QString &unversioned,
                                           const std::optional<TimeSpec> &time, Date reference,
                                           const ReminderCalendar &calendar, const QLocale &locale);
// Whether a clock cue stands right before `position`: "at 10 May" names an hour, not a day.
bool dayFollowsClockCue(const QString &text, qsizetype position, const ReminderLexicon &lexicon);
// None for a day that does not exist, a time the day lacks, or a date not after the reference.
std::optional<ParsedReminder> makeDateReminder(int year, int month, int day, const QString &matched,
                                               const std::optional<TimeSpec> &time, Date reference,
                                               const ReminderCalendar &calendar);
bool monthPrecedesDay(const QLocale &locale);
std::optional<ParsedReminder> finishDetectedDate(Date detected, const QString &detectedText,
                                                 const std::optional<TimeSpec> &time,
                                                 Date reference, const ReminderCalendar &calendar,
                                                 const ReminderLexicon &lexicon);
bool mentionsNoon(const QString &text, const ReminderLexicon &lexicon);

} // namespace ReminderTextParser
