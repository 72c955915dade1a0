#pragma once

#include <QtCore/QString>
#include <expected>
#include <variant>

// What a formula gives: a number, a text or a truth value.
using FormulaValue = std::variant<double, QString, bool>;

enum class FormulaErrorKind { syntax, reference, name, divideByZero, value, cycle };

// The engine reports failures as values; nothing in it throws.
using FormulaResult = std::expected<FormulaValue, FormulaErrorKind>;

inline std::unexpected<FormulaErrorKind> formulaError(FormulaErrorKind kind)
{
    return std::unexpected(kind);
}

// The text a cell shows for a failure ("#ERROR!", "#REF!", …).
QString formulaErrorText(FormulaErrorKind kind);
