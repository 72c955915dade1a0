#pragma once

#include <QtCore/QString>

namespace ReminderSuggest {
struct Suggestion;
}

// The two labels of a suggestion's ghost, "Tomorrow · 5:00 PM" and "5:00 PM" ("Set reminder"
// and "Remind" without a time), and how it is spoken.
namespace ReminderSuggestGhostLabels {

QString fullLabel(const ReminderSuggest::Suggestion &suggestion);
QString compactLabel(const ReminderSuggest::Suggestion &suggestion);
QString accessibleValue(const ReminderSuggest::Suggestion &suggestion, const QString &label);
QString announcement(const ReminderSuggest::Suggestion &suggestion);

} // namespace ReminderSuggestGhostLabels
