/*
 * Cuts a formula's source into tokens in one pass from left to right. The source is first split
 * into user-perceived characters; the first character of each token then selects the branch, which
 * consumes the token's whole run. A character that fits no branch, an unclosed quote or a
 * malformed number ends the pass with `syntax`. The characters are views into the source, while
 * the tokens own copies of their text and so may outlive it.
 */
#include "model/tables/formulas/FormulaToken.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QList>
#include <charconv>

namespace {

using TokenKind = FormulaToken::Kind;
using Tokens = std::vector<FormulaToken>;

// The user-perceived characters of the source; in ASCII text each code unit is one.
QList<QStringView> charactersOf(const QString &source)
{
    // A single character beyond ASCII sends the whole source through grapheme segmentation;
    // otherwise that cost is avoided.
    for (QChar c : source) {
        if (c.unicode() >= 0x80)
            return TextCharacters::graphemes(source);
    }
    QList<QStringView> characters;
    characters.reserve(source.size());
    for (qsizetype i = 0; i < source.size(); ++i)
        characters.append(QStringView(source).sliced(i, 1));
    return characters;
}

// The character must not be empty. Its first code point decides its class, so a letter with
// combining marks still counts as a letter.
char32_t firstScalar(QStringView character)
{
    if (character.size() >= 2 && character[0].isHighSurrogate() && character[1].isLowSurrogate())
        return QChar::surrogateToUcs4(character[0], character[1]);
    return character[0].unicode();
}

bool isCurrencySign(QStringView c)
{
    return c == u"$" || c == u"£" || c == u"€" || c == u"¥";
}

bool isNumericCharacter(QStringView c)
{
    // Wider than the digits 0 to 9: "½" is numeric too. It joins the run and numberOfRun then
    // refuses it, so "2½" is an error and not two tokens.
    return QChar::isNumber(firstScalar(c));
}

bool isLetterCharacter(QStringView c)
{
    return QChar::isLetter(firstScalar(c));
}

std::optional<TokenKind> singleCharacterToken(QStringView c)
{
    // An operator sign combined with a further mark is longer than one code unit and is not taken
    // for the operator.
    if (c.size() != 1)
        return std::nullopt;
    switch (c[0].unicode()) {
    case u'(':
        return TokenKind::lparen;
    case u')':
        return TokenKind::rparen;
    case u',':
    // A semicolon separates arguments just as a comma does.
    case u';':
        return TokenKind::comma;
    case u':':
        return TokenKind::colon;
    case u'+':
        return TokenKind::plus;
    case u'-':
        return TokenKind::minus;
    case u'*':
    // The signs × and ÷ are accepted for * and /.
    case u'\u00D7':
        return TokenKind::star;
    case u'/':
    case u'\u00F7':
        return TokenKind::slash;
    case u'&':
        return TokenKind::amp;
    case u'=':
        return TokenKind::eq;
    default:
        return std::nullopt;
    }
}

// The characters of a number run without its "_" and currency signs: ASCII digits with at
// most one point, at least one digit, read in C notation.
std::optional<double> numberOfRun(const QList<QStringView> &run)
{
    std::string digits;
    bool sawPoint = false;
    bool sawDigit = false;
    for (QStringView c : run) {
        // Skipped wherever they stand in the run: "$1_000.50" collects "1000.50" and gives 1000.5.
        if (c == u"_" || isCurrencySign(c))
            continue;
        if (c == u".") {
            if (sawPoint)
                return std::nullopt;
            sawPoint = true;
            digits += '.';
        } else if (c.size() == 1 && c[0] >= u'0' && c[0] <= u'9') {
            sawDigit = true;
            digits += char(c[0].unicode());
        } else {
            return std::nullopt;
        }
    }
    // Refuses a lone "." or "$". It also guarantees that `digits` is not empty when front() is
    // read below.
    if (!sawDigit)
        return std::nullopt;
    // from_chars wants a digit before the point.
    if (digits.front() == '.')
        digits.insert(digits.begin(), '0');
    double value = 0;
    // from_chars ignores the locale, so the point is the decimal separator everywhere. A value out
    // of double's range fails and is refused below.
    const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (read.ec != std::errc() || read.ptr != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

} // namespace

std::expected<std::vector<FormulaToken>, FormulaErrorKind> tokenizeFormula(const QString &source)
{
    const QList<QStringView> characters = charactersOf(source);
    const qsizetype count = characters.size();
    Tokens tokens;
    auto at = [&](qsizetype i) {
        // An empty view past the end equals no operator, so looking one character ahead needs no
        // bounds test.
        return i < count ? characters[i] : QStringView();
    };
    auto simple = [&](TokenKind kind) {
        tokens.push_back(FormulaToken{kind});
    };
    const auto failure = std::unexpected(FormulaErrorKind::syntax);

    qsizetype i = 0;
    while (i < count) {
        const QStringView c = characters[i];
        // White space, line breaks included, is dropped between tokens; literals and names handle
        // their own spaces.
        if (QChar::isSpace(firstScalar(c))) {
            ++i;
        } else if (const auto kind = singleCharacterToken(c)) {
            simple(*kind);
            ++i;
        } else if (c == u"<") {
            const QStringView next = at(i + 1);
            // The two characters must touch: "< =" gives two tokens, which the parser then
            // refuses.
            if (next == u"=" || next == u">") {
                simple(next == u"=" ? TokenKind::le : TokenKind::neq);
                i += 2;
            } else {
                simple(TokenKind::lt);
                ++i;
            }
        } else if (c == u">") {
            if (at(i + 1) == u"=") {
                simple(TokenKind::ge);
                i += 2;
            } else {
                simple(TokenKind::gt);
                ++i;
            }
        } else if (c == u"\"" || c == u"'") {
            qsizetype end = i + 1;
            // Only the mark that opened the literal closes it, so "it's" in double quotes keeps
            // its apostrophe. There is no escape: a doubled mark closes one literal and opens
            // another.
            while (end < count && characters[end] != c)
                ++end;
            if (end == count)
                return failure;
            QString text;
            for (qsizetype k = i + 1; k < end; ++k)
                text.append(characters[k]);
            tokens.push_back(FormulaToken{TokenKind::stringLit, 0, text});
            i = end + 1;
        } else if (isNumericCharacter(c) || c == u"." || isCurrencySign(c)) {
            qsizetype end = i + 1;
            // Signs and exponents are not part of a number: "-" is a token of its own, and "1e5"
            // gives the number 1 and the name "e5".
            while (end < count && (isNumericCharacter(characters[end]) || characters[end] == u"." ||
                                   characters[end] == u"_" || isCurrencySign(characters[end])))
                ++end;
            const auto number = numberOfRun(characters.mid(i, end - i));
            if (!number)
                return failure;
            tokens.push_back(FormulaToken{TokenKind::number, *number});
            i = end;
        } else if (isLetterCharacter(c) || c == u"_") {
            qsizetype end = i + 1;
            // Plain spaces belong to the run, so "Unit Price 2" is one name.
            while (end < count &&
                   (isLetterCharacter(characters[end]) || isNumericCharacter(characters[end]) ||
                    characters[end] == u"_" || characters[end] == u" "))
                ++end;
            QString name;
            for (qsizetype k = i; k < end; ++k)
                name.append(characters[k]);
            // The run in "Price * 2" is "Price " with the space before the star, which is cut
            // here; spaces inside a name stay as written.
            name = TextCharacters::trimmedWhitespace(name);
            if (name.isEmpty())
                return failure;
            tokens.push_back(FormulaToken{TokenKind::identifier, 0, name});
            i = end;
        } else {
            return failure;
        }
    }
    return tokens;
}
