#pragma once

#include "model/reminders/parser/ReminderTimeSpec.h"

#include <optional>

struct ReminderLexicon;

// Settles the half of the day of a clock time from the day-part words next to it ("7 in the
// morning", "dinner at 7 tonight", "at 1 tonight" is 25, one after the coming midnight).
namespace ReminderTextParser {

// None when the words leave a leaned time undecided ("at 1 in the evening").
std::optional<TimeSpec> resolveMeridiemFromDayParts(const TimeSpec &time,
                                                    const QString &loweredText,
                                                    const ReminderLexicon &lexicon);
// Into the afternoon, or with `night` a small hour into the coming night (24 to 27).
TimeSpec shiftToLaterHalf(const TimeSpec &time, bool toAfternoon, bool night);

} // namespace ReminderTextParser
