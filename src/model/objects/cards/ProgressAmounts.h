#pragma once

#include "model/objects/cards/FloatingProgress.h"
#include "model/values/IcuNumberFormat.h"

#include <QtCore/QLocale>
#include <QtCore/QString>
#include <optional>

// How a progress card's amounts read, on the card, in its copies and exports and in previews:
// ICU numbers of the locale, with grouping and up to six fraction digits (none for whole
// numbers), or the locale's currency (its own digits, none for whole numbers); with the number
// style the unit follows after a space. A number that is not finite reads "0".

// The formatter of amounts: currency or decimal, whole or with fraction digits.
IcuNumberFormat makeProgressAmountFormatter(bool currency, bool wholeNumbers, const QLocale &locale);
// The percent of the card: no fraction digits.
IcuNumberFormat makeProgressPercentFormatter(const QLocale &locale);
// The formatter's text for the value, or the value cut to an integer when it gives none; the
// unit after a space for the number style.
QString progressAmountText(const IcuNumberFormat &formatter, double value, bool currency,
                           const std::optional<QString> &unit);
// The same with a formatter made for this one text.
QString formatProgressAmount(double value, bool currency, const std::optional<QString> &unit,
                             bool wholeNumbers, const QLocale &locale = QLocale());
// The value as a percentage of the goal, 0 ... 100 and rounded; 0 without a finite value or a
// positive finite goal, and for a negative ratio.
int wholePercent(double value, double goal);

// The amounts of a progress card as its plain-text line gives them.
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

// The formatters one card keeps, made on first use in the current locale. The amount
// formatters follow the record's style, unit and whole-number state and are dropped when one
// of those changes; the percent formatter stays for the card's life.
class ProgressCardFormatters
{
public:
    // The card's text of an amount: a fractional value on a card whose record holds whole
    // numbers still shows its fraction.
    QString amount(double value, const FloatingProgress &record);
    // The value over the goal (at least 0.000001), not clamped: "150%", "-20%"; "0%" when the
    // formatter gives no text.
    QString percent(double value, double goal);
    // Before the card shows `next` in place of `previous`.
    void follow(const FloatingProgress &previous, const FloatingProgress &next);

private:
    std::optional<IcuNumberFormat> m_amount;
    std::optional<IcuNumberFormat> m_fractionalAmount;
    std::optional<IcuNumberFormat> m_percent;
};
