#pragma once

#include <QtCore/QString>
#include <optional>

class QLocale;
struct FloatingProgress;

// The amounts of a progress card and how they read: numbers with grouping and up to six
// fraction digits, or the locale's currency; with the number style the unit follows.
struct ProgressAmounts
{
    enum class Style { number, currency };

    double current = 0;
    double target = 100;
    Style style = Style::number;
    std::optional<QString> unit;

    // From the card's record, each value checked as the record's reader checks it.
    static ProgressAmounts of(const FloatingProgress &progress);

    // Both amounts are whole numbers.
    bool usesWholeNumbers() const;
    QString formatted(double value, bool wholeNumbers, const QLocale &locale) const;
};
