#pragma once

#include "model/tables/formulas/FormulaTree.h"
#include "model/tables/formulas/FormulaValue.h"

// How formula values turn into one another.
std::expected<double, FormulaErrorKind> coerceToNumber(const FormulaValue &value);
QString coerceToText(const FormulaValue &value);
std::expected<bool, FormulaErrorKind> coerceToBool(const FormulaValue &value);
// Finite and at most 1e9 in magnitude, truncated toward zero.
std::expected<qint64, FormulaErrorKind> coerceToInteger(double number);

// A function's integer argument (places, counts): coerceToNumber, then coerceToInteger.
std::expected<qint64, FormulaErrorKind> coerceToWholeNumber(const FormulaValue &value);

bool compareFormulaValues(const FormulaValue &left, const FormulaValue &right,
                          FormulaComparison op);

// An integral number below 1e15 as its digits ("3", "-12", "0" for −0); any other as its
// shortest round-trip text with the locale's decimal separator.
QString numberAsText(double number);
