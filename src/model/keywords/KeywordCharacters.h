#pragma once

#include <QtCore/QStringView>

// The character classes of the keyword rules, by Unicode property, and a walk over the scalars
// of a text (a lone surrogate is a scalar of its own).
namespace KeywordCharacters {

bool isLetterOrNumberBeyondAscii(char32_t c);

// Alphabetic, or any numeric type. Most note text is ASCII: no property look-up for it.
inline bool isLetterOrNumber(char32_t c)
{
    if (c < 0x80)
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
    return isLetterOrNumberBeyondAscii(c);
}

bool isWhiteSpaceBeyondAscii(char32_t c);

// White_Space.
inline bool isWhiteSpace(char32_t c)
{
    if (c < 0x80)
        return c == U' ' || (c >= 0x09 && c <= 0x0D);
    return isWhiteSpaceBeyondAscii(c);
}

// U+000A to U+000D, U+0085, U+2028, U+2029.
inline bool isLineBreak(char32_t c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isControlOrFormat(char32_t c); // general category Cc or Cf

// The scalar at `index`, and its width in UTF-16 units.
inline char32_t scalarAt(QStringView text, qsizetype index, qsizetype &width)
{
    const QChar first = text[index];
    if (first.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
        width = 2;
        return QChar::surrogateToUcs4(first, text[index + 1]);
    }
    width = 1;
    return first.unicode();
}

// Calls `visit(scalar, offset)` for each scalar in order.
template<class Visit> void forEachScalar(QStringView text, Visit &&visit)
{
    qsizetype width = 1;
    for (qsizetype offset = 0; offset < text.size(); offset += width)
        visit(scalarAt(text, offset, width), offset);
}

} // namespace KeywordCharacters
