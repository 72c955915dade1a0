#pragma once

#include "model/reminders/parser/ParsedReminder.h"

#include <optional>

// Recognises a reminder phrase in a text, answering only when sure enough.
class ReminderDetector
{
public:
    virtual ~ReminderDetector() = default;
    virtual std::optional<ParsedReminder> detect(const QString &text, Date now) const = 0;
};

// Reads the text with the reminder suggestion rules, in the current calendar, zone and locale.
class TextParserReminderDetection final : public ReminderDetector
{
public:
    std::optional<ParsedReminder> detect(const QString &text, Date now) const override;
};
