/*
 * Follows references from a formula to other cells, by column within a given row or by column and
 * row. Both ways check the position, then share one helper that reads stored text as a number
 * where possible and runs a formula with the shared state. A cell is marked active while its
 * formula runs, so a loop of references ends in a cycle error.
 */
#include "model/tables/FormulaEvaluator.h"

#include "model/tables/FloatingTable.h"
#include "model/tables/FormulaText.h"
#include "model/tables/TableNumberReading.h"

namespace {

// The value a referenced cell holds: its formula's result, its number, or its text as stored.
FormulaResult referencedValue(const FormulaVisitKey &key, const QString &rawValue, qint64 row,
                              const FloatingTable &table, FormulaEvaluationState &state)
{
    if (state.isActive(key))
        return std::unexpected(FormulaErrorKind::cycle);
    const auto source = formulaSourceOf(rawValue);
    if (!source) {
        if (const auto number = readTableNumber(rawValue))
            return *number;
        return rawValue;
    }
    // The mark spans just the nested evaluation. With A1 pointing at B1 and B1 back at A1, the
    // second visit to B1 at the latest finds it and stops.
    state.active.insert(key);
    FormulaResult result = evaluateFormulaSource(*source, table, row, state);
    state.active.erase(key);
    return result;
}

} // namespace

// Titles match without regard to case; of duplicates the leftmost wins, and -1 means none.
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
    // A row too short for the column is an error here, whereas evaluateCellReference reads it as
    // empty.
    if (column >= tableRow.cells.size())
        return formulaError(FormulaErrorKind::reference);
    return referencedValue({row, table.columns[column].id, std::nullopt},
                           tableRow.cells[column].rawValue, row, table, state);
}

FormulaResult evaluateCellReference(qint64 column, qint64 row, const FloatingTable &table,
                                    FormulaEvaluationState &state)
{
    if (row < 0 || row >= table.rows.size() || column < 0 || column >= table.columns.size())
        return formulaError(FormulaErrorKind::reference);
    const TableRow &tableRow = table.rows[row];
    // Gives rawValue a lasting object to refer to when the row has no such cell.
    static const QString emptyCell;
    const QString &rawValue =
        column < tableRow.cells.size() ? tableRow.cells[column].rawValue : emptyCell;
    return referencedValue({row, table.columns[column].id, std::nullopt}, rawValue, row, table,
                           state);
}
