/*
 * Turns each failure kind a formula can end in into the fixed marker text its cell shows.
 */
#include "model/tables/formulas/FormulaValue.h"

QString formulaErrorText(FormulaErrorKind kind)
{
    switch (kind) {
    case FormulaErrorKind::syntax:
        return QStringLiteral("#ERROR!");
    case FormulaErrorKind::reference:
        return QStringLiteral("#REF!");
    case FormulaErrorKind::name:
        return QStringLiteral("#NAME?");
    case FormulaErrorKind::divideByZero:
        return QStringLiteral("#DIV/0!");
    case FormulaErrorKind::value:
        return QStringLiteral("#VALUE!");
    case FormulaErrorKind::cycle:
        return QStringLiteral("#CYCLE!");
    }
    // Reached only when the value matches no enumerator, so a text comes back even then.
    return QStringLiteral("#ERROR!");
}
