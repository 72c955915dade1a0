/*
 * Evaluates the aggregates of table formulas: those over a range or a named column, and the
 * conditional ones that test each row against a criterion. Both mark the column or range they read
 * as active in the shared evaluation state, so a formula that comes back to it gets a cycle error
 * instead of recursing. Each cell read takes a step from the shared budget. Plain aggregates
 * gather numbers first and reduce them afterwards, leaving out formulas that fail; conditional
 * ones add up as they go and return the first failure.
 */
#include "model/tables/FormulaEvaluator.h"

#include "model/tables/FloatingTable.h"
#include "model/tables/FormulaCoercion.h"
#include "model/tables/FormulaText.h"
#include "model/tables/TableNumberReading.h"
#include "model/values/TextCharacters.h"

namespace {

using Numbers = std::expected<double, FormulaErrorKind>;

// The numbers an aggregate collects, and how many of its cells are not empty.
struct Collected
{
    std::vector<double> numbers;
    qint64 nonEmpty = 0;
};

// Every cell an aggregate reads costs a step, so a sheet of aggregates over aggregates stays
// within the budget of one display. False when the budget is spent.
bool collectCell(const FloatingTable &table, qint64 row, qsizetype column,
                 FormulaEvaluationState &state, Collected &collected)
{
    const TableRow &tableRow = table.rows[row];
    // A row too short for this column has nothing to read; it is skipped without costing a step or
    // counting as non-empty.
    if (column >= tableRow.cells.size())
        return true;
    if (!state.spendStep())
        return false;
    const QString &rawValue = tableRow.cells[column].rawValue;
    // Counted from the stored text before any formula runs, so a formula cell that fails still
    // adds to the count.
    if (!rawValue.isEmpty())
        ++collected.nonEmpty;
    if (const auto source = formulaSourceOf(rawValue)) {
        // A failing formula, its own cycle included, is left out.
        const FormulaResult value = evaluateFormulaSource(*source, table, row, state);
        if (value) {
            if (const auto number = coerceToNumber(*value))
                collected.numbers.push_back(*number);
        }
        // An exhausted budget ends the aggregate rather than leaving the rest out.
        return state.remainingSteps > 0;
    }
    if (const auto number = readTableNumber(rawValue))
        collected.numbers.push_back(*number);
    return true;
}

// For cells holding 3, abc and nothing, count gives 2 because it counts non-empty cells, while sum
// gives 3. With no numbers at all sum is 0, but the average, minimum and maximum have no answer
// and give a value error.
Numbers reduce(FormulaAggregate kind, const Collected &collected)
{
    const std::vector<double> &numbers = collected.numbers;
    if (kind == FormulaAggregate::count)
        return double(collected.nonEmpty);
    if (kind == FormulaAggregate::sum) {
        double sum = 0;
        for (double number : numbers)
            sum += number;
        return sum;
    }
    if (numbers.empty())
        return std::unexpected(FormulaErrorKind::value);
    if (kind == FormulaAggregate::avg) {
        double sum = 0;
        for (double number : numbers)
            sum += number;
        return sum / double(numbers.size());
    }
    // Starts from a collected number rather than 0, so negative numbers keep their true maximum:
    // -5 and -2 give -2.
    double best = numbers.front();
    for (double number : numbers) {
        if (kind == FormulaAggregate::min ? number < best : number > best)
            best = number;
    }
    return best;
}

// Marks the key as being evaluated until the guard ends; `cycle` when it already is.
class ActiveKey
{
public:
    ActiveKey(FormulaEvaluationState &state, FormulaVisitKey key)
        : m_state(state), m_key(std::move(key))
    {
        // Only the guard that inserted the key removes it. A nested guard that finds the key
        // active leaves it for the outer one, which is still reading.
        m_entered = !state.isActive(m_key);
        if (m_entered)
            state.active.insert(m_key);
    }
    ~ActiveKey()
    {
        if (m_entered)
            m_state.active.erase(m_key);
    }
    // A copy would erase the key while the original still needs it.
    ActiveKey(const ActiveKey &) = delete;
    ActiveKey &operator=(const ActiveKey &) = delete;
    bool entered() const { return m_entered; }

private:
    FormulaEvaluationState &m_state;
    FormulaVisitKey m_key;
    bool m_entered;
};

} // namespace

