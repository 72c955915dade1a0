#pragma once

#include "model/objects/FloatingProgress.h"

#include <QtCore/QString>
#include <optional>

class QLocale;

// The amounts of a progress card and how they read: numbers with grouping and up to six
// fraction digits, or the locale's currency; with the number style the unit follows.
struct ProgressAmounts
{
    using Style = ProgressValueStyle;

    double current = 0;
    double target = 100;
    Style style = Style::number;
    std::optional<QString> unit;

    // From the card's record.
    static ProgressAmounts of(const FloatingProgress &progress);

    // Both amounts are whole numbers.
    bool usesWholeNumbers() const;
    QString formatted(double value, bool wholeNumbers, const QLocale &locale) const;
    // "3 / 10": the amount reached and the goal, fractions only where either is fractional.
    QString reachedOfTarget(const QLocale &locale) const;
};
