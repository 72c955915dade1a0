/*
 * Turns progress amounts and ratios into locale text. The make functions set up ICU formatters,
 * and progressAmountText applies one and adds the unit. ProgressAmounts makes a new formatter for
 * each text, while ProgressCardFormatters keeps its own between calls. Those kept formatters hold
 * the style and whole-number state they were made with, so follow has to run when the record
 * changes.
 */
#include "model/objects/cards/ProgressAmounts.h"

#include <cmath>

namespace {

bool progressIsWhole(double value)
{
    // NaN never equals itself and so counts as fractional; an infinite value counts as whole.
    return value == std::round(value); // std::round halves away from zero
}

} // namespace

IcuNumberFormat makeProgressAmountFormatter(bool currency, bool wholeNumbers, const QLocale &locale)
{
    IcuNumberFormat::Options options;
    if (currency) {
        options.style = IcuNumberFormat::Style::currency;
        if (wholeNumbers)
            options.minimumFractionDigits = options.maximumFractionDigits = 0;
    } else {
        options.minimumFractionDigits = 0;
        options.maximumFractionDigits = wholeNumbers ? 0 : 6;
    }
    return IcuNumberFormat(locale, options);
}

IcuNumberFormat makeProgressPercentFormatter(const QLocale &locale)
{
    return IcuNumberFormat(locale, {.style = IcuNumberFormat::Style::percent,
                                    .minimumFractionDigits = std::nullopt,
                                    .maximumFractionDigits = 0});
}

QString progressAmountText(const IcuNumberFormat &formatter, double value, bool currency,
                           const std::optional<QString> &unit)
{
    QString text;
    if (!std::isfinite(value)) {
        // Nothing to show: not a number, or beyond every amount a card holds.
        text = QStringLiteral("0");
    } else if (const auto formatted = formatter.format(value)) {
        text = *formatted;
    } else {
        // Converting a double outside the qint64 range is undefined, so the value is first held to
        // 9e18, just inside the limit of about 9.22e18.
        const double whole = std::clamp(std::trunc(value), -9e18, 9e18);
        text = QString::number(qint64(whole));
    }
    // The unit follows the fallback texts too: a value that is not finite reads "0 km" when the
    // unit is km.
    if (!currency && unit)
        text += u' ' + *unit;
    return text;
}

QString formatProgressAmount(double value, bool currency, const std::optional<QString> &unit,
                             bool wholeNumbers, const QLocale &locale)
{
    return progressAmountText(makeProgressAmountFormatter(currency, wholeNumbers, locale), value,
                              currency, unit);
}

int wholePercent(double value, double goal)
{
    if (!std::isfinite(value) || !std::isfinite(goal) || !(goal > 0))
        return 0;
    const double ratio = value / goal;
    if (!(ratio >= 0))
        return 0;
    // 3 of 8 gives 37.5 and rounds to 38; 5 of 4 is capped at 100. The cap also keeps a ratio that
    // overflowed to infinity out of lround.
    return int(std::lround(std::min(ratio, 1.0) * 100));
}

ProgressAmounts ProgressAmounts::of(const FloatingProgress &progress)
{
    ProgressAmounts amounts;
    amounts.current = progress.current;
    amounts.target = progress.target;
    amounts.style = progress.style;
    amounts.unit = progress.unit;
    return amounts;
}

bool ProgressAmounts::usesWholeNumbers() const
{
    return progressIsWhole(current) && progressIsWhole(target);
}

QString ProgressAmounts::formatted(double value, bool wholeNumbers, const QLocale &locale) const
{
    return formatProgressAmount(value, style == Style::currency, unit, wholeNumbers, locale);
}

QString ProgressAmounts::reachedOfTarget(const QLocale &locale) const
{
    // One decision serves both sides: with 2.5 of 10, the goal is formatted with fractions allowed
    // as well.
    const bool whole = usesWholeNumbers();
    return formatted(current, whole, locale) + QStringLiteral(" / ") +
           formatted(target, whole, locale);
}

QString ProgressCardFormatters::amount(double value, const FloatingProgress &record)
{
    const bool currency = record.style == ProgressValueStyle::currency;
    const bool whole = record.usesWholeNumbers();
    // A value such as 2.5 on a card of 2 / 10 would lose its fraction in m_amount, so it gets a
    // second formatter.
    if (whole && !progressIsWhole(value)) {
        if (!m_fractionalAmount)
            m_fractionalAmount = makeProgressAmountFormatter(currency, false, QLocale());
        return progressAmountText(*m_fractionalAmount, value, currency, record.unit);
    }
    if (!m_amount)
        m_amount = makeProgressAmountFormatter(currency, whole, QLocale());
    return progressAmountText(*m_amount, value, currency, record.unit);
}

QString ProgressCardFormatters::percent(double value, double goal)
{
    if (!m_percent)
        m_percent = makeProgressPercentFormatter(QLocale());
    // A goal of 0 would divide by zero. A NaN goal passes through std::max and is caught by the
    // finite check below.
    const double ratio = value / std::max(goal, 0.000001);
    const auto text = std::isfinite(ratio) ? m_percent->format(ratio) : std::nullopt;
    return text.value_or(QStringLiteral("0%"));
}

void ProgressCardFormatters::follow(const FloatingProgress &previous, const FloatingProgress &next)
{
    if (previous.style == next.style && previous.usesWholeNumbers() == next.usesWholeNumbers() &&
        previous.unit == next.unit)
        return;
    // The percent formatter depends on the locale alone, so no change of record makes it outdated.
    m_amount.reset();
    m_fractionalAmount.reset();
}
