#pragma once

#include "model/values/Date.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QString>
#include <optional>

// Finds where a reminder phrase ("tomorrow at 9", "every Monday") sits in a text, for a
// reminder that belongs to that line of a jot. Reading dates out of language comes later;
// until then NoReminderPhrases finds none and such reminders hold the whole jot.
class ReminderPhraseLocator
{
public:
    // The phrase as recognised; it occurs in the text apart from letter case.
    struct Phrase
    {
        QString matchedText;
    };
    // What of one line the reminder takes: the part it marks and how it is shown.
    struct LinePlan
    {
        QString sourceText;
        QString actionLabel;
        TextRange rangeInLine;
    };
    virtual ~ReminderPhraseLocator() = default;
    virtual std::optional<Phrase> parse(const QString &text, Date now) const = 0;
    // None when the line holds nothing but a list prefix and white space.
    virtual std::optional<LinePlan> linePlan(const QString &line, const Phrase &phrase,
                                             Date now) const = 0;
};

class NoReminderPhrases final : public ReminderPhraseLocator
{
public:
    std::optional<Phrase> parse(const QString &, Date) const override { return std::nullopt; }
    std::optional<LinePlan> linePlan(const QString &, const Phrase &, Date) const override
    {
        return std::nullopt;
    }
};
