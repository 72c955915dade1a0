#pragma once

#include "model/smartcalc/SmartCalcTypes.h"

#include <QtCore/QLocale>
#include <optional>

// Cuts a calculation text into tokens in a locale: numbers with their currency, percent sign
// or duration, the lexicon's number and operator words, function names before "(", defined
// names of several words and free-text labels. None means the text is not a calculation.
namespace SmartCalc {

std::optional<Tokens> tokenize(const QString &text, const std::optional<QLocale> &locale,
                               const Environment &environment);

// The tokens are one number, or a minus and one number: a typed value, not a calculation.
bool isSignedNumber(const std::optional<Tokens> &tokens);

} // namespace SmartCalc
