/*
 * Turns one suggestion into the texts shown or spoken for it. The two label functions test
 * isIntentOnly first and then return fixed words without reading the date; otherwise the date is
 * formatted through the current ReminderDateTexts. The spoken form puts a label between a lead and
 * the key hints.
 */
#include "editor/suggest/ReminderSuggestGhostLabels.h"

#include "model/reminders/ReminderConfirmDateText.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/reminders/suggest/ReminderSuggest.h"
#include "model/values/TranslationContext.h"

namespace ReminderSuggestGhostLabels {

namespace {

constexpr TranslationContext labelText("ReminderSuggestController");

QString lead(const ReminderSuggest::Suggestion &suggestion)
{
    return suggestion.parsed.recurrence ? labelText("Repeating reminder suggestion: ")
                                        : labelText("Reminder suggestion: ");
}

} // namespace

QString fullLabel(const ReminderSuggest::Suggestion &suggestion)
{
    if (suggestion.parsed.isIntentOnly)
        return labelText("Set reminder");
    return reminderConfirmDateText(suggestion.parsed.date, Date::now(),
                                   ReminderDateTexts::current());
}

QString compactLabel(const ReminderSuggest::Suggestion &suggestion)
{
    if (suggestion.parsed.isIntentOnly)
        return labelText("Remind");
    return ReminderDateTexts::current().time(suggestion.parsed.date);
}

QString accessibleValue(const ReminderSuggest::Suggestion &suggestion, const QString &label)
{
    // With the label "5:00 PM" and no recurrence this reads "Reminder suggestion: 5:00 PM. Press
    // Return to set. Click to adjust."
    return lead(suggestion) + label + labelText(". Press Return to set. Click to adjust.");
}

QString announcement(const ReminderSuggest::Suggestion &suggestion)
{
    // Skips accessibleValue, whose hint about setting would not fit a suggestion without a time.
    if (suggestion.parsed.isIntentOnly)
        return labelText("Reminder suggestion. Press Return to choose a time.");
    return accessibleValue(suggestion, fullLabel(suggestion));
}

} // namespace ReminderSuggestGhostLabels
