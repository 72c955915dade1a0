/*
 * Folds the cells of a column or range into one number, and does the same for rows that meet a
 * criterion. evaluateAggregate checks the target, marks it active in the shared state, feeds its
 * cells through collectCell into Collected and lets reduce pick the answer.
 * evaluateConditionalAggregate marks one or two columns and reads them row by row with
 * readCellValue and matchesCriterion. The two differ on failure: the first leaves out a cell whose
 * formula fails, the second returns that error. Cell formulas run on the same state, so their
 * steps and active keys count together.
 */
#include "model/tables/formulas/FormulaEvaluator.h"

#include "model/tables/FloatingTable.h"
#include "model/tables/formulas/FormulaCoercion.h"
#include "model/tables/TableNumberReading.h"
#include "model/values/text/TextCharacters.h"

namespace {

using Numbers = std::expected<double, FormulaErrorKind>;

// What an aggregate has collected, folded as it goes in the order of the cells: the sum,
// the smallest and largest number, how many numbers, and how many cells are not empty.
struct Collected
{
    double sum = 0;
    double smallest = 0;
    double largest = 0;
    qint64 numbers = 0;
    // Text raises this count but not `numbers`, so the two can differ: cells 2, 4 and "x" give 3
    // here and 2 there.
    qint64 nonEmpty = 0;

    void add(double number)
    {
        sum += number;
        // The first number seeds both extremes. Without that test the starting 0 would remain the
        // smallest of 5 and 7.
        if (numbers == 0 || number < smallest)
            smallest = number;
        if (numbers == 0 || number > largest)
            largest = number;
        ++numbers;
    }
};

// Every cell an aggregate reads costs a step, so a sheet of aggregates over aggregates stays
// within the budget of one display. False when the budget is spent.
bool collectCell(const FloatingTable &table, qint64 row, qsizetype column,
                 FormulaEvaluationState &state, Collected &collected)
{
    const TableRow &tableRow = table.rows[row];
    // A row may hold fewer cells than the table has columns. A missing cell adds nothing and costs
    // no step.
    if (column >= tableRow.cells.size())
        return true;
    if (!state.spendStep())
        return false;
    const QString &rawValue = tableRow.cells[column].rawValue;
    // Judged by the stored text before any formula runs, so a formula cell counts even when it
    // fails or gives no number.
    if (!rawValue.isEmpty())
        ++collected.nonEmpty;
    if (const ParsedFormula *formula = state.cells().formulaOf(table, row, column)) {
        // A failing formula, its own cycle included, is left out.
        const FormulaResult value = evaluateParsedFormula(*formula, table, row, state);
        if (value) {
            if (const auto number = coerceToNumber(*value))
                collected.add(*number);
        }
        // An exhausted budget ends the aggregate rather than leaving the rest out.
        return state.remainingSteps > 0;
    }
    if (const auto number = readTableNumber(rawValue))
        collected.add(*number);
    return true;
}

Numbers reduce(FormulaAggregate kind, const Collected &collected)
{
    // Count and sum are answered before the check for numbers, so they give 0 when nothing was
    // collected, while the other kinds fail with `value`.
    if (kind == FormulaAggregate::count)
        return double(collected.nonEmpty);
    if (kind == FormulaAggregate::sum)
        return collected.sum;
    if (collected.numbers == 0)
        return std::unexpected(FormulaErrorKind::value);
    switch (kind) {
    case FormulaAggregate::avg:
        return collected.sum / double(collected.numbers);
    case FormulaAggregate::min:
        return collected.smallest;
    default:
        return collected.largest;
    }
}

// Marks the key as being evaluated until the guard ends; `cycle` when it already is.
class ActiveKey
{
public:
    // `leave` takes no key, so guards must end in the reverse order of entering, which scoped
    // locals ensure. A guard that failed to enter must not leave, or it would remove another's
    // key.
    ActiveKey(FormulaEvaluationState &state, const FormulaVisitKey &key)
        : m_state(state), m_entered(state.enter(key))
    {}
    ~ActiveKey()
    {
        if (m_entered)
            m_state.leave();
    }
    ActiveKey(const ActiveKey &) = delete;
    ActiveKey &operator=(const ActiveKey &) = delete;
    bool entered() const { return m_entered; }

private:
    FormulaEvaluationState &m_state;
    bool m_entered;
};

} // namespace