Numbers evaluateAggregate(FormulaAggregate kind, const FormulaNode &target,
                          const FloatingTable &table, FormulaEvaluationState &state)
{
    // Set before anything can fail, so an aggregate that ends in an error also stops the caching.
    state.usedAggregate = true;
    const auto budgetSpent = std::unexpected(FormulaErrorKind::value);
    Collected collected;
    if (target.kind == FormulaNode::Kind::aggregateOverRange) {
        const FormulaCellRange &range = target.range;
        // A table without columns gets a throwaway id, since front() needs a non-empty list; the
        // bounds check below then gives the reference error.
        const QUuid firstColumn =
            table.columns.isEmpty() ? QUuid::createUuid() : table.columns.front().id;
        const ActiveKey key(state, {-2, firstColumn, range});
        if (!key.entered())
            return std::unexpected(FormulaErrorKind::cycle);
        // The range is clipped to the table: rows 2 to 9 by index, in a table of five rows, read 2
        // to 4. Only a range with nothing left is a reference error.
        const qint64 lastRow = std::min<qint64>(range.endRow, table.rows.size() - 1);
        const qint64 lastColumn = std::min<qint64>(range.endColumn, table.columns.size() - 1);
        const qint64 firstRow = std::max<qint64>(range.startRow, 0);
        const qint64 firstColumnIndex = std::max<qint64>(range.startColumn, 0);
        if (lastRow < firstRow || lastColumn < firstColumnIndex)
            return std::unexpected(FormulaErrorKind::reference);
        for (qint64 row = firstRow; row <= lastRow; ++row) {
            for (qint64 column = firstColumnIndex; column <= lastColumn; ++column) {
                if (!collectCell(table, row, column, state, collected))
                    return budgetSpent;
            }
        }
    } else {
        const qsizetype column = columnIndexNamed(table, target.text);
        if (column < 0)
            return std::unexpected(FormulaErrorKind::name);
        // The guard must last through the loop, since formulas in these cells may name the same
        // column again.
        const ActiveKey key(state, {-1, table.columns[column].id, std::nullopt});
        if (!key.entered())
            return std::unexpected(FormulaErrorKind::cycle);
        for (qint64 row = 0; row < table.rows.size(); ++row) {
            if (!collectCell(table, row, column, state, collected))
                return budgetSpent;
        }
    }
    return reduce(kind, collected);
}

namespace {

// A conditional aggregate's reading of one cell; a failing formula fails the whole call.
FormulaResult readCellValue(qint64 row, qsizetype column, const FloatingTable &table,
                            FormulaEvaluationState &state)
{
    // A position outside the table or its row reads as empty text and costs nothing; past this
    // check each read takes a step.
    if (row < 0 || row >= table.rows.size() || column < 0 || column >= table.rows[row].cells.size())
        return QString();
    if (!state.spendStep())
        return std::unexpected(FormulaErrorKind::value);
    const QString &rawValue = table.rows[row].cells[column].rawValue;
    if (const auto source = formulaSourceOf(rawValue)) {
        FormulaResult value = evaluateFormulaSource(*source, table, row, state);
        // Text that a formula produces is read as a number where it can be, as stored text is
        // below, so both kinds of cell meet a criterion alike.
        if (value && std::holds_alternative<QString>(*value)) {
            if (const auto number = readTableNumber(std::get<QString>(*value)))
                return *number;
        }
        return value;
    }
    if (const auto number = readTableNumber(rawValue))
        return *number;
    return rawValue;
}

// A numeric cell is compared as a number where the criterion allows it: the cell 5 matches the
// text " 5 ", 1 matches a true criterion, and 0 matches blank text. Everything else is compared as
// text without regard to case.
bool matchesCriterion(const FormulaValue &cell, const FormulaValue &criterion)
{
    if (const double *x = std::get_if<double>(&cell)) {
        if (const double *wanted = std::get_if<double>(&criterion))
            return *wanted == *x;
        if (const bool *truth = std::get_if<bool>(&criterion))
            return *x == (*truth ? 1.0 : 0.0);
        const QString &text = std::get<QString>(criterion);
        const QString trimmed = TextCharacters::trimmedWhitespace(text);
        if (trimmed.isEmpty())
            return *x == 0;
        if (const auto number = readTableNumber(trimmed))
            return *number == *x;
        // The untrimmed text is compared here; trimming serves only the blank and number tests
        // above.
        return coerceToText(*x).compare(text, Qt::CaseInsensitive) == 0;
    }
    return coerceToText(criterion).compare(coerceToText(cell), Qt::CaseInsensitive) == 0;
}

} // namespace

