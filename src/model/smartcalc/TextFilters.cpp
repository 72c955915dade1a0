/*
 * Tells by shape whether a text is a date, a number pair, a range or a telephone number rather
 * than a calculation, and whether a typed result equals a formatted one. The pattern tests first
 * fold the text to ASCII digits and signs, so the patterns themselves can stay plain ASCII. Two
 * folds share one loop: foldForPatterns also replaces dashes, slashes, dots and parentheses, while
 * foldDigits touches only digits and percent signs. The locale matters where a separator could be
 * read two ways, as in «3.5». No state is kept between calls except the compiled patterns.
 */
#include "model/smartcalc/TextFilters.h"

#include "model/smartcalc/CalcCharacters.h"
#include "model/smartcalc/CalcText.h"
#include "model/smartcalc/Environment.h"
#include "model/smartcalc/LanguageLexicon.h"
#include "model/smartcalc/LocaleProfile.h"

#include <QtCore/QRegularExpression>

namespace SmartCalc {

namespace {

// Without the Unicode properties option \d matches ASCII digits only, which is why the text has to
// be folded before it is matched.
QRegularExpression pattern(const char *source)
{
    return QRegularExpression(QString::fromLatin1(source));
}

// A match anywhere in the text is enough here; the patterns that must cover the whole text carry
// their own ^ and $.
bool matches(const QRegularExpression &expression, const QString &text)
{
    return expression.match(text).hasMatch();
}

std::optional<char> foldedDigit(const Character &c)
{
    return c.single ? asciiDigit(c.first) : std::nullopt;
}

// A null QChar means that the character has no replacement and is kept.
QChar foldedSign(const Character &c)
{
    if (!c.single)
        return {};
    switch (c.first) {
    case 0xFF0F:
        return u'/';
    case 0xFF0D:
    case 0x2212:
    case 0x2013:
    case 0x2014:
        return u'-';
    case 0xFF0E:
        return u'.';
    case 0xFF0B:
        return u'+';
    case 0xFF08:
        return u'(';
    case 0xFF09:
        return u')';
    default:
        return {};
    }
}

// Format characters are dropped and digits replaced before fold is asked, so fold decides only
// about the rest. Fullwidth «１２－３» becomes «12-3» with foldedSign; foldDigits gives «12－3», its
// dash unchanged.
template<class Fold> QString folded(const QString &text, Fold &&fold)
{
    const CharacterArray chars(text);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < chars.size(); ++i) {
        if (isFormatCharacter(chars[i]))
            continue;
        if (const auto digit = foldedDigit(chars[i])) {
            out.append(QChar(*digit));
            continue;
        }
        const QChar sign = fold(chars[i]);
        if (!sign.isNull())
            out.append(sign);
        else
            out.append(chars.at(i));
    }
    return out;
}

// Plain, no-break, narrow no-break and thin space; a tab is not among them and stays in the text.
bool isSpaceCharacter(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2009);
}

// The same dashes that foldedSign turns into a hyphen, and the hyphen itself. The range test needs
// them on the unfolded text, where it splits.
bool isRangeDash(const Character &c)
{
    return c.is(U'-') || c.is(0x2212) || c.is(0x2013) || c.is(0x2014) || c.is(0xFF0D);
}

// The first character of the locale's grouping separator, when it is not its decimal one.
std::optional<char32_t> groupingMark(const QLocale &locale)
{
    const auto profile = localeProfile(locale);
    const std::optional<char32_t> grouping = profile->localeGroupingSeparator;
    // If both separators were the same character, removing it would also remove the decimal sign
    // and turn 1.5 into 15.
    if (!grouping || *grouping == profile->decimalSeparator)
        return std::nullopt;
    return grouping;
}

// The text without the four space characters and the grouping mark.
QString withoutSpacesAnd(const QString &text, std::optional<char32_t> mark)
{
    QString kept;
    kept.reserve(text.size());
    // The comparison goes by UTF-16 unit, so a mark outside the basic plane would not be found.
    for (QChar c : text)
        if (!isSpaceCharacter(c) && !(mark && c.unicode() == *mark))
            kept.append(c);
    return kept;
}


} // namespace

