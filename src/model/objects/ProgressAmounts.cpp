#include "model/objects/ProgressAmounts.h"

#include "model/objects/FloatingProgress.h"
#include "model/values/TextCharacters.h"

#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <algorithm>
#include <cmath>

namespace {

constexpr double progressAmountLimit = 999999999;
constexpr qsizetype progressUnitLength = 12;

double progressNumber(const QJsonObject &object, QLatin1StringView key, double fallback)
{
    const QJsonValue value = object.value(key);
    return value.isDouble() ? value.toDouble() : fallback;
}

double progressSanitizedAmount(double value, bool allowsNegative)
{
    if (!std::isfinite(value))
        return 0;
    return std::clamp(value, allowsNegative ? -progressAmountLimit : 0.0, progressAmountLimit);
}

double progressSanitizedPositive(double value)
{
    if (!std::isfinite(value) || value <= 0)
        return 1;
    return std::clamp(value, 0.000001, progressAmountLimit);
}

bool progressIsWhole(double value)
{
    return value == std::round(value); // std::round halves away from zero
}

} // namespace

ProgressAmounts ProgressAmounts::of(const FloatingProgress &progress)
{
    const QJsonObject &stored = progress.retained.asRead;
    const QJsonValue negatives = stored.value(QLatin1StringView("allowsNegative"));
    const bool allowsNegative = negatives.isBool() && negatives.toBool();
    ProgressAmounts amounts;
    amounts.current = progressSanitizedAmount(
        progressNumber(stored, QLatin1StringView("current"), 0), allowsNegative);
    amounts.target =
        progressSanitizedPositive(progressNumber(stored, QLatin1StringView("target"), 100));
    if (stored.value(QLatin1StringView("style")).toString() == QLatin1StringView("currency"))
        amounts.style = Style::currency;
    const QString unit = TextCharacters::trimmedWhitespaceAndNewlines(
        stored.value(QLatin1StringView("unit")).toString());
    if (!unit.isEmpty())
        amounts.unit = unit.left(progressUnitLength);
    return amounts;
}

bool ProgressAmounts::usesWholeNumbers() const
{
    return progressIsWhole(current) && progressIsWhole(target);
}

QString ProgressAmounts::formatted(double value, bool wholeNumbers, const QLocale &locale) const
{
    if (!std::isfinite(value))
        return QString::number(qint64(0));
    if (style == Style::currency)
        return wholeNumbers ? locale.toCurrencyString(value, QString(), 0)
                            : locale.toCurrencyString(value);
    QString text = locale.toString(value, 'f', wholeNumbers ? 0 : 6);
    if (!wholeNumbers) {
        // At most six fraction digits, and none that are only trailing zeros.
        const QString decimal = locale.decimalPoint();
        if (text.contains(decimal)) {
            while (text.endsWith(locale.zeroDigit()))
                text.chop(locale.zeroDigit().size());
            if (text.endsWith(decimal))
                text.chop(decimal.size());
        }
    }
    return unit ? text + u' ' + *unit : text;
}
