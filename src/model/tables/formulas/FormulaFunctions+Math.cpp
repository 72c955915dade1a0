/*
 * Supplies the logic and arithmetic functions as a table of names, argument limits and small
 * lambdas. Most lambdas pass through a helper that coerces the arguments, returns the first
 * coercion error and only then applies the calculation. AND and OR share a walk with its own
 * reading of truth, and the three rounding functions share the scaling by powers of ten.
 */
#include "model/tables/formulas/FormulaFunctions.h"

#include "model/tables/formulas/FormulaCoercion.h"

#include <cmath>

namespace {

using Result = FormulaResult;
using Arguments = FormulaArguments;

// AND and OR: the first value equal to `decisive` ends the walk with it.
Result truthWalk(const Arguments &arguments, bool decisive)
{
    for (const FormulaValue &value : arguments) {
        bool truth = true;
        if (const double *number = std::get_if<double>(&value)) {
            truth = *number != 0;
        } else if (const bool *flag = std::get_if<bool>(&value)) {
            truth = *flag;
        } else {
            // Only the words TRUE and FALSE are accepted as text. The text "1" is an error here,
            // although the number 1 is true.
            const QString &text = std::get<QString>(value);
            if (text.compare(u"TRUE", Qt::CaseInsensitive) == 0)
                truth = true;
            else if (text.compare(u"FALSE", Qt::CaseInsensitive) == 0)
                truth = false;
            else
                return formulaError(FormulaErrorKind::value);
        }
        // Later arguments are not checked once the answer is settled: AND(FALSE, "x") is FALSE,
        // but AND("x", FALSE) fails with `value`.
        if (truth == decisive)
            return decisive;
    }
    return !decisive;
}

// ROUND, ROUNDUP and ROUNDDOWN: `round` maps number × 10^places to an integral value. A
// factor of 10^places that overflows (or a product that does) leaves the number as it is,
// one that underflows to 0 gives 0.
template<class Rounding> Result roundedTo(const Arguments &arguments, Rounding round)
{
    const auto number = coerceToNumber(arguments[0]);
    if (!number)
        return std::unexpected(number.error());
    qint64 places = 0;
    if (arguments.size() > 1) {
        const auto given = coerceToWholeNumber(arguments[1]);
        if (!given)
            return std::unexpected(given.error());
        places = *given;
    }
    // Places may be negative: 1234 with -2 is scaled to 12.34, rounded to 12 and divided by 0.01,
    // which gives 1200.
    const double factor = std::pow(10.0, double(places));
    const double scaled = *number * factor;
    if (!std::isfinite(factor) || !std::isfinite(scaled))
        return *number;
    // With -400 places the factor underflows to 0, and the division below would be 0 / 0.
    if (factor == 0)
        return 0.0;
    // The original number goes along because its sign picks the direction in ROUNDUP and
    // ROUNDDOWN.
    return round(scaled, *number) / factor;
}

template<class Apply> Result withNumber(const Arguments &arguments, Apply apply)
{
    const auto number = coerceToNumber(arguments[0]);
    if (!number)
        return std::unexpected(number.error());
    return apply(*number);
}

// `fallback` stands in for an omitted second argument. An argument that is given but cannot be
// coerced is an error and does not fall back.
template<class Apply>
Result withTwoNumbers(const Arguments &arguments, double fallback, Apply apply)
{
    const auto first = coerceToNumber(arguments[0]);
    if (!first)
        return std::unexpected(first.error());
    double second = fallback;
    if (arguments.size() > 1) {
        const auto given = coerceToNumber(arguments[1]);
        if (!given)
            return std::unexpected(given.error());
        second = *given;
    }
    return apply(*first, second);
}

// Each row gives the name, the fewest and the most arguments, and the code to run, with -1 for no
// upper limit. The helpers read the first argument unchecked, so the lower limit must stay at 1 or
// more for them.
const FormulaFunction mathFunctionTable[] = {
    {u"AND", 1, -1,
     [](const Arguments &a) {
         return truthWalk(a, false);
     }},
    {u"OR", 1, -1,
     [](const Arguments &a) {
         return truthWalk(a, true);
     }},
    {u"NOT", 1, 1,
     [](const Arguments &a) -> Result {
         const auto truth = coerceToBool(a[0]);
         if (!truth)
             return std::unexpected(truth.error());
         return !*truth;
     }},
    {u"ROUND", 1, 2,
     [](const Arguments &a) {
         // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
         return roundedTo(a, [](double y, double) { return std::round(y); });
     }},
    {u"ROUNDUP", 1, 2,
     [](const Arguments &a) {
         // Up means away from zero, so -2.1 becomes -3.
         return roundedTo(a,
                          [](double y, double x) { return x >= 0 ? std::ceil(y) : std::floor(y); });
     }},
    {u"ROUNDDOWN", 1, 2,
     [](const Arguments &a) {
         // Down means towards zero, so -2.7 becomes -2.
         return roundedTo(a,
                          [](double y, double x) { return x >= 0 ? std::floor(y) : std::ceil(y); });
     }},
    {u"INT", 1, 1,
     [](const Arguments &a) {
         // Rounds towards negative infinity, so -2.5 gives -3 where ROUNDDOWN gives -2.
         return withNumber(a, [](double x) -> Result { return std::floor(x); });
     }},
    {u"ABS", 1, 1,
     [](const Arguments &a) {
         return withNumber(a, [](double x) -> Result { return std::fabs(x); });
     }},
    {u"SQRT", 1, 1,
     [](const Arguments &a) {
         return withNumber(a, [](double x) -> Result {
             // Written as a negation so that NaN, which fails every comparison, is refused along
             // with negative numbers.
             if (!(x >= 0))
                 return formulaError(FormulaErrorKind::value);
             return std::sqrt(x);
         });
     }},
    {u"POWER", 2, 2,
     [](const Arguments &a) {
         return withTwoNumbers(
             a, 0, [](double base, double exponent) -> Result { return std::pow(base, exponent); });
     }},
    {u"MOD", 2, 2,
     [](const Arguments &a) {
         return withTwoNumbers(a, 0, [](double dividend, double divisor) -> Result {
             if (divisor == 0)
                 return formulaError(FormulaErrorKind::divideByZero);
             return std::fmod(dividend, divisor);
         });
     }},
    {u"FLOOR", 1, 2,
     [](const Arguments &a) {
         return withTwoNumbers(a, 1, [](double x, double step) -> Result {
             if (step == 0)
                 return formulaError(FormulaErrorKind::divideByZero);
             // The number is counted in steps: 7.3 with step 2 is 3.65 steps, cut to 3, which
             // gives 6. CEILING takes 4 steps and gives 8. The default step of 1 yields whole
             // numbers.
             return std::floor(x / step) * step;
         });
     }},
    {u"CEILING", 1, 2,
     [](const Arguments &a) {
         return withTwoNumbers(a, 1, [](double x, double step) -> Result {
             if (step == 0)
                 return formulaError(FormulaErrorKind::divideByZero);
             return std::ceil(x / step) * step;
         });
     }},
};

} // namespace

std::span<const FormulaFunction> logicAndMathFunctions()
{
    // The span refers to a static array, so it stays valid for as long as the program runs.
    return mathFunctionTable;
}
