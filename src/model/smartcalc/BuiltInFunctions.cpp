/*
 * Evaluates calls to the calculator's built-in functions, on values that carry a currency, percent
 * or duration along with their amount. callFunction() resolves the written name through the
 * locale's aliases and hands the arguments to a helper, which checks their count and units before
 * computing. An empty result alone means an unknown name or wrong argument count; arguments of the
 * right count that the mathematics or units rule out also set rejectedMath in the shared
 * ParseState. Percent amounts are stored as fractions and duration amounts as minutes. The
 * rounding, unit and maximum helpers at the end work on values alone and never touch that state.
 */
#include "model/smartcalc/BuiltInFunctions.h"

#include "model/smartcalc/Evaluator.h"
#include "model/smartcalc/LanguageLexicon.h"

#include <cmath>

namespace SmartCalc {

namespace {

// Rounds to the nearest integer, halves away from zero.
double r(double y) { return std::round(y); }

// The percent figure without floating noise below 10^-9.
double percentFigure(double fraction) { return r(fraction * 100 * 1e9) / 1e9; }

Value plain(double amount) { return {amount, std::nullopt, false, false}; }

Value withUnits(double amount, const Units &units)
{
    return {amount, units.currency, units.isPercent, units.isDuration};
}

// Percents pass as plain and take part with their stored fraction, so 25% counts as 0.25.
bool plainOperand(const Value &x) { return !x.currency && !x.isDuration; }

// Bundles the arguments with the parse state so that helpers can choose between returning nothing
// and refuse(), which also marks the expression as rejected. It holds references, so it must not
// outlive the call that built it.
class Call
{
public:
    Call(const QList<Value> &arguments, ParseState &state) : args(arguments), m_state(state) {}

    std::optional<Value> refuse()
    {
        m_state.rejectedMath = true;
        return std::nullopt;
    }

