#pragma once

#include "model/smartcalc/SmartCalcTypes.h"

#include <QtCore/QLocale>
#include <optional>

// What looks like arithmetic and is not (dates, number pairs, ranges, telephone numbers, a word
// after a colon), and the folds that make those tests and result comparisons blind to the
// script of digits, fullwidth and typographic signs and invisible format characters.
namespace SmartCalc {

QString foldForPatterns(const QString &text);
QString foldDigits(const QString &text);
QString compactNumberText(const QString &text, const std::optional<QLocale> &locale = std::nullopt);
bool isDateLike(const QString &text, const std::optional<QLocale> &locale = std::nullopt);
bool isDateOrNumberPair(const QString &text, const std::optional<QLocale> &locale = std::nullopt);
bool isRangeOfDates(const QString &text, const std::optional<QLocale> &locale = std::nullopt);
bool isPhoneNumber(const QString &text);
bool hasArithmeticSignal(const QString &text, const std::optional<QLocale> &locale = std::nullopt);
bool isNonMathColonValue(const Tokens &tokens, const QString &text, const Environment &definitions);
bool matchesFormattedResult(const QString &typed, const QString &formatted,
                            const std::optional<QLocale> &locale = std::nullopt);
// "digits, one slash or hyphen, digits" on the folded text.
bool isNumberPair(const QString &foldedText);

} // namespace SmartCalc
