#pragma once

#include "model/note/NoteReminderRecurrence.h"
#include "model/values/Date.h"

#include <QtCore/QString>
#include <optional>

// A reminder read out of a jot's text ("call mom tomorrow at 9"): when it fires and how it
// repeats, or only that the text wishes for one without saying when.
struct ParsedReminder
{
    Date date; // meaningless when isIntentOnly
    std::optional<NoteReminderRecurrence> recurrence;
    bool isIntentOnly = false;
    // The recognised phrase as it occurs in the text.
    QString matchedText;

    bool operator==(const ParsedReminder &) const = default;
};

// Recognises a reminder phrase in a text, answering only when sure enough. Reading dates out
// of language comes later; until then NoReminderDetection recognises none, as NoReminderPhrases
// locates none.
class ReminderDetector
{
public:
    virtual ~ReminderDetector() = default;
    virtual std::optional<ParsedReminder> detect(const QString &text, Date now) const = 0;
};

class NoReminderDetection final : public ReminderDetector
{
public:
    std::optional<ParsedReminder> detect(const QString &, Date) const override
    {
        return std::nullopt;
    }
};
