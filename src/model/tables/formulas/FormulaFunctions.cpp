/*
 * Evaluates a function call node of a formula tree. The name is upper-cased and first offered to
 * evaluateLazyCall, whose functions choose which arguments to evaluate. Any other call has its
 * arguments evaluated from left to right, stopping at the first error, and is then looked up in
 * the function tables, checked for its argument count and applied. Arguments go back through
 * evaluateExpr, so nested calls recurse through here.
 */
#include "model/tables/formulas/FormulaFunctions.h"

#include "model/tables/formulas/FormulaCoercion.h"
#include "model/tables/formulas/FormulaEvaluator.h"

namespace {

using NodeKind = FormulaNode::Kind;

// The name must already be upper case, as the comparison is exact. The pointer refers to the table
// entry itself, not to the copied span, so it outlives the loop.
const FormulaFunction *functionNamed(QStringView upperName)
{
    for (const auto family : {logicAndMathFunctions(), textFunctions(), dateFunctions()}) {
        for (const FormulaFunction &function : family) {
            if (function.name == upperName)
                return &function;
        }
    }
    return nullptr;
}

// The functions that decide themselves which arguments to evaluate; nullopt for any other.
std::optional<FormulaResult> evaluateLazyCall(const FormulaScope &scope, QStringView name,
                                              std::span<const FormulaNode::Index> arguments)
{
    const size_t count = arguments.size();
    // Nothing is remembered between calls: asking for the same argument twice would evaluate it
    // twice.
    auto argument = [&](size_t i) {
        return evaluateExpr(scope, arguments[i]);
    };
    if (name == u"IFERROR") {
        if (count != 2)
            return formulaError(FormulaErrorKind::value);
        const FormulaResult first = argument(0);
        // The second argument is evaluated only if the first failed, and its own error is then the
        // result.
        return first ? first : argument(1);
    }
    if (name == u"ISERROR") {
        if (count != 1)
            return formulaError(FormulaErrorKind::value);
        // The argument's error ends here: it is turned into true and not passed on.
        return FormulaResult(!argument(0).has_value());
    }
    if (name == u"IF") {
        if (count != 2 && count != 3)
            return formulaError(FormulaErrorKind::value);
        const FormulaResult condition = argument(0);
        if (!condition)
            return condition;
        const auto truth = coerceToBool(*condition);
        if (!truth)
            return std::unexpected(truth.error());
        // Only the chosen branch is evaluated, so an error in the other one does not surface.
        if (*truth)
            return argument(1);
        // Without a third argument a false condition gives the value false, not an error.
        return count == 3 ? argument(2) : FormulaResult(false);
    }
    if (name == u"SUMIF" || name == u"COUNTIF" || name == u"AVERAGEIF") {
        // Only SUMIF takes a third argument; COUNTIF and AVERAGEIF need exactly two.
        if (count != 2 && !(count == 3 && name == u"SUMIF"))
            return formulaError(FormulaErrorKind::value);
        // The first argument is read as a node and not evaluated, because the aggregate needs the
        // column's name and not a value.
        const FormulaNode &criteriaColumn = scope.tree.node(arguments[0]);
        if (criteriaColumn.kind != NodeKind::columnRef)
            return formulaError(FormulaErrorKind::value);
        const FormulaResult criterion = argument(1);
        if (!criterion)
            return criterion;
        std::optional<QStringView> sumColumn;
        if (count == 3 && scope.tree.node(arguments[2]).kind == NodeKind::columnRef)
            sumColumn = scope.tree.node(arguments[2]).text;
        return evaluateConditionalAggregate(name, criteriaColumn.text, *criterion, sumColumn,
                                            scope.table, scope.state);
    }
    // An empty optional means the name is not handled here, which keeps it apart from a handled
    // call that ended in an error.
    return std::nullopt;
}

} // namespace

FormulaResult evaluateFunctionCall(const FormulaScope &scope, const FormulaNode &call)
{
    const QString name = call.text.toUpper();
    // In a function node `left` is an offset into the tree's argument list and `right` a count:
    // left 4 and right 2 mean entries 4 and 5.
    const std::span<const FormulaNode::Index> arguments(scope.tree.arguments.data() + call.left,
                                                        size_t(call.right));
    // This has to come before the loop below, which would return the error that IFERROR and
    // ISERROR are there to catch.
    if (auto lazy = evaluateLazyCall(scope, name, arguments))
        return *lazy;

    FormulaArguments values;
    values.reserve(arguments.size());
    for (const FormulaNode::Index argument : arguments) {
        FormulaResult value = evaluateExpr(scope, argument);
        if (!value)
            return value;
        values.push_back(std::move(*value));
    }
    // The lookup follows the evaluation, so an error in an argument wins over an unknown name or a
    // wrong count.
    const FormulaFunction *function = functionNamed(name);
    if (!function)
        return std::unexpected(FormulaErrorKind::name);
    const int count = int(values.size());
    // The functions in the tables index their arguments relying on this test. LEFT, with bounds 1
    // and 2, is refused here with none or with three.
    if (count < function->minimumArguments ||
        (function->maximumArguments >= 0 && count > function->maximumArguments))
        return formulaError(FormulaErrorKind::value);
    return function->apply(values);
}
