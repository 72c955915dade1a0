#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

// A text as the calculation engine scans it: an array of grapheme clusters, each with its first
// scalar, and the character classes the engine's rules test (letters, numbers, digits of any
// script, white space, format characters, emoji, operator and separator signs).
namespace SmartCalc {

enum class Operator : quint8;

struct Character
{
    qsizetype start = 0;
    qsizetype length = 0;
    char32_t first = 0;
    bool single = true; // exactly one scalar

    bool is(char32_t scalar) const { return single && first == scalar; }
};

class CharacterArray
{
public:
    explicit CharacterArray(const QString &text);

    qsizetype size() const { return m_characters.size(); }
    const Character &operator[](qsizetype index) const { return m_characters[index]; }
    // The characters [from, to) as written.
    QStringView view(qsizetype from, qsizetype to) const;
    QString text(qsizetype from, qsizetype to) const { return view(from, to).toString(); }
    QStringView at(qsizetype index) const { return view(index, index + 1); }
    const QString &source() const { return m_text; }
    // Whether index is valid and the character there is the one scalar.
    bool isAt(qsizetype index, char32_t scalar) const
    {
        return index >= 0 && index < size() && m_characters[index].is(scalar);
    }

private:
    QString m_text;
    QList<Character> m_characters;
};

bool isLetter(const Character &c);
bool isNumeric(const Character &c);
bool isWhitespace(const Character &c);
bool isFormatCharacter(const Character &c); // a single scalar of category Cf
bool isEmojiStart(const CharacterArray &chars, qsizetype index);
bool isLetterNumberOrUnderscore(const Character &c);

std::optional<char> asciiDigit(char32_t scalar);
bool isDigitCharacter(const Character &c);
bool hasDigitAt(const CharacterArray &chars, qsizetype index, qsizetype end);
std::optional<int> digitValueAt(const CharacterArray &chars, qsizetype index, qsizetype end);
bool operandFollows(const CharacterArray &chars, qsizetype start, qsizetype end);
bool matchesSeparator(const Character &c, char32_t separator);
std::optional<char> signCharacter(const Character &c);
bool mantissaHasNonZeroDigit(QStringView text);

std::optional<Operator> symbolOperator(const Character &c);
bool isHyphenLike(const Character &c);
bool isCurrencySymbol(const Character &c);
bool isLabelCharacter(const CharacterArray &chars, qsizetype index);

// Skips white space and format characters from index; whether a white space was skipped.
qsizetype skipSpaceAndFormat(const CharacterArray &chars, qsizetype index, bool *sawSpace = nullptr);
qsizetype skipWhitespace(const CharacterArray &chars, qsizetype index);

} // namespace SmartCalc
