/*
 * Works out the texts a table shows from raw text, column type, cell format and formulas. A cell's
 * raw text is tried as a formula first and then, where numbers are formatted, as a number; the
 * cell's own format goes before the column type's. The total row adds up values, not displayed
 * texts. Formula cells evaluated in one call share a memo that is made anew for each call, so the
 * table must not change while it is in use.
 */
#include "model/tables/TableDisplayText.h"

#include "model/tables/FloatingTable.h"
#include "model/tables/formulas/FormulaCoercion.h"
#include "model/tables/formulas/FormulaEvaluation.h"
#include "model/tables/formulas/FormulaText.h"
#include "model/tables/TableEnvironment.h"
#include "model/tables/TableNumberFormats.h"
#include "model/tables/TableNumberReading.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QCoreApplication>
#include <cmath>

namespace {

// Decides which columns the total row sums. Formula columns are not among them, although
// cellDisplayText formats plain numbers in them too.
bool isNumericColumn(ColumnType type)
{
    return type == ColumnType::number || type == ColumnType::currency;
}

// A formula cell's value with a fresh state: every display has its own budget
// and cache. Displays of one unchanged table may share what its cells hold.
FormulaResult formulaCellValue(const FloatingTable &table, qsizetype row, QStringView source,
                               FormulaCellMemo &cells)
{
    FormulaEvaluationState state(cells);
    return evaluateFormulaSource(source, table, row, state);
}

// What a formula value adds to a column total; nothing for a failure or a text
// that is no number.
std::optional<double> totalContribution(const FormulaResult &value)
{
    if (!value)
        return std::nullopt;
    if (const double *number = std::get_if<double>(&*value))
        return *number;
    if (const bool *truth = std::get_if<bool>(&*value))
        return *truth ? 1.0 : 0.0;
    // Neither a double nor a bool, so the value has to be a QString; std::get would throw for a
    // further alternative.
    const QString trimmed = TextCharacters::trimmedWhitespace(std::get<QString>(*value));
    // An empty text counts as 0 and not as nothing, so a column whose only value is such a formula
    // totals 0 and is not left blank.
    if (trimmed.isEmpty())
        return 0.0;
    return readTableNumber(trimmed);
}

} // namespace

QString formatWithCellFormat(double x, const TableCellFormat &format)
{
    const TableNumberFormats &formats = TableEnvironment::current().numberFormats();
    std::optional<QString> text;
    switch (format.kind) {
    case TableCellFormat::Kind::decimal:
        text = formats.withPlaces(x, NumberStyle::decimal, format.places);
        break;
    case TableCellFormat::Kind::percent:
        text = formats.withPlaces(x, NumberStyle::percent, format.places);
        break;
    case TableCellFormat::Kind::currency:
        text = formats.withPlaces(x, NumberStyle::currency, format.places);
        break;
    case TableCellFormat::Kind::scientific:
        text = formats.withPlaces(x, NumberStyle::scientific, format.places);
        break;
    case TableCellFormat::Kind::integer:
        // The limit keeps the rounded value well inside qint64, and NaN and infinity fail the
        // comparison too. Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. From 1e15
        // on, `text` stays empty and the fallback below is used.
        if (std::fabs(x) < 1e15)
            return QString::number(qint64(std::round(x)));
        break;
    }
    return text.value_or(shortestRoundTripText(x));
}

QString formatFormulaValue(const FormulaValue &value, ColumnType type,
                           const std::optional<TableCellFormat> &format)
{
    // Only numbers are affected by the column type and the cell format; other values go straight
    // to text.
    const double *number = std::get_if<double>(&value);
    if (!number)
        return coerceToText(value);
    // An infinite or NaN result shows as an empty text, whatever the format, because this test
    // comes before it.
    if (!std::isfinite(*number))
        return {};
    if (format)
        return formatWithCellFormat(*number, *format);
    const TableNumberFormats &formats = TableEnvironment::current().numberFormats();
    switch (type) {
    case ColumnType::text:
    case ColumnType::checkbox:
    case ColumnType::date:
        return numberAsText(*number);
    case ColumnType::number:
    case ColumnType::formula:
        return formats.decimal(*number).value_or(shortestRoundTripText(*number));
    case ColumnType::currency:
        return formats.currency(*number).value_or(shortestRoundTripText(*number));
    }
    return shortestRoundTripText(*number);
}

