#pragma once

// The evaluator's parts, shared by its files; not for use outside the formula engine.

#include "model/tables/formulas/FormulaEvaluation.h"

struct FloatingTable;
struct ParsedFormula;

// One formula source being evaluated for one row.
struct FormulaScope
{
    const FormulaTree &tree;
    const FloatingTable &table;
    qint64 row;
    FormulaEvaluationState &state;
};

// evaluateFormulaSource for a source parsed already.
FormulaResult evaluateParsedFormula(const ParsedFormula &parsed, const FloatingTable &table,
                                    qint64 row, FormulaEvaluationState &state);
FormulaResult evaluateExpr(const FormulaScope &scope, FormulaNode::Index index);
FormulaResult evaluateFunctionCall(const FormulaScope &scope, const FormulaNode &call);

FormulaResult evaluateColumnReference(qsizetype column, const FloatingTable &table, qint64 row,
                                      FormulaEvaluationState &state);
FormulaResult evaluateCellReference(qint64 column, qint64 row, const FloatingTable &table,
                                    FormulaEvaluationState &state);

// The first column titled `name`, ignoring case; -1 when none is.
qsizetype columnIndexNamed(const FloatingTable &table, QStringView name);

std::expected<double, FormulaErrorKind> evaluateAggregate(FormulaAggregate kind,
                                                          const FormulaNode &target,
                                                          const FloatingTable &table,
                                                          FormulaEvaluationState &state);
// SUMIF, COUNTIF, AVERAGEIF (upper-cased) over the named columns.
FormulaResult evaluateConditionalAggregate(QStringView name, QStringView criteriaColumn,
                                           const FormulaValue &criterion,
                                           std::optional<QStringView> sumColumn,
                                           const FloatingTable &table,
                                           FormulaEvaluationState &state);

// A text a formula makes, or `value` when it is longer than the engine holds.
FormulaResult boundedText(QString text);
