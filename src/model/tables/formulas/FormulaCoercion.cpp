/*
 * Converts formula values, which are numbers, truth values or texts, into the type an operation
 * needs, and compares two of them. Conversions that can fail return an error kind instead of a
 * value; conversion to text cannot fail. Comparison builds on both: it tries numbers first unless
 * both sides are texts, and falls back to text when a side has no number.
 */
#include "model/tables/formulas/FormulaCoercion.h"

#include "model/tables/TableEnvironment.h"
#include "model/tables/TableNumberFormats.h"
#include "model/tables/TableNumberReading.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QList>
#include <cmath>

namespace {

// Code point order of the composed forms, so canonically equivalent texts are equal.
int compareScalars(const QString &left, const QString &right)
{
    auto composed = [](const QString &text) {
        for (QChar c : text) {
            // Normalising is skipped for pure ASCII, which composition leaves unchanged.
            if (c.unicode() >= 0x80)
                return text.normalized(QString::NormalizationForm_C).toUcs4();
        }
        return text.toUcs4();
    };
    const QList<uint> a = composed(left);
    const QList<uint> b = composed(right);
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end()))
        return -1;
    return a == b ? 0 : 1;
}

} // namespace

QString numberAsText(double number)
{
    // NaN and the infinities fail this test, so the cast to qint64 only meets values it can hold.
    if (std::nearbyint(number) == number && std::fabs(number) < 1e15)
        return QString::number(qint64(number));
    QString text = shortestRoundTripText(number);
    // With a comma as decimal separator, 0.5 becomes "0,5".
    const QString &decimal = TableEnvironment::current().separators().decimal;
    if (decimal != u".")
        text.replace(u'.', decimal);
    return text;
}

std::expected<double, FormulaErrorKind> coerceToNumber(const FormulaValue &value)
{
    if (const double *number = std::get_if<double>(&value))
        return *number;
    if (const bool *truth = std::get_if<bool>(&value))
        return *truth ? 1.0 : 0.0;
    const QString trimmed = TextCharacters::trimmedWhitespace(std::get<QString>(value));
    // Blank text counts as zero, while other text that does not read as a number is a value error.
    if (trimmed.isEmpty())
        return 0.0;
    if (const auto number = readTableNumber(trimmed))
        return *number;
    return formulaError(FormulaErrorKind::value);
}

QString coerceToText(const FormulaValue &value)
{
    if (const double *number = std::get_if<double>(&value))
        return numberAsText(*number);
    if (const bool *truth = std::get_if<bool>(&value))
        return *truth ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return std::get<QString>(value);
}

std::expected<bool, FormulaErrorKind> coerceToBool(const FormulaValue &value)
{
    if (const double *number = std::get_if<double>(&value))
        return *number != 0;
    if (const bool *truth = std::get_if<bool>(&value))
        return *truth;
    // Neither trimmed nor read as a number: only the two words themselves are accepted, so "1" and
    // an empty text are errors here.
    const QString &text = std::get<QString>(value);
    if (text.compare(u"TRUE", Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(u"FALSE", Qt::CaseInsensitive) == 0)
        return false;
    return formulaError(FormulaErrorKind::value);
}

std::expected<qint64, FormulaErrorKind> coerceToInteger(double number)
{
    // Checked before the cast, which is undefined for values outside qint64. The limit applies
    // before truncation; within it, -2.7 becomes -2.
    if (!std::isfinite(number) || std::fabs(number) > 1e9)
        return formulaError(FormulaErrorKind::value);
    return qint64(std::trunc(number));
}

std::expected<qint64, FormulaErrorKind> coerceToWholeNumber(const FormulaValue &value)
{
    const auto number = coerceToNumber(value);
    if (!number)
        return std::unexpected(number.error());
    return coerceToInteger(*number);
}

bool compareFormulaValues(const FormulaValue &left, const FormulaValue &right, FormulaComparison op)
{
    const bool bothTexts =
        std::holds_alternative<QString>(left) && std::holds_alternative<QString>(right);
    // The number 10 and the text "9" compare as numbers, so 10 is greater. Two texts skip this
    // step, and "10" sorts before "9" by its first character.
    if (!bothTexts) {
        const auto a = coerceToNumber(left);
        const auto b = coerceToNumber(right);
        if (a && b) {
            switch (op) {
            case FormulaComparison::eq:
                return *a == *b;
            case FormulaComparison::neq:
                return !(*a == *b);
            case FormulaComparison::lt:
                return *a < *b;
            case FormulaComparison::gt:
                return *a > *b;
            case FormulaComparison::le:
                return *a <= *b;
            case FormulaComparison::ge:
                return *a >= *b;
            }
        }
    }
    // Reached with two texts, or when a side has no number: 5 against "abc" compares "5" with
    // "abc".
    const QString a = coerceToText(left);
    const QString b = coerceToText(right);
    // Equality ignores case, while the ordering operators go by code points, where capital ASCII
    // letters precede small ones.
    switch (op) {
    case FormulaComparison::eq:
        return a.compare(b, Qt::CaseInsensitive) == 0;
    case FormulaComparison::neq:
        return a.compare(b, Qt::CaseInsensitive) != 0;
    case FormulaComparison::lt:
        return compareScalars(a, b) < 0;
    case FormulaComparison::gt:
        return compareScalars(a, b) > 0;
    case FormulaComparison::le:
        return compareScalars(a, b) <= 0;
    case FormulaComparison::ge:
        return compareScalars(a, b) >= 0;
    }
    return false;
}
