/*
 * Computes the value of a token list while reading it. Control goes down by binding strength:
 * parseExpression takes sums, parseTerm products, parseUnary a sign, parsePower powers and
 * parsePrimary single operands, which returns to parseExpression for brackets and arguments. They
 * share one ParseState and move its position past what they have used. An empty result ends the
 * whole parse, and rejectedMath tells refused arithmetic from tokens that do not form an
 * expression. The unit rules sit in combine and its helpers, which know nothing of the state.
 */
#include "model/smartcalc/Evaluator.h"

#include "model/smartcalc/BuiltInFunctions.h"
#include "model/smartcalc/CalcText.h"
#include "model/smartcalc/LanguageLexicon.h"

#include <cmath>

namespace SmartCalc {

namespace {

bool hasCurrency(const Value &v) { return v.currency.has_value(); }

bool sameCurrency(const Value &a, const Value &b)
{
    // Both values must have a currency, so callers test hasCurrency on each first.
    return a.currency->identity == b.currency->identity;
}

std::optional<Value> reject(ParseState &state)
{
    // Nothing here clears the flag again, so the callers above can simply pass the empty result
    // on.
    state.rejectedMath = true;
    return std::nullopt;
}

const Token *peek(const ParseState &state)
{
    // Null at the end of the list; otherwise a pointer into it, still valid after the position
    // moves on.
    return state.pos < state.tokens.size() ? &state.tokens[state.pos] : nullptr;
}

bool nextIs(const ParseState &state, Token::Kind kind)
{
    const Token *token = peek(state);
    return token && token->kind == kind;
}

bool nextIsOperator(const ParseState &state, Operator op)
{
    const Token *token = peek(state);
    return token && token->isOperator(op);
}

bool enter(ParseState &state)
{
    // Bounds the recursion through brackets, calls and exponents, which could otherwise exhaust
    // the stack. Each caller lowers depth again on success; after a failure the parse is over and
    // the count no longer matters.
    return ++state.depth <= maxNestingDepth;
}

std::optional<Value> multiplied(const Value &l, const Value &r)
{
    Value result{l.amount * r.amount, std::nullopt, false, false};
    // A product can carry one unit at most: 2 hours × 3 is a duration, but hours × hours, hours ×
    // money and money × money are refused.
    if (l.isDuration && r.isDuration)
        return std::nullopt;
    if (l.isDuration || r.isDuration) {
        if (hasCurrency(l) || hasCurrency(r))
            return std::nullopt;
        result.isDuration = true;
        return result;
    }
    if (hasCurrency(l) && hasCurrency(r))
        return std::nullopt;
    if (hasCurrency(l) || hasCurrency(r)) {
        // The currency stays and the percentage goes: $200 × 15% is 200 × 0.15, so $30.
        result.currency = hasCurrency(l) ? l.currency : r.currency;
        return result;
    }
    // A percentage scales a plain number by its fraction (200 × 15% is 30); only a percentage
    // of a percentage stays one.
    result.isPercent = l.isPercent && r.isPercent;
    return result;
}

std::optional<Value> divided(const Value &l, const Value &r)
{
    if (r.amount == 0)
        return std::nullopt;
    Value result{l.amount / r.amount, std::nullopt, false, false};
    // A duration divided by a plain number stays a duration; divided by another duration it falls
    // through to a plain ratio.
    if (l.isDuration && !r.isDuration) {
        if (hasCurrency(l) || hasCurrency(r))
            return std::nullopt;
        result.isDuration = true;
    } else if (!l.isDuration && r.isDuration) {
        return std::nullopt;
    }
    // A plain number cannot be divided by money, while $10 ÷ $4 in the same currency cancels to
    // 2.5.
    if (hasCurrency(r) && !hasCurrency(l))
        return std::nullopt;
    if (hasCurrency(l) && hasCurrency(r)) {
        if (!sameCurrency(l, r))
            return std::nullopt;
    } else if (hasCurrency(l)) {
        result.currency = l.currency;
    }
    // A quotient is never a percentage: 50% ÷ 2 is its fraction halved, 50% ÷ 10% a ratio.
    return result;
}

std::optional<Value> percentOf(const Value &l, const Value &r)
{
    if (!l.isPercent || hasCurrency(l))
        return std::nullopt;
    // The result takes its units from the right side: 15% of $80 is $12, and 50% of 10% is still a
    // percentage, 5%.
    return Value{l.amount * r.amount, r.currency, r.isPercent, r.isDuration};
}

std::optional<Value> added(const Value &l, Operator op, const Value &r)
{
    const bool subtract = op == Operator::subtract;
    if (hasCurrency(l) && hasCurrency(r) && !sameCurrency(l, r))
        return std::nullopt;
    if ((l.isDuration || r.isDuration) && (hasCurrency(l) || hasCurrency(r)))
        return std::nullopt;
    // Money cannot be taken from a plain number, though adding is allowed: 100 − $20 is refused,
    // 100 + $20 is $120.
    if (subtract && hasCurrency(r) && !hasCurrency(l) && !(l.isPercent && r.isPercent))
        return std::nullopt;
    Value result{0, hasCurrency(l) ? l.currency : r.currency, false, false};
    // A percentage on the right is a share of the left side: 200 + 15% is 200 + 30 = 230, and 200
    // − 15% is 170.
    if (r.isPercent && !l.isPercent) {
        result.amount = subtract ? l.amount - l.amount * r.amount : l.amount + l.amount * r.amount;
        result.isDuration = l.isDuration;
    } else if (l.isPercent && !r.isPercent && !subtract) {
        // On the left of a plus it is a share of the right side: 10% + 50 is 5 + 50 = 55.
        result.amount = l.amount * r.amount + r.amount;
        result.isDuration = r.isDuration;
    } else {
        result.amount = subtract ? l.amount - r.amount : l.amount + r.amount;
        result.isPercent = l.isPercent && r.isPercent;
        // A plain number joins a duration in its unit. Two percentages add up as such: 10% + 5% is
        // 15%.
        result.isDuration = (l.isDuration || r.isDuration) && !(l.isPercent && r.isPercent);
    }
    if (!isUsableAmount(result.amount))
        return std::nullopt;
    return result;
}

std::optional<Value> parseUnary(ParseState &state);

std::optional<Value> callWithArguments(ParseState &state, const QString &name)
{
    state.hasFunctionCall = true;
    // The caller has seen the opening bracket but not moved past it.
    ++state.pos;
    if (!enter(state))
        return std::nullopt;
    QList<Value> arguments;
    if (nextIs(state, Token::Kind::rparen)) {
        ++state.pos;
        --state.depth;
        return callFunction(name, arguments, state);
    }
    const std::optional<Value> first = parseExpression(state);
    if (!first)
        return std::nullopt;
    arguments.append(*first);
    while (true) {
        const Token *token = peek(state);
        if (!token)
            return std::nullopt;
        if (token->kind == Token::Kind::comma) {
            ++state.pos;
            // An argument must follow each comma, so "f(1,)" fails here. The inner expression
            // stops by itself at a comma or closing bracket.
            const std::optional<Value> argument = parseExpression(state);
            if (!argument)
                return std::nullopt;
            arguments.append(*argument);
        } else if (token->kind == Token::Kind::rparen) {
            ++state.pos;
            --state.depth;
            return callFunction(name, arguments, state);
        } else {
            return std::nullopt;
        }
    }
}

std::optional<Value> parsePrimary(ParseState &state)
{
    const Token *token = peek(state);
    if (!token)
        return std::nullopt;
    switch (token->kind) {
    case Token::Kind::number:
        ++state.pos;
        return token->number;
    case Token::Kind::identifier: {
        const QString name = token->text;
        ++state.pos;
        // Operators set this too, so it stays false just for a lone number, with or without a sign
        // or brackets.
        state.usedRef = true;
        // A bracket after a name makes it a call, before any value of that name is looked up.
        if (nextIs(state, Token::Kind::lparen))
            return callWithArguments(state, name);
        const QString key = normalize(name);
        // Looked up before the constants, so a value found for "e" hides the built-in one.
        if (const auto value = lookupValue(key, state.env, state.locale))
            return value;
        if (const auto constant = builtInConstants().constFind(key);
            constant != builtInConstants().constEnd())
            return Value{constant.value(), std::nullopt, false, false};
        return std::nullopt;
    }
    case Token::Kind::lparen: {
        ++state.pos;
        if (!enter(state))
            return std::nullopt;
        const std::optional<Value> inner = parseExpression(state);
        if (!inner || !nextIs(state, Token::Kind::rparen))
            return std::nullopt;
        ++state.pos;
        --state.depth;
        return inner;
    }
    default:
        return std::nullopt;
    }
}

std::optional<Value> parsePower(ParseState &state)
{
    const std::optional<Value> base = parsePrimary(state);
    if (!base)
        return std::nullopt;
    // Checked with or without a power after it, so an unusable operand is refused as arithmetic
    // before any operator sees it.
    if (!isUsableAmount(base->amount))
        return reject(state);
    if (!nextIsOperator(state, Operator::power))
        return base;
    ++state.pos;
    if (!enter(state))
        return std::nullopt;
    // Going through parseUnary allows a signed exponent and groups from the right: 2^-1 is 0.5,
    // and 2^3^2 is 2^9 = 512.
    const std::optional<Value> exponent = parseUnary(state);
    if (!exponent)
        return std::nullopt;
    --state.depth;
    state.usedRef = true;
    state.hasArithmetic = true;
    if (hasCurrency(*exponent) || exponent->isDuration)
        return reject(state);
    // Units have no powers, so a duration or an amount of money passes with exponent 1 alone.
    if ((base->isDuration || hasCurrency(*base)) && exponent->amount != 1)
        return reject(state);
    const double r = std::pow(base->amount, exponent->amount);
    // Zero from a base other than zero means the result was too small for a double: 10^-400 is
    // refused, while 0^2 is 0.
    if ((r == 0 && base->amount != 0) || !isUsableAmount(r))
        return reject(state);
    return Value{r, base->currency, false, base->isDuration};
}

std::optional<Value> parseUnary(ParseState &state)
{
    const bool minus = nextIsOperator(state, Operator::subtract);
    if (minus || nextIsOperator(state, Operator::add)) {
        ++state.pos;
        // The sign is applied after the power, so -2^2 is -4. A second sign is not an operand, so
        // "--2" fails.
        std::optional<Value> value = parsePower(state);
        if (value && minus)
            value->amount = -value->amount;
        return value;
    }
    return parsePower(state);
}

std::optional<Value> parseTerm(ParseState &state)
{
    std::optional<Value> left = parseUnary(state);
    if (!left)
        return std::nullopt;
    while (true) {
        const Token *token = peek(state);
        if (!token || token->kind != Token::Kind::op
            || (token->op != Operator::multiply && token->op != Operator::divide
                && token->op != Operator::percentOf))
            return left;
        const Operator op = token->op;
        ++state.pos;
        if (!peek(state))
            return std::nullopt;
        // A sign may follow the operator and again covers the whole power: 6 × -2^2 is 6 × -4 =
        // -24.
        const bool minus = nextIsOperator(state, Operator::subtract);
        if (minus || nextIsOperator(state, Operator::add))
            ++state.pos;
        std::optional<Value> right = parsePower(state);
        if (!right)
            return std::nullopt;
        if (minus)
            right->amount = -right->amount;
        state.usedRef = true;
        state.hasArithmetic = true;
        // Has to be worked out before left is overwritten below, as combine drops the percentage.
        // With it 10% ÷ 2 of 80 is 0.05 × 80 = 4.
        const bool scaledPercent = op == Operator::multiply
                                       ? left->isPercent || right->isPercent
                                       : op == Operator::divide && left->isPercent && !right->isPercent;
        left = combine(*left, op, *right);
        if (!left)
            return reject(state);
        // A scaled percentage stays one for the "of" that follows it: 2 × 10% of 80 is 16.
        if (scaledPercent && !left->currency && !left->isDuration
            && nextIsOperator(state, Operator::percentOf))
            left->isPercent = true;
    }
}

} // namespace

const QHash<QString, double> &builtInConstants()
{
    // The keys are compared with normalised names, so a new entry must be spelled in that form.
    static const QHash<QString, double> constants{{QStringLiteral("pi"), 3.141592653589793},
                                                  {QStringLiteral("π"), 3.141592653589793},
                                                  {QStringLiteral("tau"), 6.283185307179586},
                                                  {QStringLiteral("e"), 2.718281828459045},
                                                  {QStringLiteral("phi"), 1.618033988749895}};
    return constants;
}

std::optional<Value> combine(const Value &left, Operator op, const Value &right)
{
    std::optional<Value> result;
    switch (op) {
    case Operator::add:
    case Operator::subtract:
        // Returns ahead of the zero check below, because a sum of non-zero values can truly be
        // zero, as in 5 − 5.
        return added(left, op, right);
    case Operator::multiply:
        result = multiplied(left, right);
        break;
    case Operator::divide:
        result = divided(left, right);
        break;
    case Operator::percentOf:
        result = percentOf(left, right);
        break;
    // Powers are worked out in parsePower and have no rule here.
    case Operator::power:
        return std::nullopt;
    }
    if (!result)
        return std::nullopt;
    // A product or quotient of non-zero values is zero only when it is too small for a double, as
    // 1e-200 × 1e-200; it is refused instead of passing for 0.
    if (result->amount == 0 && left.amount != 0 && right.amount != 0)
        return std::nullopt;
    if (!isUsableAmount(result->amount))
        return std::nullopt;
    return result;
}

std::optional<Value> parseExpression(ParseState &state)
{
    std::optional<Value> left = parseTerm(state);
    if (!left)
        return std::nullopt;
    // Works from left to right on the running total, so 200 + 10% + 10% is 220, then 242. Products
    // are finished inside parseTerm first: 2 + 3 × 4 is 14.
    while (nextIsOperator(state, Operator::add) || nextIsOperator(state, Operator::subtract)) {
        const Operator op = peek(state)->op;
        ++state.pos;
        const std::optional<Value> right = parseTerm(state);
        if (!right)
            return std::nullopt;
        state.usedRef = true;
        state.hasArithmetic = true;
        left = combine(*left, op, *right);
        if (!left)
            return reject(state);
    }
    // Tokens may be left over here: a bracket or comma is for the caller to take, and at the top
    // level the caller checks that none remain.
    return left;
}

} // namespace SmartCalc
