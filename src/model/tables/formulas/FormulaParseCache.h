#pragma once

#include "model/tables/formulas/FormulaTree.h"
#include "model/tables/formulas/FormulaValue.h"

#include <memory>

// A formula source with its tree, or why it has none: `syntax`, or `value` for more than
// 2,048 tokens or a source longer than formulas may be (which is never tokenised and whose
// text is not kept).
struct ParsedFormula
{
    QString source;
    std::expected<FormulaTree, FormulaErrorKind> tree;
    bool exceedsTextLimit = false;
};

// Tokenises and parses a source once: the result is kept in a bounded cache shared by every
// table, keyed by the source alone. The reference holds until the next call: copy it to keep
// the tree. Main thread only.
const std::shared_ptr<const ParsedFormula> &parsedFormula(QStringView source);