    const QList<Value> &args;

private:
    ParseState &m_state;
};

// The factor converts plain numbers only: hours(1.5) gives 1.5 * 60 = 90 minutes, while an
// argument that is already a duration of 90 minutes stays 90.
std::optional<Value> minutesOf(Call &call, double factor)
{
    if (call.args.size() != 1)
        return std::nullopt;
    const Value &x = call.args[0];
    if (x.currency || x.isPercent)
        return call.refuse();
    return Value{x.isDuration ? x.amount : x.amount * factor, std::nullopt, false, true};
}

// The result drops the percent mark: sqrt(25%) is the square root of 0.25, a plain 0.5.
std::optional<Value> plainUnary(Call &call, double (*function)(double), bool refuseNegative)
{
    if (call.args.size() != 1)
        return std::nullopt;
    const Value &x = call.args[0];
    if (!plainOperand(x) || (refuseNegative && x.amount < 0))
        return call.refuse();
    return plain(function(x.amount));
}

std::optional<Value> logarithm(Call &call, double (*function)(double))
{
    if (call.args.size() != 1)
        return std::nullopt;
    const Value &x = call.args[0];
    if (!plainOperand(x) || x.amount <= 0)
        return call.refuse();
    return plain(function(x.amount));
}

// One argument gives the natural logarithm; a second one is the base, so log(8, 2) is ln 8 / ln 2
// = 3. A base of 1 is refused because its logarithm, the divisor, is zero.
std::optional<Value> naturalLog(Call &call)
{
    if (call.args.size() == 1)
        return logarithm(call, [](double a) { return std::log(a); });
    if (call.args.size() != 2)
        return std::nullopt;
    const double a = call.args[0].amount;
    const double b = call.args[1].amount;
    if (!allPlainValues(call.args) || a <= 0 || b <= 0 || b == 1)
        return call.refuse();
    return plain(std::log(a) / std::log(b));
}

std::optional<Value> rounding(Call &call)
{
    if (call.args.size() == 1)
        return roundValue(call.args[0]);
    if (call.args.size() != 2)
        return std::nullopt;
    const Value &places = call.args[1];
    // Places must be a whole number from -12 to 12. Negative places round left of the decimal
    // point: round(1234, -2) uses the factor 0.01, so 12.34 becomes 12 and then 1200.
    if (places.currency || places.isPercent || places.isDuration
        || std::floor(places.amount) != places.amount || places.amount < -12 || places.amount > 12)
        return call.refuse();
    return roundValueToPlaces(call.args[0], std::pow(10.0, places.amount));
}

// Amounts are compared and added as they stand, and the result takes the combined units: a
// 30-minute duration and a plain 15 sum to 45 minutes.
std::optional<Value> aggregate(Call &call, const QString &name)
{
    if (call.args.size() < 2)
        return std::nullopt;
    const std::optional<Units> units = combineUnits(call.args);
    if (!units)
        return call.refuse();
    if (name == u"min") {
        const Value *smallest = &call.args[0];
        for (const Value &v : call.args)
            if (v.amount < smallest->amount)
                smallest = &v;
        return withUnits(smallest->amount, *units);
    }
    // The dereference relies on the argument count check above, since maxValue() is empty only for
    // an empty list.
    if (name == u"max")
        return withUnits(maxValue(call.args)->amount, *units);
    double sum = 0;
    for (const Value &v : call.args) {
        sum += v.amount;
        // Tested after each addition, so a partial sum out of range is refused even if later
        // arguments would bring it back.
        if (!isUsableAmount(sum))
            return call.refuse();
    }
    if (name == u"sum")
        return withUnits(sum, *units);
    // Reached by avg, average and mean, the names left once min, max and sum have returned.
    return withUnits(sum / call.args.size(), *units);
}

std::optional<Value> power(Call &call)
{
    if (call.args.size() != 2)
        return std::nullopt;
    const Value &x = call.args[0];
    const Value &e = call.args[1];
    if (e.currency || e.isDuration)
        return call.refuse();
    // A squared currency or duration has no unit to carry, so such a base is accepted only with an
    // exponent of 1. A percent base is allowed but gives a plain number: 50% squared is 0.25.
    if ((x.currency || x.isDuration) && e.amount != 1)
        return call.refuse();
    const double result = std::pow(x.amount, e.amount);
    // A nonzero base giving zero has underflowed, as 10 to the power -400 does; it is refused
    // rather than shown as an exact 0.
    if (result == 0 && x.amount != 0)
        return call.refuse();
    return Value{result, x.currency, false, x.isDuration};
}

std::optional<Value> exponential(Call &call)
{
    if (call.args.size() != 1)
        return std::nullopt;
    const Value &x = call.args[0];
    if (!plainOperand(x))
        return call.refuse();
    const double result = std::exp(x.amount);
    // The exponential is never truly zero, so a zero here is underflow, for example from
    // exp(-1000).
    if (result == 0)
        return call.refuse();
    return plain(result);
}

// There is no unit check because the floor and ceiling helpers keep the argument's currency,
// percent or duration.
std::optional<Value> unaryRounding(Call &call, Value (*function)(const Value &))
{
    if (call.args.size() != 1)
        return std::nullopt;
    return function(call.args[0]);
}

} // namespace

std::optional<Value> callFunction(const QString &written, const QList<Value> &arguments,
                                  ParseState &state)
{
    // The comparisons below use the resolved name, so aliases must be mapped before any of them
    // runs.
    const QString name = resolveFunctionAlias(written, state.locale);
    Call call(arguments, state);
    if (name == u"time" || name == u"minutes")
        return minutesOf(call, 1);
    if (name == u"hours")
        return minutesOf(call, 60);
    if (name == u"sqrt")
        return plainUnary(call, [](double a) { return std::sqrt(a); }, true);
    if (name == u"cbrt")
        return plainUnary(call, [](double a) { return std::cbrt(a); }, false);
    if (name == u"sin")
        return plainUnary(call, [](double a) { return std::sin(a); }, false);
    if (name == u"cos")
        return plainUnary(call, [](double a) { return std::cos(a); }, false);
    if (name == u"tan")
        return plainUnary(call, [](double a) { return std::tan(a); }, false);
    if (name == u"abs") {
        if (arguments.size() != 1)
            return std::nullopt;
        // Changing only the amount of a copy keeps the units, unlike the plain results of the
        // functions above.
        Value x = arguments[0];
        x.amount = std::abs(x.amount);
        return x;
    }
    if (name == u"round")
        return rounding(call);
    if (name == u"floor")
        return unaryRounding(call, floorValue);
    if (name == u"ceil" || name == u"ceiling")
        return unaryRounding(call, ceilValue);
    if (name == u"min" || name == u"max" || name == u"sum" || name == u"avg"
        || name == u"average" || name == u"mean")
        return aggregate(call, name);
    if (name == u"pow")
        return power(call);
    if (name == u"log")
        return naturalLog(call);
    if (name == u"log10")
        return logarithm(call, [](double a) { return std::log10(a); });
    if (name == u"log2")
        return logarithm(call, [](double a) { return std::log2(a); });
    if (name == u"exp")
        return exponential(call);
    return std::nullopt;
}

Value roundValue(const Value &x)
{
    if (x.isPercent)
        return {r(percentFigure(x.amount)) / 100, x.currency, true, false};
    return {r(x.amount), x.currency, false, x.isDuration};
}

// f is the power of ten for the wanted places. Percents are rounded as displayed, not as stored:
// 12.345% to one place goes from the figure 12.345 to 123.45, 123, 12.3 and back to the fraction
// 0.123.
Value roundValueToPlaces(const Value &x, double f)
{
    if (x.isPercent)
        return {r(percentFigure(x.amount) * f) / f / 100, x.currency, true, false};
    return {r(x.amount * f) / f, x.currency, false, x.isDuration};
}

Value floorValue(const Value &x)
{
    // percentFigure() matters most here: 0.29 * 100 comes out just below 29 in floating point, and
    // a bare floor would turn 29% into 28%.
    if (x.isPercent)
        return {std::floor(percentFigure(x.amount)) / 100, x.currency, true, false};
    return {std::floor(x.amount), x.currency, false, x.isDuration};
}

Value ceilValue(const Value &x)
{
    // The same noise can point upwards: 0.07 * 100 lands just above 7, and a bare ceil would make
    // 7% into 8%.
    if (x.isPercent)
        return {std::ceil(percentFigure(x.amount)) / 100, x.currency, true, false};
    return {std::ceil(x.amount), x.currency, false, x.isDuration};
}

// Finds the units a group of values can share, or nothing if they conflict. Plain numbers adapt to
// a currency or a duration, but percents combine only with percents, durations never with
// currencies, and two currencies must have the same identity. The first currency found supplies
// the style of the result.
std::optional<Units> combineUnits(const QList<Value> &values)
{
    std::optional<CurrencyStyle> first;
    qsizetype percents = 0;
    qsizetype durations = 0;
    qsizetype currencies = 0;
    for (const Value &v : values) {
        if (v.currency) {
            if (first && first->identity != v.currency->identity)
                return std::nullopt;
            if (!first)
                first = v.currency;
            ++currencies;
        }
        percents += v.isPercent;
        durations += v.isDuration;
    }
    const qsizetype count = values.size();
    // The second test catches values that carry both marks, which the first lets through when all
    // of them are percents.
    if ((percents > 0 && percents != count) || (currencies > 0 && percents > 0))
        return std::nullopt;
    Units units;
    units.isPercent = count > 0 && percents == count;
    if (durations > 0) {
        if (currencies > 0 || percents > 0)
            return std::nullopt;
        units.isDuration = true;
        return units;
    }
    units.currency = first;
    return units;
}

// Returns the whole value with its own units; on a tie the earliest wins because the comparison is
// strict.
std::optional<Value> maxValue(const QList<Value> &values)
{
    if (values.isEmpty())
        return std::nullopt;
    const Value *largest = &values[0];
    for (const Value &v : values)
        if (v.amount > largest->amount)
            largest = &v;
    return *largest;
}

// An empty list passes, so callers check the argument count themselves.
bool allPlainValues(const QList<Value> &values)
{
    return std::all_of(values.begin(), values.end(), plainOperand);
}

} // namespace SmartCalc
