#pragma once

#include "model/objects/cards/FloatingProgress.h"

#include <QtCore/QString>
#include <expected>
#include <optional>

class QLocale;

// What people type into a progress card's prompts and its setup form, read in their locale.
namespace ProgressInput {

// A number as the prompts and the form show it for editing: no grouping, at most six fraction
// digits; C notation when the locale's formatter gives no text.
QString editableNumber(double value, const QLocale &locale);

// A prompt's answer: a number that reads whole (separators, currency symbol and signs of the
// locale allowed), is finite and lies within minimum ... maximum, both included. Nothing is cut
// to the range: 2,000,000,000 is refused, not held to the ceiling.
std::optional<double> promptNumber(QStringView text, const QLocale &locale, double minimum,
                                   double maximum);
// What a prompt says after a refused answer.
QString promptNumberError(double minimum);

// The setup form of a new card as typed.
struct SetupForm
{
    QString name;
    QString goal;
    bool currency = false;
    QString unit;
    QString step;
};
enum class SetupField { goal, step };

// The card the form makes from `prepared`: the trimmed name (none when empty, else its first 60
// characters), goal and step above 0 and at most 999,999,999 (the goal checked first), the
// currency style without a unit, or the number style with the unit as the prompts store it.
std::expected<FloatingProgress, SetupField> cardFromSetupForm(const SetupForm &form,
                                                              const QLocale &locale,
                                                              FloatingProgress prepared);
// The message of a refused field.
QString setupFieldError(SetupField field);

} // namespace ProgressInput
