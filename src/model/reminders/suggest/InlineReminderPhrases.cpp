/*
 * Connects the phrase locator to the suggestion reader and the replacement planner. The full
 * reading travels inside the phrase, so linePlan works from it without reading the line again;
 * calendar and locale are asked for on each call and not kept here.
 */
#include "model/reminders/suggest/InlineReminderPhrases.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/reminders/suggest/ReminderReplacementPlan.h"
#include "model/reminders/suggest/ReminderSuggest.h"

#include <QtCore/QLocale>

std::optional<ReminderPhraseLocator::Phrase> InlineReminderPhrases::parse(const QString &text,
                                                                         Date now) const
{
    const auto parsed =
        ReminderSuggest::detectReminder(text, now, ReminderCalendar::current(), QLocale());
    if (!parsed)
        return std::nullopt;
    return Phrase{parsed->matchedText, *parsed};
}

std::optional<ReminderPhraseLocator::LinePlan>
InlineReminderPhrases::linePlan(const QString &line, const Phrase &phrase, Date now) const
{
    const auto plan = ReminderInlinePresentation::replacementPlan(
        line, phrase.parsed, now, ReminderCalendar::current(), QLocale(),
        ReminderDateTexts::current());
    // A phrase that was read may still have no plan for its line.
    if (!plan)
        return std::nullopt;
    return LinePlan{plan->sourceText, plan->actionLabel, plan->rangeInLine};
}
