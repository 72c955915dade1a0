#pragma once

#include "model/reminders/ReminderPhraseLocator.h"

// Reads jot lines with the reminder suggestion rules and plans their inline marker, in the
// current calendar, zone and locale.
class InlineReminderPhrases final : public ReminderPhraseLocator
{
public:
    std::optional<Phrase> parse(const QString &text, Date now) const override;
    std::optional<LinePlan> linePlan(const QString &line, const Phrase &phrase,
                                     Date now) const override;
};
