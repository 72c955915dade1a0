/*
 * Supplies the functions that make or take apart dates, as a table handed out by dateFunctions.
 * Current time and date formats come from the table environment on each call, so nothing is
 * remembered between evaluations.
 */
#include "model/tables/formulas/FormulaFunctions.h"

#include "model/tables/formulas/FormulaCoercion.h"
#include "model/tables/formulas/FormulaDateFormats.h"
#include "model/tables/TableEnvironment.h"
#include "platform/time/Clock.h"

namespace {

using Result = FormulaResult;
using Arguments = FormulaArguments;

const FormulaDateFormats &tableDateFormats()
{
    return TableEnvironment::current().dateFormats();
}

Date tableNow()
{
    return TableEnvironment::current().clock().now();
}

// YEAR, MONTH and DAY: one field of the day the text names, here.
template<int FormulaDateFormats::Day::*field> Result dayField(const Arguments &arguments)
{
    // Any argument becomes text before it is parsed, so a number is judged by its written form.
    // Text that names no date gives `value`.
    const auto date = parseFormulaDate(coerceToText(arguments[0]));
    if (!date)
        return std::unexpected(FormulaErrorKind::value);
    return double(tableDateFormats().dayOf(*date).*field);
}

const FormulaFunction dateFunctionTable[] = {
    {u"TODAY", 0, 0,
     [](const Arguments &) -> Result {
         // The result is formatted text and not a number, so YEAR applied to it has to parse it
         // again.
         return tableDateFormats().shortDate(tableNow());
     }},
    {u"NOW", 0, 0,
     [](const Arguments &) -> Result {
         return tableDateFormats().shortDateTime(tableNow());
     }},
    {u"YEAR", 1, 1, dayField<&FormulaDateFormats::Day::year>},
    {u"MONTH", 1, 1, dayField<&FormulaDateFormats::Day::month>},
    {u"DAY", 1, 1, dayField<&FormulaDateFormats::Day::day>},
};

} // namespace

std::span<const FormulaFunction> dateFunctions()
{
    return dateFunctionTable;
}
