#pragma once

#include "model/reminders/parser/ReminderTimeSpec.h"

#include <optional>

struct ReminderLexicon;

// Clock forms that the general clock recogniser asks at fixed points: ranges, whose start is
// the time ("from 9 to 5pm", "von 14 bis 16 Uhr", "de las 5 a las 7", "9:00 - 10h00"); quarter
// and half forms ("quarter to 8", "viertel nach 3"); bare hours after a cue word ("at 5",
// "à 5 heures", "tomorrow at 5", "at 10 May 5") or before a part of the day ("8 in the
// evening", "11 tonight").
namespace ReminderTextParser {

std::optional<TimeSpec> detectClockRange(const QString &lower, const QString &rewritten,
                                         const ReminderLexicon &lexicon);
std::optional<TimeSpec> detectQuarterClock(const QString &rewritten,
                                           const ReminderLexicon &lexicon);
std::optional<TimeSpec> detectCuedHour(const QString &lower, const ReminderLexicon &lexicon);

} // namespace ReminderTextParser
