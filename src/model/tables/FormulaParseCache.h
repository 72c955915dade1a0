#pragma once

#include "model/tables/FormulaTree.h"
#include "model/tables/FormulaValue.h"

#include <memory>

// A formula source with its tree, or why it has none: `syntax`, or `value` for more than
// 2,048 tokens.
struct ParsedFormula
{
    QString source;
    std::expected<FormulaTree, FormulaErrorKind> tree;
};

// Tokenises and parses a source once: the result is kept in a bounded cache shared by every
// table, keyed by the source alone. Main thread only.
std::shared_ptr<const ParsedFormula> parsedFormula(QStringView source);
