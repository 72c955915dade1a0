/*
 * Splits a text into grapheme clusters and answers what kind of character each one is.
 * CharacterArray keeps a copy of the text and, per cluster, its UTF-16 position, its first scalar
 * and whether that scalar is the whole cluster; indexes in this code count clusters, and view()
 * maps them back to UTF-16. Some tests look at the first scalar alone, so a letter with a
 * combining accent is still a letter, while the sign and digit tests need a single scalar. The
 * scanning helpers take a cluster index and return another index or a yes or no, without changing
 * the array.
 */
#include "model/smartcalc/CalcCharacters.h"

#include "model/smartcalc/CalcText.h"
#include "model/smartcalc/SmartCalcTypes.h"

#include <QtCore/QTextBoundaryFinder>
#include <unicode/uchar.h>

namespace SmartCalc {

namespace {

// A surrogate without its partner comes back as its own value, so broken UTF-16 still yields one
// scalar of length 1.
char32_t scalarAt(const QString &text, qsizetype index)
{
    const QChar unit = text.at(index);
    if (unit.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(unit, text.at(index + 1));
    return unit.unicode();
}

// Whether every UTF-16 unit is a cluster of its own: below U+0300 no unit joins its neighbour
// except a carriage return with its line feed, and above it a scalar of the cluster-break kind
// "other" joins nothing either.
bool isSimpleText(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (unit >= 0x300
            && (QChar::isSurrogate(unit)
                || u_getIntPropertyValue(UChar32(unit), UCHAR_GRAPHEME_CLUSTER_BREAK) != U_GCB_OTHER))
            return false;
        if (unit == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            return false;
    }
    return true;
}

} // namespace

CharacterArray::CharacterArray(const QString &text) : m_text(text)
{
    // With one unit per cluster, cluster index and UTF-16 index agree, so no boundary search is
    // needed.
    if (isSimpleText(text)) {
        // Filled in place: every line of a note is scanned, most of them prose.
        m_characters.resize(text.size());
        Character *characters = m_characters.data();
        for (qsizetype i = 0; i < text.size(); ++i)
            characters[i] = {i, 1, text.at(i).unicode(), true};
        return;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = finder.toNextBoundary();
        // The finder returns -1 when it has no further boundary; taking the rest as one cluster
        // keeps the loop moving forward.
        if (end <= start)
            end = text.size();
        const char32_t first = scalarAt(text, start);
        // "e" followed by U+0301 gives length 2 against a firstLength of 1, so single is false; an
        // emoji in one surrogate pair has 2 against 2 and stays single.
        const qsizetype firstLength = first > 0xFFFF ? 2 : 1;
        m_characters.append({start, end - start, first, end - start == firstLength});
        start = end;
    }
}

QStringView CharacterArray::view(qsizetype from, qsizetype to) const
{
    // Out-of-range bounds are clamped and a reversed range becomes empty. The result points into
    // m_text, so it must not outlive this array.
    from = std::clamp<qsizetype>(from, 0, size());
    to = std::clamp<qsizetype>(to, from, size());
    if (from == to)
        return {};
    const qsizetype begin = m_characters[from].start;
    const qsizetype end = m_characters[to - 1].start + m_characters[to - 1].length;
    return QStringView(m_text).mid(begin, end - begin);
}

// Of ASCII only the Latin letters are alphabetic and the digits numeric: asked for every
// character of every line, the common case spares the property lookup.
bool isLetter(const Character &c)
{
    // Setting bit 0x20 maps A-Z onto a-z, while the neighbours '@' and '[' land on 0x60 and 0x7B,
    // just outside the range.
    if (c.first < 0x80)
        return (c.first | 0x20) >= U'a' && (c.first | 0x20) <= U'z';
    return u_hasBinaryProperty(UChar32(c.first), UCHAR_ALPHABETIC);
}

// Wider than isDigitCharacter: "½" is numeric but is no decimal digit.
bool isNumeric(const Character &c)
{
    if (c.first < 0x80)
        return c.first >= U'0' && c.first <= U'9';
    return u_getIntPropertyValue(UChar32(c.first), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool isWhitespace(const Character &c)
{
    return u_isUWhiteSpace(UChar32(c.first));
}

bool isFormatCharacter(const Character &c)
{
    return c.single && u_charType(UChar32(c.first)) == U_FORMAT_CHAR;
}

// The second test catches characters shown as text by default but turned into emoji by the
// variation selector U+FE0F, such as a heart or a keycap digit.
bool isEmojiStart(const CharacterArray &chars, qsizetype index)
{
    const Character &c = chars[index];
    if (c.first >= 0x80 && u_hasBinaryProperty(UChar32(c.first), UCHAR_EMOJI_PRESENTATION))
        return true;
    return !c.single && chars.at(index).contains(QChar(0xFE0F));
}

bool isLetterNumberOrUnderscore(const Character &c)
{
    return c.is(U'_') || isLetter(c) || isNumeric(c);
}

// Maps a decimal digit of any script to ASCII: U+0663 gives '3'. A superscript two is refused,
// because its numeric type is digit and not decimal.
std::optional<char> asciiDigit(char32_t scalar)
{
    if (scalar >= U'0' && scalar <= U'9')
        return char(scalar);
    if (scalar < 0x80)
        return std::nullopt;
    if (u_getIntPropertyValue(UChar32(scalar), UCHAR_NUMERIC_TYPE) != U_NT_DECIMAL)
        return std::nullopt;
    const int value = u_charDigitValue(UChar32(scalar));
    if (value < 0 || value > 9)
        return std::nullopt;
    return char('0' + value);
}

bool isDigitCharacter(const Character &c)
{
    return c.single && asciiDigit(c.first).has_value();
}

// Negative and past-the-end indexes give false, so a neighbour can be asked for without a bounds
// check first; end is exclusive.
bool hasDigitAt(const CharacterArray &chars, qsizetype index, qsizetype end)
{
    return index >= 0 && index < end && index < chars.size() && isDigitCharacter(chars[index]);
}

std::optional<int> digitValueAt(const CharacterArray &chars, qsizetype index, qsizetype end)
{
    if (!hasDigitAt(chars, index, end))
        return std::nullopt;
    return *asciiDigit(chars[index].first) - '0';
}

// Only a digit, letter or underscore counts after the white space, so a sign or an opening
// parenthesis gives false.
bool operandFollows(const CharacterArray &chars, qsizetype start, qsizetype end)
{
    qsizetype i = start;
    while (i < end && i < chars.size() && isWhitespace(chars[i]))
        ++i;
    if (i >= end || i >= chars.size())
        return false;
    return isDigitCharacter(chars[i]) || isLetter(chars[i]) || chars[i].is(U'_');
}

// The full-width stop and comma count as their ASCII forms, but only when that ASCII form is the
// separator asked for.
bool matchesSeparator(const Character &c, char32_t separator)
{
    return c.is(separator) || (separator == U'.' && c.is(0xFF0E))
        || (separator == U',' && c.is(0xFF0C));
}

// Minus goes through symbolOperator, so each dash read there as subtraction is also a sign here.
std::optional<char> signCharacter(const Character &c)
{
    if (c.is(U'+') || c.is(0xFF0B))
        return '+';
    if (symbolOperator(c) == Operator::subtract)
        return '-';
    return std::nullopt;
}

// Sees ASCII digits only and does not stop at an exponent: "0e5" gives true because of the 5,
// whereas "0.00" gives false.
bool mantissaHasNonZeroDigit(QStringView text)
{
    for (QChar unit : text)
        if (unit >= u'1' && unit <= u'9')
            return true;
    return false;
}

// A sign carrying a combining mark is not single and so is no operator.
std::optional<Operator> symbolOperator(const Character &c)
{
    if (!c.single)
        return std::nullopt;
    switch (c.first) {
    case U'+':
    case 0xFF0B:
        return Operator::add;
    case U'-':
    case 0x2212:
    case 0x2013:
    case 0x2014:
    case 0xFF0D:
        return Operator::subtract;
    case U'*':
    case 0x00D7:
    case 0xFF0A:
        return Operator::multiply;
    case U'/':
    case 0x00F7:
    case 0xFF0F:
    case 0x2044:
    case 0x2215:
        return Operator::divide;
    case U'^':
    case 0xFF3E:
        return Operator::power;
    default:
        return std::nullopt;
    }
}

// Not the same set as subtraction: U+2010 and U+2011 join words but do not subtract, the em dash
// and U+2212 subtract but are not listed here, and the en dash is in both.
bool isHyphenLike(const Character &c)
{
    return c.is(U'-') || c.is(0x2010) || c.is(0x2011) || c.is(0x2013);
}

bool isCurrencySymbol(const Character &c)
{
    return c.single && u_charType(UChar32(c.first)) == U_CURRENCY_SYMBOL;
}

bool isLabelCharacter(const CharacterArray &chars, qsizetype index)
{
    const Character &c = chars[index];
    if (isLetter(c) || isNumeric(c) || c.is(U'_') || c.is(U' ') || c.is(U'\t') || c.is(U'&')
        || c.is(U'#') || isEmojiStart(chars, index))
        return true;
    // At either end of the text the missing neighbour is null, which makes the punctuation rule
    // refuse.
    const Character *previous = index > 0 ? &chars[index - 1] : nullptr;
    const Character *next = index + 1 < chars.size() ? &chars[index + 1] : nullptr;
    return isAllowedInnerPunctuation(c, previous, next);
}

// sawSpace is only ever set to true, so the caller must start it at false. Format characters are
// passed over without setting it.
qsizetype skipSpaceAndFormat(const CharacterArray &chars, qsizetype index, bool *sawSpace)
{
    while (index < chars.size()) {
        if (isWhitespace(chars[index])) {
            if (sawSpace)
                *sawSpace = true;
        } else if (!isFormatCharacter(chars[index])) {
            break;
        }
        ++index;
    }
    return index;
}

qsizetype skipWhitespace(const CharacterArray &chars, qsizetype index)
{
    while (index < chars.size() && isWhitespace(chars[index]))
        ++index;
    return index;
}

} // namespace SmartCalc