FormulaResult evaluateConditionalAggregate(QStringView name, QStringView criteriaColumn,
                                           const FormulaValue &criterion,
                                           std::optional<QStringView> sumColumn,
                                           const FloatingTable &table,
                                           FormulaEvaluationState &state)
{
    state.usedAggregate = true;
    const auto nameError = std::unexpected(FormulaErrorKind::name);
    const qsizetype criteriaIndex = columnIndexNamed(table, criteriaColumn);
    if (criteriaIndex < 0)
        return nameError;
    // Without a separate sum column, the tested cells themselves are summed.
    qsizetype valueIndex = criteriaIndex;
    if (sumColumn) {
        valueIndex = columnIndexNamed(table, *sumColumn);
        if (valueIndex < 0)
            return nameError;
    }
    const ActiveKey criteriaKey(state, {-1, table.columns[criteriaIndex].id, std::nullopt});
    if (!criteriaKey.entered())
        return std::unexpected(FormulaErrorKind::cycle);
    // A second guard on the same column would find the first one's key and report a cycle, so it
    // is made only when the columns differ. The optional builds it in place because guards cannot
    // be copied.
    std::optional<ActiveKey> valueKey;
    if (valueIndex != criteriaIndex) {
        valueKey.emplace(state, FormulaVisitKey{-1, table.columns[valueIndex].id, std::nullopt});
        if (!valueKey->entered())
            return std::unexpected(FormulaErrorKind::cycle);
    }

    qint64 matches = 0;
    double sum = 0;
    qint64 numbers = 0;
    for (qint64 row = 0; row < table.rows.size(); ++row) {
        // Rows too short to reach the criteria column never match, not even a blank criterion.
        if (criteriaIndex >= table.rows[row].cells.size())
            continue;
        FormulaResult cell = readCellValue(row, criteriaIndex, table, state);
        if (!cell)
            return cell;
        // Truth values become words, so they are compared as text and not as 1 or 0.
        if (const bool *truth = std::get_if<bool>(&*cell))
            cell = *truth ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        if (!matchesCriterion(*cell, criterion))
            continue;
        ++matches;
        // The row has already counted as a match; it just adds nothing to the sum.
        if (valueIndex >= table.rows[row].cells.size())
            continue;
        const FormulaResult value = readCellValue(row, valueIndex, table, state);
        if (!value)
            return value;
        // Matched cells that hold no number stay out of both the sum and the divisor of the
        // average.
        if (const double *number = std::get_if<double>(&*value)) {
            sum += *number;
            ++numbers;
        }
    }
    if (name == u"COUNTIF")
        return double(matches);
    if (name == u"SUMIF")
        return sum;
    // Any other name is averaged, and without a numeric cell that would divide 0 by 0.
    if (numbers == 0)
        return std::unexpected(FormulaErrorKind::value);
    return sum / double(numbers);
}
