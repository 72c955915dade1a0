/*
 * Evaluates a formula for one row by walking its parsed tree. evaluateFormulaSource obtains the
 * tree, evaluateParsedFormula applies the depth limit and the result cache, evaluateExpr charges a
 * step and a nesting level, and evaluateNode acts on the kind of node. References and aggregates
 * lead from there to the formulas of other cells with the same state, so the limits cover the
 * whole web of cells and not just one formula. Errors travel back as unexpected values, which lets
 * the counters be restored on the way out.
 */
#include "model/tables/formulas/FormulaEvaluator.h"

#include "model/tables/formulas/FormulaCoercion.h"
#include "model/tables/formulas/FormulaParseCache.h"
#include "model/tables/formulas/FormulaParser.h"
#include "model/tables/formulas/FormulaText.h"

#include <QtCore/QHashFunctions>

// Both parts are hashed because the same source can give another value in another row.
size_t FormulaEvaluationState::CacheKeyHash::operator()(const CacheKey &key) const
{
    return qHashMulti(0, key.source, key.row);
}

FormulaResult boundedText(QString text)
{
    if (exceedsFormulaTextLimit(text))
        return std::unexpected(FormulaErrorKind::value);
    return text;
}

FormulaResult evaluateFormulaSource(QStringView source, const FloatingTable &table, qint64 row,
                                    FormulaEvaluationState &state)
{
    // The copy holds the tree while it is evaluated, whatever the parse cache drops meanwhile.
    const std::shared_ptr<const ParsedFormula> parsed = parsedFormula(source);
    return evaluateParsedFormula(*parsed, table, row, state);
}

FormulaResult evaluateParsedFormula(const ParsedFormula &parsed, const FloatingTable &table,
                                    qint64 row, FormulaEvaluationState &state)
{
    if (parsed.exceedsTextLimit || state.depth >= FormulaEvaluationState::maximumDepth) {
        // Emptying the budget makes this failure spread. An aggregate leaves out a cell that
        // merely fails, but it stops when no steps remain.
        state.remainingSteps = 0;
        return std::unexpected(FormulaErrorKind::value);
    }
    // The cache is consulted before any step is charged, so a hit costs nothing. It holds
    // successful values only.
    if (!state.cache.empty()) {
        if (auto hit = state.cache.find({parsed.source, row}); hit != state.cache.end())
            return hit->second;
    }
    if (!parsed.tree)
        return std::unexpected(parsed.tree.error());

    ++state.depth;
    FormulaResult result = evaluateExpr({*parsed.tree, table, row, state}, parsed.tree->root);
    --state.depth;
    // Even a good result is refused once the budget is used up, so a formula that takes the very
    // last step fails too.
    if (result && state.remainingSteps <= 0)
        return std::unexpected(FormulaErrorKind::value);
    // Errors are not stored: a cycle, for example, depends on which cells are active now, and the
    // same source and row may succeed later.
    if (result && !state.usedAggregate)
        state.cache.emplace(FormulaEvaluationState::CacheKey{parsed.source, row}, *result);
    return result;
}

namespace {

using NodeKind = FormulaNode::Kind;

bool isOperator(NodeKind kind)
{
    return kind == NodeKind::binary || kind == NodeKind::concat || kind == NodeKind::comparison;
}

FormulaResult arithmetic(FormulaArithmetic op, double left, double right)
{
    switch (op) {
    case FormulaArithmetic::add:
        return left + right;
    case FormulaArithmetic::sub:
        return left - right;
    case FormulaArithmetic::mul:
        return left * right;
    case FormulaArithmetic::div:
        // This also catches negative zero, which compares equal to 0. Otherwise the division would
        // give an infinity or NaN instead of an error.
        if (right == 0)
            return std::unexpected(FormulaErrorKind::divideByZero);
        return left / right;
    }
    // Reached only by a value outside the enum, which is possible because the operator is cast
    // from the node's `op`.
    return std::unexpected(FormulaErrorKind::syntax);
}

// One operator applied to its evaluated left operand: the right one is evaluated here, after
// the left one is coerced, so a failure on the left wins.
FormulaResult applyOperator(const FormulaScope &scope, const FormulaNode &node,
                            const FormulaValue &left)
{
    switch (node.kind) {
    case NodeKind::binary: {
        const auto a = coerceToNumber(left);
        if (!a)
            return std::unexpected(a.error());
        const FormulaResult right = evaluateExpr(scope, node.right);
        if (!right)
            return right;
        const auto b = coerceToNumber(*right);
        if (!b)
            return std::unexpected(b.error());
        return arithmetic(FormulaArithmetic(node.op), *a, *b);
    }
    case NodeKind::concat: {
        const QString text = coerceToText(left);
        const FormulaResult right = evaluateExpr(scope, node.right);
        if (!right)
            return right;
        return boundedText(text + coerceToText(*right));
    }
    // Only comparisons arrive here, since both callers pass nothing but operator nodes.
    default: {
        const FormulaResult right = evaluateExpr(scope, node.right);
        if (!right)
            return right;
        return compareFormulaValues(left, *right, FormulaComparison(node.op));
    }
    }
}

// A chain such as 1+2+…+1000 is a left spine a thousand nodes deep: it is walked with a
// loop, spending the steps top-down as a recursive walk would, then folded bottom-up.
FormulaResult evaluateChain(const FormulaScope &scope, FormulaNode::Index top)
{
    // For 1+2+3 the spine holds the outer plus, then the inner one, and `below` ends at 1. Folding
    // from the back gives 1, then 3, then 6.
    std::vector<FormulaNode::Index> spine{top};
    FormulaNode::Index below = scope.tree.node(top).left;
    while (isOperator(scope.tree.node(below).kind)) {
        // The top node was paid for in evaluateExpr, so the loop charges only the operators
        // beneath it.
        if (!scope.state.spendStep())
            return std::unexpected(FormulaErrorKind::value);
        spine.push_back(below);
        below = scope.tree.node(below).left;
    }
    FormulaResult value = evaluateExpr(scope, below);
    // The first failure ends the fold, and the right operands further up are never evaluated.
    for (auto node = spine.rbegin(); value && node != spine.rend(); ++node)
        value = applyOperator(scope, scope.tree.node(*node), *value);
    return value;
}

} // namespace

