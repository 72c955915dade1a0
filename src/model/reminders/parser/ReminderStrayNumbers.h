#pragma once

#include "model/reminders/parser/ReminderTimeSpec.h"

#include <optional>

struct ReminderLexicon;

// Refuses a phrase whose numbers look like a time the clock readers did not accept ("at 15",
// "at half past five", "tomorrow around 5", "at five") or a half duration in a unit other than
// hours ("in 2 days and a half"), so that no reminder is made at a guessed time.
namespace ReminderTextParser {

bool rejectsStrayNumber(const QString &lowered, const QString &caseText,
                        const std::optional<TimeSpec> &time, const ReminderLexicon &lexicon);

} // namespace ReminderTextParser
