/*
 * Holds the text functions a formula can call as a table of name, argument bounds and function
 * pointer. evaluateFunctionCall evaluates the arguments, finds the entry through textFunctions()
 * and checks the count before calling it, so an entry indexes its required arguments unchecked.
 * Most entries coerce their arguments first, and a failed number coercion becomes the result. LEN,
 * LEFT, RIGHT and MID count user-perceived characters, not UTF-16 code units. The entries that
 * join, replace or change case apply a size check or pass their result through boundedText.
 */
#include "model/tables/formulas/FormulaFunctions.h"

#include "model/tables/formulas/FormulaCoercion.h"
#include "model/tables/formulas/FormulaEvaluator.h"
#include "model/tables/formulas/FormulaText.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QList>

namespace {

using Result = FormulaResult;
using Arguments = FormulaArguments;
using TextCharacters::graphemes;

// The count argument of LEFT and RIGHT, 1 when absent.
std::expected<qint64, FormulaErrorKind> countArgument(const Arguments &arguments)
{
    return arguments.size() > 1 ? coerceToWholeNumber(arguments[1]) : qint64(1);
}

// Characters [first, first + count) of the text, cut at its end.
QString characterSlice(const QString &text, qint64 first, qint64 count)
{
    // The views point into `text`, so it must outlive the loop below.
    const QList<QStringView> characters = graphemes(text);
    // A negative count becomes 0, which puts the end at `first` and gives an empty slice. For
    // "hello" with first 1 and count 3 the end is min(5, 4) = 4 and the slice is "ell".
    const qint64 end = std::min<qint64>(characters.size(), first + std::max<qint64>(count, 0));
    QString slice;
    for (qint64 i = std::max<qint64>(first, 0); i < end; ++i)
        slice.append(characters[i]);
    return slice;
}

// Each run of letters after white space (or at the start) begins upper case, the rest is
// lower case.
QString properCase(const QString &text)
{
    QString result;
    bool wordStart = true;
    for (QStringView character : graphemes(text)) {
        const QString piece = character.toString();
        const bool space =
            character.size() == 1 && TextCharacters::isWhitespaceOrNewline(character[0].unicode());
        // Only white space starts a new word; a digit or a hyphen does not, so "2nd floor-plan"
        // becomes "2nd Floor-plan".
        result.append(space ? piece : wordStart ? piece.toUpper() : piece.toLower());
        wordStart = space;
    }
    return result;
}

// Stops at the first argument that takes the text over the limit.
Result joinedTexts(const Arguments &arguments)
{
    QString joined;
    qsizetype bytes = 0;
    for (const FormulaValue &value : arguments) {
        const QString text = coerceToText(value);
        // utf8Length counts code unit by code unit, so the sum of the parts equals the length of
        // the joined text and nothing is measured twice. The test comes before the append, so
        // `joined` stays within the limit. No arguments give an empty text.
        bytes += utf8Length(text);
        if (bytes > maximumFormulaTextBytes)
            return std::unexpected(FormulaErrorKind::value);
        joined += text;
    }
    return joined;
}

// Matching respects case: replacing "a" by "b" in "Aa" gives "Ab".
Result substitute(const QString &text, const QString &old, const QString &replacement)
{
    // An empty search text would match at each position between characters, so the text is
    // returned unchanged instead.
    if (old.isEmpty())
        return text;
    // The result's size is known before it is made, so a growing replacement is refused
    // without building it.
    const qsizetype occurrences = text.count(old, Qt::CaseSensitive);
    const qsizetype bytes =
        utf8Length(text) + occurrences * (utf8Length(replacement) - utf8Length(old));
    if (bytes > maximumFormulaTextBytes)
        return std::unexpected(FormulaErrorKind::value);
    // replace() edits in place, so it works on a copy of the const text.
    return QString(text).replace(old, replacement, Qt::CaseSensitive);
}

// Names must be upper case, since the lookup upper-cases the formula's name and then compares
// exactly. The lambdas capture nothing, which lets them convert to the plain function pointer
// `apply`.
const FormulaFunction textFunctionTable[] = {
    {u"LEN", 1, 1,
     [](const Arguments &a) -> Result {
         // Numbers are held as double in a formula value, hence the conversion. A letter followed
         // by a combining accent counts as one character.
         return double(TextCharacters::graphemeCount(coerceToText(a[0])));
     }},
    {u"LEFT", 1, 2,
     [](const Arguments &a) -> Result {
         const QString text = coerceToText(a[0]);
         const auto count = countArgument(a);
         if (!count)
             return std::unexpected(count.error());
         return TextCharacters::leadingGraphemes(text, *count);
     }},
    {u"RIGHT", 1, 2,
     [](const Arguments &a) -> Result {
         const QString text = coerceToText(a[0]);
         const auto count = countArgument(a);
         if (!count)
             return std::unexpected(count.error());
         // Answers a count of zero or less without splitting the text into characters.
         if (*count <= 0)
             return QString();
         const qint64 length = TextCharacters::graphemeCount(text);
         // For "hello" and a count of 2 the slice starts at 5 - 2 = 3 and gives "lo". With a count
         // of 9 the start is held at 0 and the end at 5, so the whole text comes back.
         return characterSlice(text, std::max<qint64>(length - *count, 0), *count);
     }},
    {u"MID", 3, 3,
     [](const Arguments &a) -> Result {
         const QString text = coerceToText(a[0]);
         const auto start = coerceToWholeNumber(a[1]);
         if (!start)
             return std::unexpected(start.error());
         const auto length = coerceToWholeNumber(a[2]);
         if (!length)
             return std::unexpected(length.error());
         // The start is one-based, and one below 1 counts as 1 without shortening the length:
         // MID("hello", 0, 2) gives "he". A start past the end gives an empty text.
         return characterSlice(text, std::max<qint64>(*start, 1) - 1, *length);
     }},
    {u"CONCATENATE", 0, -1, joinedTexts},
    {u"CONCAT", 0, -1, joinedTexts},
    {u"UPPER", 1, 1,
     [](const Arguments &a) {
         // Changing case can change a text's byte length, so the result goes through boundedText
         // even though the input was already a formula value.
         return boundedText(coerceToText(a[0]).toUpper());
     }},
    {u"LOWER", 1, 1,
     [](const Arguments &a) {
         return boundedText(coerceToText(a[0]).toLower());
     }},
    {u"TRIM", 1, 1,
     [](const Arguments &a) -> Result {
         return TextCharacters::trimmedWhitespaceAndNewlines(coerceToText(a[0]));
     }},
    {u"PROPER", 1, 1,
     [](const Arguments &a) {
         return boundedText(properCase(coerceToText(a[0])));
     }},
    {u"SUBSTITUTE", 3, 3,
     [](const Arguments &a) {
         return substitute(coerceToText(a[0]), coerceToText(a[1]), coerceToText(a[2]));
     }},
    {u"ISBLANK", 1, 1,
     [](const Arguments &a) -> Result {
         // True only for an empty text: the number 0 and a text holding one space are both not
         // blank. get_if gives null for a value that is no text, and the && then stops before
         // reading it.
         const QString *text = std::get_if<QString>(&a[0]);
         return text && text->isEmpty();
     }},
    {u"ISNUMBER", 1, 1,
     [](const Arguments &a) -> Result {
         // Tests the type held, without coercion, so the text "12" is not a number here.
         return std::holds_alternative<double>(a[0]);
     }},
    {u"ISTEXT", 1, 1,
     [](const Arguments &a) -> Result {
         // An empty text is still a text, so ISTEXT and ISBLANK are both true for it.
         return std::holds_alternative<QString>(a[0]);
     }},
};

} // namespace

std::span<const FormulaFunction> textFunctions()
{
    // The table has static storage, so the span and pointers to its entries stay valid while the
    // program runs.
    return textFunctionTable;
}