namespace {

FormulaResult evaluateNode(const FormulaScope &scope, FormulaNode::Index index);

} // namespace

FormulaResult evaluateExpr(const FormulaScope &scope, FormulaNode::Index index)
{
    FormulaEvaluationState &state = scope.state;
    if (!state.spendStep())
        return std::unexpected(FormulaErrorKind::value);
    // Past the nesting limit the whole evaluation fails, as past the depth limit.
    if (state.nesting >= FormulaEvaluationState::maximumNesting) {
        state.remainingSteps = 0;
        return std::unexpected(FormulaErrorKind::value);
    }
    // The level lives in the shared state and is not reset for a referenced cell's formula, so it
    // adds up across cells. A chain handled by evaluateChain takes one level, however long its
    // spine.
    ++state.nesting;
    FormulaResult result = evaluateNode(scope, index);
    --state.nesting;
    return result;
}

namespace {

FormulaResult evaluateNode(const FormulaScope &scope, FormulaNode::Index index)
{
    const FormulaNode &node = scope.tree.node(index);
    switch (node.kind) {
    case NodeKind::number:
        return node.number;
    case NodeKind::stringLit:
        return node.text;
    case NodeKind::boolLit:
        return node.boolean;
    case NodeKind::columnRef: {
        // Titles come before addresses: if a column is titled B2, the name B2 reads that column in
        // the current row and not the cell at that address.
        if (const qsizetype column = columnIndexNamed(scope.table, node.text); column >= 0)
            return evaluateColumnReference(column, scope.table, scope.row, scope.state);
        if (const auto address = parseCellAddress(node.text))
            return evaluateCellReference(address->column, address->row, scope.table, scope.state);
        return std::unexpected(FormulaErrorKind::name);
    }
    // A range has no single value, so evaluating one as an ordinary operand is an error.
    case NodeKind::cellRange:
        return std::unexpected(FormulaErrorKind::value);
    case NodeKind::unaryMinus: {
        const FormulaResult operand = evaluateExpr(scope, node.left);
        if (!operand)
            return operand;
        const auto number = coerceToNumber(*operand);
        if (!number)
            return std::unexpected(number.error());
        return -*number;
    }
    case NodeKind::binary:
    case NodeKind::concat:
    case NodeKind::comparison:
        // The spine is needed only when the left operand is itself an operator. A lone operator
        // such as 1+2 goes straight to applyOperator.
        if (isOperator(scope.tree.node(node.left).kind))
            return evaluateChain(scope, index);
        if (const FormulaResult left = evaluateExpr(scope, node.left); !left)
            return left;
        else
            return applyOperator(scope, node, *left);
    case NodeKind::aggregateOverColumn:
    case NodeKind::aggregateOverRange: {
        const auto number =
            evaluateAggregate(FormulaAggregate(node.op), node, scope.table, scope.state);
        if (!number)
            return std::unexpected(number.error());
        return *number;
    }
    case NodeKind::function:
        return evaluateFunctionCall(scope, node);
    }
    return std::unexpected(FormulaErrorKind::syntax);
}

} // namespace
