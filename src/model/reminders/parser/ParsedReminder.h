#pragma once

#include "model/note/NoteReminderRecurrence.h"
#include "model/values/Date.h"

#include <QtCore/QString>
#include <optional>

// A reminder read out of a phrase ("call mom tomorrow at 9"): when it fires first, how it
// repeats, the words that said so and how sure the reading is.
struct ParsedReminder
{
    enum class Confidence { low, medium, high };

    Date date; // after the reference date in every result of the parser
    std::optional<NoteReminderRecurrence> recurrence;
    QString matchedText;
    Confidence confidence = Confidence::medium;
    bool hasExplicitTime = false;  // a clock time or a named time of day was read
    bool isRelativeOffset = false; // "in 20 minutes"
    // The text asks for a reminder without a time; never set by the parser itself.
    bool isIntentOnly = false;

    bool operator==(const ParsedReminder &) const = default;
};
