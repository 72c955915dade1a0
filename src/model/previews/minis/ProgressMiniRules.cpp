/*
 * Turns a progress preview's numbers into the amount, bar share, percentage and text on show, and
 * a pointer position back into an amount. Methods that take a denominator use it as given, so pass
 * the result of denominator(), which is above zero even for a missing, negative or NaN target.
 * Several tests are written as !(x > 0) because a NaN fails every comparison and so takes the same
 * way out as zero. The only state kept between calls is the cache of formatters, one per thread.
 */
#include "model/previews/minis/ProgressMiniRules.h"

#include "model/objects/cards/ProgressAmounts.h"
#include "model/previews/StructuredCardPreview.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr double smallestDenominator = 0.000001;
// Far beyond any amount, and still exact once rounded to an integer.
constexpr double percentLimit = 1e15;

// An infinite value counts as whole, since rounding leaves it unchanged.
bool isWhole(double value)
{
    return value == std::round(value); // halves away from zero; false for NaN
}

// Making an ICU formatter costs far more than formatting: the mini's four kinds are kept for
// the last locale asked for, on each thread that formats.
const IcuNumberFormat &amountFormatter(bool currency, bool whole, const QLocale &locale)
{
    thread_local std::optional<QLocale> formattersLocale;
    thread_local std::array<std::optional<IcuNumberFormat>, 4> formatters;
    if (formattersLocale != locale) {
        formatters = {};
        formattersLocale = locale;
    }
    // Currency adds 2 and whole adds 1, so the four combinations fill slots 0 to 3; whole currency
    // amounts use slot 3.
    std::optional<IcuNumberFormat> &formatter = formatters[(currency ? 2 : 0) + (whole ? 1 : 0)];
    if (!formatter)
        formatter.emplace(makeProgressAmountFormatter(currency, whole, locale));
    // The reference holds only until this thread asks for a different locale, which empties the
    // array, so it must not be stored.
    return *formatter;
}

} // namespace

double ProgressMiniRules::shownAmount(const StructuredCardPreview &preview,
                                      std::optional<double> scrubbing,
                                      std::optional<double> committed)
{
    // Presence decides, not the value: a dragged or committed 0 still wins over the preview's
    // amount.
    if (scrubbing)
        return *scrubbing;
    if (committed)
        return *committed;
    return preview.progressCurrent.value_or(0);
}

double ProgressMiniRules::denominator(const StructuredCardPreview &preview)
{
    const double target = preview.progressTarget.value_or(1);
    // Written so that a target that is not a number also ends at the smallest one.
    return target > smallestDenominator ? target : smallestDenominator;
}

double ProgressMiniRules::barFraction(double amount, double denominator)
{
    const double ratio = amount / denominator;
    if (!(ratio > 0))
        return 0;
    return std::min(ratio, 1.0);
}

qint64 ProgressMiniRules::percent(double amount, double denominator)
{
    const double ratio = amount / denominator * 100;
    if (!std::isfinite(ratio))
        return 0;
    // Clamped before rounding, because llround has no defined result for a value beyond its
    // integer range. 15 of 10 gives 150, and a negative amount gives a negative percentage.
    return std::llround(std::clamp(ratio, -percentLimit, percentLimit));
}

int ProgressMiniRules::accessibilityPercent(double fraction)
{
    if (!(fraction > 0))
        return 0;
    return int(std::lround(std::min(fraction, 1.0) * 100));
}

QString ProgressMiniRules::valueText(const StructuredCardPreview &preview, double amount,
                                     double denominator, const QLocale &locale)
{
    const bool currency = preview.progressStyleIsCurrency;
    // Both numbers must be whole, as one formatter serves both: 4.5 of 10 uses the fractional one
    // for the 10 too. The stored target is tested rather than the denominator, since a target of 0
    // is whole but the 0.000001 that replaces it is not.
    const bool whole = isWhole(amount) && isWhole(preview.progressTarget.value_or(1));
    const IcuNumberFormat &formatter = amountFormatter(currency, whole, locale);
    std::optional<QString> unit;
    if (preview.progressUnit) {
        const QString trimmed = preview.progressUnit->trimmed();
        if (!trimmed.isEmpty())
            unit = trimmed;
    }
    // The unit goes only to the target's text below.
    const QString amountText = progressAmountText(formatter, amount, currency, std::nullopt);
    const QString targetText = progressAmountText(formatter, denominator, currency, unit);
    return QString::number(percent(amount, denominator)) + QStringLiteral("% \u00B7 ") + amountText
           + u' ' + QCoreApplication::translate("FanCard", "of %1").arg(targetText);
}

double ProgressMiniRules::scrubAmount(const StructuredCardPreview &preview, double position,
                                      double denominator)
{
    // An infinite position also lands at 0, as this test comes before the one for the far end.
    if (!std::isfinite(position) || position < 0)
        position = 0;
    // The far end gives the target itself, even when it is no multiple of the step: with steps of
    // 4 towards 10, snapping alone would stop at 8.
    if (position >= 1)
        return denominator;
    const std::optional<double> current = preview.progressCurrent;
    const bool wholeNumbers = (!current || isWhole(*current)) && isWhole(denominator);
    const double step = preview.progressStep;
    double raw = position * denominator;
    // Nearest multiple of the step: 0.47 of 10 is 4.7, and with a step of 2 that becomes 2 steps,
    // so 4.
    if (step > 0)
        raw = std::round(raw / step) * step;
    // A step of 0 is whole too, so without snapping 4.7 becomes 5 here. A fractional step skips
    // this and keeps its fractions.
    if (wholeNumbers && isWhole(step))
        raw = std::round(raw);
    // An amount that is not a number (an endless step) counts as none.
    if (!(raw > 0))
        return 0;
    // Snapping can overshoot: 9.5 of 10 with a step of 6 rounds to 12 and is cut back to 10.
    return std::min(raw, denominator);
}

std::optional<HapticFeedback::Pattern>
ProgressMiniRules::scrubHaptic(const StructuredCardPreview &preview, double previous,
                               double amount, double denominator, bool wasScrubbing)
{
    if (!preview.progressHapticsEnabled || !wasScrubbing)
        return std::nullopt;
    // Fires on the move that reaches the target, such as 9 to 10 of 10, and not again while the
    // amount stays there.
    if (amount >= denominator && denominator > previous)
        return HapticFeedback::Pattern::levelChange;
    if (wholePercent(previous, denominator) != wholePercent(amount, denominator))
        return HapticFeedback::Pattern::alignment;
    return std::nullopt;
}

bool ProgressMiniRules::sameAmount(std::optional<double> a, std::optional<double> b)
{
    if (!a || !b)
        return !a && !b;
    // NaN compares unequal to itself, so without the second test an unchanged NaN would look like
    // a change.
    return *a == *b || (std::isnan(*a) && std::isnan(*b));
}
