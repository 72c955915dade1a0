#pragma once

// The named functions whose arguments are all evaluated first; not for use outside the
// formula engine.

#include "model/tables/formulas/FormulaValue.h"

#include <span>
#include <vector>

using FormulaArguments = std::vector<FormulaValue>;

struct FormulaFunction
{
    QStringView name; // upper case
    int minimumArguments;
    int maximumArguments; // -1: any number
    FormulaResult (*apply)(const FormulaArguments &arguments);
};

std::span<const FormulaFunction> logicAndMathFunctions();
std::span<const FormulaFunction> textFunctions();
std::span<const FormulaFunction> dateFunctions();
