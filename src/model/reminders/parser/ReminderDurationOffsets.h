#pragma once

#include "model/reminders/parser/ParsedReminder.h"
#include "model/reminders/parser/ReminderTimeSpec.h"

#include <optional>

struct ReminderLexicon;
class ReminderCalendar;

// A reminder a written duration away: after an in-cue ("in 20 minutes", "within an hour",
// "binnen 5 minuten") or before "from now" and "later" ("10 minutes from now", "an hour
// later"). A duration may have several parts, summed ("in 1 hour 30 minutes", "in 3 days and 4
// hours"), decimal counts ("in 1.5 hours", "in 1,5 Stunden"), halves ("in an hour and a half")
// and durations said as one phrase ("half an hour", "einer Viertelstunde").
namespace ReminderTextParser {

// `t` is the lowered phrase with version numbers kept, so that a decimal count survives.
std::optional<ParsedReminder> detectDurationOffset(const QString &t,
                                                   const std::optional<TimeSpec> &time,
                                                   Date reference, const ReminderCalendar &calendar,
                                                   const ReminderLexicon &lexicon);

} // namespace ReminderTextParser
