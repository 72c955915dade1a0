#pragma once

#include "model/tables/formulas/FormulaToken.h"
#include "model/tables/formulas/FormulaTree.h"

#include <optional>

// A cell address, zero-based. Read in 64 bits: a number beyond that is no address.
struct FormulaCellAddress
{
    qint64 column = 0;
    qint64 row = 0;

    bool operator==(const FormulaCellAddress &) const = default;
};

// The tree of a whole token list; `syntax` when it is not one expression.
std::expected<FormulaTree, FormulaErrorKind> parseFormula(const std::vector<FormulaToken> &tokens);

// "B3" → column 1, row 2; at most seven letters A to Z (any case), then a row of at least 1.
std::optional<FormulaCellAddress> parseCellAddress(QStringView name);

// SUM, AVG or MEAN, MIN, MAX, COUNT in any case.
std::optional<FormulaAggregate> aggregateKind(QStringView name);
