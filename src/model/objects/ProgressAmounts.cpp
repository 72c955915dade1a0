/*
 * Copies the amounts out of a progress card and turns them into text for a locale. The choice
 * between whole and fractional numbers is made once for both amounts, then passed to the
 * formatting of each.
 */
#include "model/objects/ProgressAmounts.h"

#include "model/objects/FloatingProgress.h"

#include <QtCore/QLocale>
#include <cmath>

namespace {

bool progressIsWhole(double value)
{
    // NaN never equals itself, so it does not count as whole.
    return value == std::round(value); // std::round halves away from zero
}

} // namespace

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
    // Returns a bare 0, with neither unit nor currency sign.
    if (!std::isfinite(value))
        return QString::number(qint64(0));
    if (style == Style::currency)
        return wholeNumbers ? locale.toCurrencyString(value, QString(), 0)
                            : locale.toCurrencyString(value);
    QString text = locale.toString(value, 'f', wholeNumbers ? 0 : 6);
    if (!wholeNumbers) {
        // At most six fraction digits, and none that are only trailing zeros.
        const QString decimal = locale.decimalPoint();
        // Without a decimal separator, trimming zeros would turn 100 into 1. With one, "2.500000"
        // becomes "2.5", and "3.000000" becomes "3." and then loses its separator too.
        if (text.contains(decimal)) {
            while (text.endsWith(locale.zeroDigit()))
                text.chop(locale.zeroDigit().size());
            if (text.endsWith(decimal))
                text.chop(decimal.size());
        }
    }
    return unit ? text + u' ' + *unit : text;
}

QString ProgressAmounts::reachedOfTarget(const QLocale &locale) const
{
    // With 3 of 10.5 in currency style, both amounts therefore get the locale's usual fraction
    // digits.
    const bool whole = usesWholeNumbers();
    return formatted(current, whole, locale) + QStringLiteral(" / ") +
           formatted(target, whole, locale);
}