namespace {

QString cellDisplayText(const FloatingTable &table, qsizetype row, qsizetype column,
                        FormulaCellMemo &cells)
{
    // The row's cell count is tested last because it needs a valid row index. A short row
    // therefore shows empty texts for the columns it lacks.
    if (row < 0 || row >= table.rows.size() || column < 0 || column >= table.columns.size() ||
        column >= table.rows[row].cells.size())
        return {};
    const TableCell &cell = table.rows[row].cells[column];
    const ColumnType type = table.columns[column].type;
    // Formulas are recognised before the column type is looked at, so they are evaluated in text
    // columns as well.
    if (const auto source = formulaSourceOf(cell.rawValue)) {
        const FormulaResult value = formulaCellValue(table, row, *source, cells);
        if (!value)
            return formulaErrorText(value.error());
        return formatFormulaValue(*value, type, cell.format);
    }
    // In a text column without a cell format the raw text is returned unread, so "007" stays
    // "007".
    const bool formatsNumbers = cell.format || isNumericColumn(type) || type == ColumnType::formula;
    if (!formatsNumbers)
        return cell.rawValue;
    if (const auto number = readTableNumber(cell.rawValue))
        return formatFormulaValue(*number, type, cell.format);
    return cell.rawValue;
}

} // namespace

QString displayText(const FloatingTable &table, qsizetype row, qsizetype column)
{
    FormulaCellMemo cells;
    return cellDisplayText(table, row, column, cells);
}

QList<QStringList> displayTextGrid(const FloatingTable &table)
{
    FormulaCellMemo cells;
    QList<QStringList> grid;
    grid.reserve(table.rows.size());
    for (qsizetype row = 0; row < table.rows.size(); ++row) {
        QStringList texts;
        texts.reserve(table.columns.size());
        // Runs over the table's columns and not the row's cells, so each line of the grid has the
        // same length even for short rows.
        for (qsizetype column = 0; column < table.columns.size(); ++column)
            texts.append(cellDisplayText(table, row, column, cells));
        grid.append(std::move(texts));
    }
    return grid;
}

QStringList totalRowTexts(const FloatingTable &table)
{
    if (!table.style.showsTotalRow)
        return {};
    QStringList texts;
    bool labelled = false;
    FormulaCellMemo cells;
    for (qsizetype column = 0; column < table.columns.size(); ++column) {
        const ColumnType type = table.columns[column].type;
        if (!isNumericColumn(type)) {
            // For the column types text, number, text this gives "Total", the sum and an empty
            // text. If each column is numeric, no label appears.
            texts.append(labelled ? QString()
                                  : QCoreApplication::translate("FloatingTable", "Total"));
            labelled = true;
            continue;
        }
        double sum = 0;
        qsizetype count = 0;
        for (qsizetype row = 0; row < table.rows.size(); ++row) {
            if (column >= table.rows[row].cells.size())
                continue;
            const QString &rawValue = table.rows[row].cells[column].rawValue;
            const auto source = formulaSourceOf(rawValue);
            // Raw values are added, so rounding by a cell's display format does not change the
            // total. Failed formulas and texts that are no number are skipped without spoiling the
            // sum.
            const std::optional<double> added =
                source ? totalContribution(formulaCellValue(table, row, *source, cells))
                       : readTableNumber(rawValue);
            if (added) {
                sum += *added;
                ++count;
            }
        }
        // The count tells a column without any number, which stays blank, from one whose numbers
        // add up to 0. No cell format is passed, so the column type alone decides how the sum
        // looks.
        texts.append(count == 0 ? QString() : formatFormulaValue(sum, type, std::nullopt));
    }
    return texts;
}
