#include "model/tables/formulas/FormulaEvaluator.h"

#include "model/tables/FloatingTable.h"
#include "model/tables/formulas/FormulaText.h"
#include "model/tables/TableNumberReading.h"

namespace {

// The value a referenced cell holds: its formula's result, its number, or its text as stored.
// A single cell is read past the memo: one reference does not pay for a memo of its table.
FormulaResult referencedValue(qint64 row, qsizetype column, const QString &rawValue,
                              const FloatingTable &table, FormulaEvaluationState &state)
{
    const FormulaVisitKey key = FormulaVisitKey::cell(row, column);
    if (state.isActive(key))
        return std::unexpected(FormulaErrorKind::cycle);
    const auto source = formulaSourceOf(rawValue);
    if (!source) {
        if (const auto number = readTableNumber(rawValue))
            return *number;
        return rawValue;
    }
    state.active.push_back(key);
    FormulaResult result = evaluateFormulaSource(*source, table, row, state);
    state.leave();
    return result;
}

} // namespace

qsizetype columnIndexNamed(const FloatingTable &table, QStringView name)
{
    for (qsizetype index = 0; index < table.columns.size(); ++index) {
        if (name.compare(table.columns[index].title, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

FormulaResult evaluateColumnReference(qsizetype column, const FloatingTable &table, qint64 row,
                                      FormulaEvaluationState &state)
{
    if (row < 0 || row >= table.rows.size() || column < 0 || column >= table.columns.size())
        return formulaError(FormulaErrorKind::reference);
    const TableRow &tableRow = table.rows[row];
    if (column >= tableRow.cells.size())
        return formulaError(FormulaErrorKind::reference);
    return referencedValue(row, column, tableRow.cells[column].rawValue, table, state);
}

FormulaResult evaluateCellReference(qint64 column, qint64 row, const FloatingTable &table,
                                    FormulaEvaluationState &state)
{
    if (row < 0 || row >= table.rows.size() || column < 0 || column >= table.columns.size())
        return formulaError(FormulaErrorKind::reference);
    const TableRow &tableRow = table.rows[row];
    // A row whose cells stop short of the column reads as an empty cell.
    static const QString emptyCell;
    const QString &rawValue =
        column < tableRow.cells.size() ? tableRow.cells[column].rawValue : emptyCell;
    return referencedValue(row, column, rawValue, table, state);
}