QString foldForPatterns(const QString &text)
{
    return folded(text, foldedSign);
}

QString foldDigits(const QString &text)
{
    return folded(text, [](const Character &c) {
        return c.is(0x066A) || c.is(0xFF05) ? QChar(u'%') : QChar();
    });
}

// Removes spaces and the grouping mark before folding, so the mark is compared as typed. Where the
// comma groups and the point is decimal, «1,234.5» becomes «1234.5».
QString compactNumberText(const QString &text, const std::optional<QLocale> &locale)
{
    return foldDigits(withoutSpacesAnd(text, groupingMark(locale.value_or(QLocale()))));
}

// «3/4» and «10-12» are pairs; «3 / 4» is not, since no space is allowed, and neither is «3/4/5».
bool isNumberPair(const QString &foldedText)
{
    static const QRegularExpression pair = pattern("^\\d+[/\\-]\\d+$");
    return matches(pair, foldedText);
}

// Only the number of digits is tested, not the range of day or month: «99/99/99» counts, while a
// year of three digits does not. The text must come trimmed, because the patterns are anchored.
bool isDateLike(const QString &text, const std::optional<QLocale> &locale)
{
    static const QRegularExpression yearFirst = pattern("^\\d{4}[-/]\\d{1,2}[-/]\\d{1,2}$");
    static const QRegularExpression yearLast = pattern("^\\d{1,2}[-/]\\d{1,2}[-/](\\d{2}|\\d{4})$");
    static const QRegularExpression dotted = pattern("^\\d{1,2}\\.\\d{1,2}\\.(\\d{2}|\\d{4})$");
    // A decimal number such as «3.5» has this shape too, so it counts as a date only where the
    // decimal separator is not a point.
    static const QRegularExpression dayMonth = pattern("^\\d{1,2}\\.\\d{1,2}$");
    const QString s = foldForPatterns(text);
    if (matches(yearFirst, s) || matches(yearLast, s) || matches(dotted, s))
        return true;
    // The locale's separators come from ICU: they are read only for what could be a day and month.
    return matches(dayMonth, s) &&
           localeProfile(locale.value_or(QLocale()))->decimalSeparator != U'.';
}

bool isDateOrNumberPair(const QString &text, const std::optional<QLocale> &locale)
{
    const QString t = text.trimmed();
    return isDateLike(t, locale) || isNumberPair(foldForPatterns(t));
}

// Tries each dash as the middle of the range, since dates contain dashes themselves. In «1-2-24 -
// 3-2-24» the first dash leaves «1» and the second leaves «24 - 3-2-24» on the right, both
// refused; the third separates two dates.
bool isRangeOfDates(const QString &text, const std::optional<QLocale> &locale)
{
    const CharacterArray chars(text);
    for (qsizetype i = 0; i < chars.size(); ++i) {
        if (!isRangeDash(chars[i]))
            continue;
        const QString left = chars.text(0, i).trimmed();
        const QString right = chars.text(i + 1, chars.size()).trimmed();
        if (left.isEmpty() || right.isEmpty())
            continue;
        const bool leftQualifies = isDateLike(left, locale) || isNumberPair(foldForPatterns(left));
        if (leftQualifies && isDateOrNumberPair(right, locale))
            return true;
    }
    return false;
}

