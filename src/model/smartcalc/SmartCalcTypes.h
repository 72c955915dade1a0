#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cmath>
#include <optional>

// The values the calculation engine reads, computes and shows: amounts with their currency,
// percentages (held as fractions) and durations (held in minutes), the six operators and the
// tokens of a calculation text.
namespace SmartCalc {

enum class Operator : quint8 { add, subtract, multiply, divide, power, percentOf };

// How an amount's currency was written, and the key under which currencies are compared.
struct CurrencyStyle
{
    QString symbol;
    bool suffix = false;
    bool spaced = false;
    QString identity;

    bool operator==(const CurrencyStyle &) const = default;
};

struct Value
{
    double amount = 0;
    std::optional<CurrencyStyle> currency;
    bool isPercent = false;
    bool isDuration = false;

    bool operator==(const Value &) const = default;
};

struct Token
{
    enum class Kind : quint8 { number, identifier, op, lparen, rparen, comma };

    Kind kind = Kind::number;
    Value number;
    QString text;
    Operator op = Operator::add;

    static Token numberToken(const Value &value) { return {Kind::number, value, {}, {}}; }
    static Token identifier(const QString &name) { return {Kind::identifier, {}, name, {}}; }
    static Token operatorToken(Operator op) { return {Kind::op, {}, {}, op}; }
    static Token punctuation(Kind kind) { return {kind, {}, {}, {}}; }
    bool isOperator(Operator o) const { return kind == Kind::op && op == o; }
    bool operator==(const Token &) const = default;
};

class Environment;

// One definition of a note: the name as typed, its lookup key, its value, the blank-line group
// of its line and the 1-based line number.
struct DefinitionEntry
{
    QString display;
    QString normalized;
    Value value;
    int groupId = 0;
    int line = 0;

    bool operator==(const DefinitionEntry &) const = default;
};
using Definitions = QList<DefinitionEntry>;
using Tokens = QList<Token>;

// 2^53 − 1: the largest integer a double holds exactly; every operand and result stays within.
inline constexpr double maxExactInteger = 9007199254740991.0;
inline constexpr int maxNestingDepth = 64;
// Texts longer than this are ordinary text.
inline constexpr qsizetype maxTextCharacters = 2000;
inline constexpr qsizetype maxTextUnits = 8000;

// The environment key of the previous result; no typed name normalises to it.
inline QString previousResultKey() { return QStringLiteral("\u0001ans"); }

inline bool isUsableAmount(double amount)
{
    return std::isfinite(amount) && std::abs(amount) <= maxExactInteger;
}

} // namespace SmartCalc