Numbers evaluateAggregate(FormulaAggregate kind, const FormulaNode &target,
                          const FloatingTable &table, FormulaEvaluationState &state)
{
    // While this is set, evaluateParsedFormula stores no results. An aggregate's number can depend
    // on the keys active at the time, because collectCell drops a cell that ends in a cycle.
    state.usedAggregate = true;
    const auto budgetSpent = std::unexpected(FormulaErrorKind::value);
    Collected collected;
    if (target.kind == FormulaNode::Kind::aggregateOverRange) {
        const FormulaCellRange &range = target.range;
        // The mark stays until the function returns. If a sum over three cells sits in the third,
        // reading that cell starts the same range again, fails as a cycle and is left out: 2, 3
        // and the sum itself give 5.
        const ActiveKey key(state, FormulaVisitKey::range(range));
        if (!key.entered())
            return std::unexpected(FormulaErrorKind::cycle);
        // Both ends are inclusive and are cut to the table: rows 2 to 99 of a five-row table
        // become 2 to 4. If nothing remains, as in a table without rows, the result is a
        // `reference` error rather than 0.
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
        const ActiveKey key(state, FormulaVisitKey::column(column));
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
    if (row < 0 || row >= table.rows.size() || column < 0 || column >= table.rows[row].cells.size())
        return QString();
    if (!state.spendStep())
        return std::unexpected(FormulaErrorKind::value);
    if (const ParsedFormula *formula = state.cells().formulaOf(table, row, column)) {
        FormulaResult value = evaluateParsedFormula(*formula, table, row, state);
        // A formula that makes the text 12 is read as the number 12, just like a cell where 12 was
        // typed.
        if (value && std::holds_alternative<QString>(*value)) {
            if (const auto number = readTableNumber(std::get<QString>(*value)))
                return *number;
        }
        return value;
    }
    const QString &rawValue = table.rows[row].cells[column].rawValue;
    if (const auto number = readTableNumber(rawValue))
        return *number;
    return rawValue;
}

bool matchesCriterion(const FormulaValue &cell, const FormulaValue &criterion)
{
    // A number cell is compared by the criterion's type: TRUE matches 1 and FALSE matches 0, blank
    // text matches 0, text that reads as a number is compared as one, and other text is compared
    // with the number's text.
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
        return coerceToText(*x).compare(text, Qt::CaseInsensitive) == 0;
    }
    // Text cells end here, and both sides are compared as text without regard to case.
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
    // Without a separate sum column, the criteria column supplies the values too.
    qsizetype valueIndex = criteriaIndex;
    if (sumColumn) {
        valueIndex = columnIndexNamed(table, *sumColumn);
        if (valueIndex < 0)
            return nameError;
    }
    const ActiveKey criteriaKey(state, FormulaVisitKey::column(criteriaIndex));
    if (!criteriaKey.entered())
        return std::unexpected(FormulaErrorKind::cycle);
    // Entered only for a different column, since marking the same one twice would look like a
    // cycle. The optional lets the guard be built inside the `if` yet last for the whole walk.
    std::optional<ActiveKey> valueKey;
    if (valueIndex != criteriaIndex) {
        valueKey.emplace(state, FormulaVisitKey::column(valueIndex));
        if (!valueKey->entered())
            return std::unexpected(FormulaErrorKind::cycle);
    }

    qint64 matches = 0;
    double sum = 0;
    qint64 numbers = 0;
    for (qint64 row = 0; row < table.rows.size(); ++row) {
        if (criteriaIndex >= table.rows[row].cells.size())
            continue;
        FormulaResult cell = readCellValue(row, criteriaIndex, table, state);
        if (!cell)
            return cell;
        // Truth values become text first, so a TRUE cell matches the text "true" but not the
        // number 1.
        if (const bool *truth = std::get_if<bool>(&*cell))
            cell = *truth ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        if (!matchesCriterion(*cell, criterion))
            continue;
        // Counted before the value column is looked at, so COUNTIF includes rows that have no
        // value cell.
        ++matches;
        if (valueIndex >= table.rows[row].cells.size())
            continue;
        const FormulaResult value = readCellValue(row, valueIndex, table, state);
        if (!value)
            return value;
        if (const double *number = std::get_if<double>(&*value)) {
            sum += *number;
            ++numbers;
        }
    }
    // With criterion "a" and rows a/2, b/5, a/4, a/"x", there are 3 matches, a sum of 6 and 2
    // numbers: COUNTIF gives 3, SUMIF 6 and AVERAGEIF 3.
    if (name == u"COUNTIF")
        return double(matches);
    if (name == u"SUMIF")
        return sum;
    if (numbers == 0)
        return std::unexpected(FormulaErrorKind::value);
    return sum / double(numbers);
}