// Accepts a few fixed shapes at once, then falls back to counting digits and separators.
bool isPhoneNumber(const QString &text)
{
    static const QRegularExpression shapes[] = {
        pattern("^\\d{3}[-./\\s]\\d{3}[-./\\s]\\d{4}$"),
        pattern("^\\(\\d{3}\\)\\s*\\d{3}[-./\\s]\\d{4}$"),
        pattern("^\\+?1[-./\\s]\\d{3}[-./\\s]\\d{3}[-./\\s]\\d{4}$")};
    static const QRegularExpression allowed = pattern("^\\+?[\\d()\\-./\\s]+$");
    static const QRegularExpression spacedOperator = pattern("\\s[-/]\\s");
    static const QRegularExpression shortLocal = pattern("^\\d{3}[-.]\\d{4}$");
    const QString s = foldForPatterns(text).trimmed();
    for (const QRegularExpression &shape : shapes)
        if (matches(shape, s))
            return true;
    if (!matches(allowed, s))
        return false;
    qsizetype digits = 0;
    qsizetype separators = 0;
    for (QChar c : s) {
        digits += c >= u'0' && c <= u'9';
        separators += c == u'-' || c == u'.' || c == u'/' || c.isSpace();
    }
    // A hyphen or slash with space on both sides reads as an operator, so «5551234 - 200 - 10»
    // stays a calculation although its 12 digits are in range.
    if (digits < 7 || digits > 15 || s.contains(spacedOperator))
        return false;
    const bool parentheses = s.contains(u'(') || s.contains(u')');
    if (s.startsWith(u'+') || parentheses)
        return separators > 0 || parentheses;
    // One separator is too weak a sign without a plus or parentheses: «1234567-1» is a
    // subtraction, but «555-1234» fits the short shape.
    return separators >= 2 || matches(shortLocal, s);
}

bool hasArithmeticSignal(const QString &text, const std::optional<QLocale> &locale)
{
    const CharacterArray chars(text);
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const Character &c = chars[i];
        if (symbolOperator(c) || c.is(U'(') || c.is(0xFF08) || c.is(U'%') || c.is(0x066A)
            || c.is(0xFF05))
            return true;
    }
    // The word tables are consulted only after no sign was found. Words are compared whole, so an
    // operator word inside a longer word does not count.
    const std::shared_ptr<const LanguageLexicon> words = lexicon(locale.value_or(QLocale()));
    for (qsizetype i = 0; i < chars.size();) {
        if (!isLetterNumberOrUnderscore(chars[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < chars.size() && isLetterNumberOrUnderscore(chars[end]))
            ++end;
        const QString word = normalize(chars.view(i, end));
        if (word == u"x" || words->operators.contains(word) || words->percentOfWords.contains(word))
            return true;
        i = end;
    }
    return false;
}

// Two forms are refused: a single undefined word, as in «status: done», and a difference of two
// plain numbers or times of the same kind, as in «10-12». A percentage, or a currency or duration
// on one side only, keeps the text a calculation.
bool isNonMathColonValue(const Tokens &tokens, const QString &text, const Environment &definitions)
{
    if (tokens.size() == 1 && tokens[0].kind == Token::Kind::identifier) {
        const QString name = normalize(tokens[0].text);
        return !definitions.contains(name) && !name.contains(u' ');
    }
    if (tokens.size() != 3 || tokens[0].kind != Token::Kind::number
        || !tokens[1].isOperator(Operator::subtract) || tokens[2].kind != Token::Kind::number)
        return false;
    const Value &a = tokens[0].number;
    const Value &b = tokens[2].number;
    if (a.isPercent || b.isPercent || a.isDuration != b.isDuration
        || a.currency.has_value() != b.currency.has_value())
        return false;
    // The tokens no longer show how the operator was written, so the text is read again: the word
    // form of subtraction stays a calculation.
    const CharacterArray chars(text);
    bool minus = false;
    bool letter = false;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        minus = minus || symbolOperator(chars[i]) == Operator::subtract;
        letter = letter || isLetter(chars[i]);
    }
    if (!minus)
        return false;
    // Durations with letters are amounts to subtract, as in «2h - 30min»; without letters they are
    // clock times, as in «9:00-17:00».
    return !a.isDuration || !letter;
}

bool matchesFormattedResult(const QString &typed, const QString &formatted,
                            const std::optional<QLocale> &locale)
{
    const QString typedFold = foldDigits(typed);
    if (typedFold == foldDigits(formatted))
        return true;
    const auto profile = localeProfile(locale.value_or(QLocale()));
    // Only the formatted side is stripped, so grouping must be typed completely or not at all: for
    // «1,234,567» the text «1234567» matches, «1,234567» does not.
    return foldDigits(withoutSpacesAnd(formatted, profile->localeGroupingSeparator)) == typedFold;
}

} // namespace SmartCalc
