/*
 * Reads what is typed for a progress card and gives back checked values or the message for a
 * refusal. Prompts go through promptNumber with the caller's own range; the setup form goes
 * through positiveAmount for goal and step. cardFromSetupForm reports the first field that fails,
 * and setupFieldError words it.
 */
#include "model/objects/cards/ProgressInput.h"

#include "model/values/IcuNumberFormat.h"
#include "model/values/LocalizedNumber.h"
#include "model/values/TranslationContext.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QLocale>
#include <algorithm>
#include <cmath>

namespace {

constexpr qsizetype setupTitleLength = 60;
// The smallest amount that six fraction digits can show, so editableNumber does not turn an
// accepted goal or step into 0.
constexpr double smallestPositive = 0.000001;

constexpr TranslationContext inputText("ProgressInput");

// A goal or a step: above 0 and within the ceiling, then at least the smallest step.
std::optional<double> positiveAmount(const QString &text, const QLocale &locale)
{
    const auto value = parseLocalizedNumber(text, locale);
    if (!value || !(*value > 0) || *value > FloatingProgress::amountLimit)
        return std::nullopt;
    // Only the lower end can take effect here, as larger values were refused above: 0.0000001 is
    // raised to 0.000001.
    return std::clamp(*value, smallestPositive, FloatingProgress::amountLimit);
}

} // namespace

namespace ProgressInput {

QString editableNumber(double value, const QLocale &locale)
{
    const IcuNumberFormat format(locale, {.style = IcuNumberFormat::Style::decimal,
                                          .minimumFractionDigits = 0,
                                          .maximumFractionDigits = 6,
                                          .grouping = false});
    // 17 significant digits are enough to read the same double back.
    return format.format(value).value_or(QString::number(value, 'g', 17));
}

std::optional<double> promptNumber(QStringView text, const QLocale &locale, double minimum,
                                   double maximum)
{
    const auto value = parseLocalizedNumber(text, locale);
    if (!value || *value < minimum || *value > maximum)
        return std::nullopt;
    return value;
}

QString promptNumberError(double minimum)
{
    return minimum > 0 ? inputText("Enter a number greater than zero.")
                       : inputText("Enter a number.");
}

std::expected<FloatingProgress, SetupField> cardFromSetupForm(const SetupForm &form,
                                                              const QLocale &locale,
                                                              FloatingProgress prepared)
{
    // `prepared` is the function's own copy, so a refused field leaves the caller's card as it
    // was.
    const auto goal = positiveAmount(form.goal, locale);
    if (!goal)
        return std::unexpected(SetupField::goal);
    const auto step = positiveAmount(form.step, locale);
    if (!step)
        return std::unexpected(SetupField::step);
    const QString name = TextCharacters::trimmedWhitespaceAndNewlines(form.name);
    // Trimming comes before the cut, so leading spaces use up none of the 60 places. The cut
    // counts graphemes, which keeps an accented letter or a joined emoji whole.
    prepared.title = name.isEmpty() ? std::nullopt
                                    : std::optional(TextCharacters::leadingGraphemes(
                                          name, setupTitleLength));
    prepared.target = *goal;
    prepared.step = *step;
    if (form.currency) {
        prepared.style = ProgressValueStyle::currency;
        // `prepared` may arrive with a unit, which must not stay on a currency card.
        prepared.unit.reset();
    } else {
        prepared.style = ProgressValueStyle::number;
        prepared.unit = FloatingProgress::normalizedUnit(form.unit);
    }
    // Fields the form does not cover, such as the current amount, keep the values they had in
    // `prepared`.
    return prepared;
}

QString setupFieldError(SetupField field)
{
    return field == SetupField::goal ? inputText("Enter a goal greater than zero.")
                                     : inputText("Enter a step greater than zero.");
}

} // namespace ProgressInput
