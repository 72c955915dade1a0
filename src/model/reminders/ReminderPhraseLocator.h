#pragma once

#include "model/reminders/parser/ParsedReminder.h"
#include "model/values/Date.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QString>
#include <optional>

// Finds where a reminder phrase ("tomorrow at 9", "every Monday") sits in a text, for a
// reminder that belongs to that line of a jot; without one the reminder holds the whole jot.
class ReminderPhraseLocator
{
public:
    // The phrase as recognised; it occurs in the text apart from letter case.
    struct Phrase
    {
        QString matchedText;
        ParsedReminder parsed;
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
