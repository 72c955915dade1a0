#include "model/tables/formulas/FormulaText.h"

#include "model/values/text/TextCharacters.h"

namespace {

// Blanks: white space without line breaks. All of them lie in the Basic Multilingual Plane.
// Every cell an aggregate reads is tested, so ASCII skips the character tables.
inline bool isBlankCharacter(char16_t c)
{
    if (c < 0x80)
        return c == u' ' || c == u'\t';
    return TextCharacters::isWhitespace(c);
}

inline QStringView trimmedBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlankCharacter(text[begin].unicode()))
        ++begin;
    while (end > begin && isBlankCharacter(text[end - 1].unicode()))
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

namespace {

bool isFormulaTrimmed(QStringView trimmed)
{
    if (trimmed.size() < 2 || trimmed.front() != u'=')
        return false;
    // After "=" an ASCII character other than a line break always starts a new character.
    const char16_t second = trimmed[1].unicode();
    if (second >= 0x20 && second < 0x7F)
        return true;
    return TextCharacters::graphemeCount(trimmed) >= 2;
}

} // namespace

bool isFormulaText(QStringView rawValue)
{
    return formulaSourceOf(rawValue).has_value();
}

QStringView formulaBody(QStringView rawValue)
{
    QStringView body = trimmedBlanks(rawValue);
    if (body.startsWith(u'='))
        body = trimmedBlanks(body.sliced(1));
    return body;
}

std::optional<QStringView> formulaSourceOf(QStringView rawValue)
{
    // A text whose first character after any blanks is no "=" needs no trimming at its end:
    // the cells an aggregate reads are mostly numbers.
    qsizetype begin = 0;
    while (begin < rawValue.size() && isBlankCharacter(rawValue[begin].unicode()))
        ++begin;
    if (begin == rawValue.size() || rawValue[begin] != u'=')
        return std::nullopt;
    const QStringView trimmed = trimmedBlanks(rawValue.sliced(begin));
    if (!isFormulaTrimmed(trimmed))
        return std::nullopt;
    return trimmedBlanks(trimmed.sliced(1));
}

qsizetype utf8Length(QStringView text)
{
    qsizetype bytes = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // A surrogate pair is four bytes, two for each half.
        bytes += u < 0x80 ? 1 : u < 0x800 ? 2 : QChar::isSurrogate(u) ? 2 : 3;
    }
    return bytes;
}

bool exceedsFormulaTextLimit(QStringView text)
{
    // Below a third of the limit in code units the text cannot be over it.
    return text.size() > maximumFormulaTextBytes / 3 && utf8Length(text) > maximumFormulaTextBytes;
}
