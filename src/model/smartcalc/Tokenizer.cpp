/*
 * Cuts a calculation text into tokens in one walk from left to right and refuses the whole text
 * when some part of it fits nothing. The loop in run hands each position to step, which reads
 * signs and numbers itself, leaves the rest to word, and returns where to go on. The meaning of a
 * word depends on whether an operand stands before it, which emit records in m_previousIsOperand
 * with each token. Locale separators and the verdict on digit groups are shared with the number
 * readers through m_scan.
 */
#include "model/smartcalc/Tokenizer.h"

#include "model/smartcalc/CalcCharacters.h"
#include "model/smartcalc/CalcText.h"
#include "model/smartcalc/Environment.h"
#include "model/smartcalc/Evaluator.h"
#include "model/smartcalc/LanguageLexicon.h"
#include "model/smartcalc/LocaleProfile.h"
#include "model/smartcalc/TokenScan.h"
#include "model/smartcalc/WordTables.h"

namespace SmartCalc {

namespace {

// Serves one run, since the tokens are not reset. It keeps references to the characters, the
// locale and the environment, so these must outlive it.
class Tokenizer
{
public:
    Tokenizer(const CharacterArray &chars, const QLocale &locale, const Environment &environment)
        : m_lexicon(lexicon(locale)), m_scan{chars, locale, std::nullopt, false}, m_chars(chars),
          m_environment(environment)
    {}

    std::optional<Tokens> run()
    {
        qsizetype i = 0;
        while (i < m_chars.size()) {
            const std::optional<qsizetype> next = step(i);
            if (!next)
                return std::nullopt;
            i = *next;
        }
        // Bad digit groups are noted in the scan rather than returned by a step, so they are
        // checked once the walk is over.
        if (m_scan.badlyGrouped)
            return std::nullopt;
        return m_tokens;
    }

private:
    // The operand flag says whether the token can stand to the left of an operator; a closing
    // parenthesis counts, an opening one does not.
    void emit(const Token &token, bool operand)
    {
        m_tokens.append(token);
        m_previousIsOperand = operand;
    }

    // An empty read is passed on as no next position, which makes run refuse the text.
    std::optional<qsizetype> emitNumber(const std::optional<NumberRead> &read)
    {
        if (!read)
            return std::nullopt;
        emit(read->token, true);
        return read->end;
    }

    std::optional<qsizetype> step(qsizetype i)
    {
        const Character &c = m_chars[i];
        const qsizetype n = m_chars.size();
        if (isWhitespace(c) || isFormatCharacter(c))
            return i + 1;
        if (c.is(U',') || c.is(0xFF0C)) {
            // A comma that is the decimal separator and has a digit after it falls through to the
            // number reading below, so «,5» can be a number; any other comma separates arguments.
            if (!(hasDigitAt(m_chars, i + 1, n) &&
                  matchesSeparator(c, m_scan.profile().decimalSeparator))) {
                emit(Token::punctuation(Token::Kind::comma), false);
                return i + 1;
            }
        } else if (c.is(U'(') || c.is(0xFF08)) {
            emit(Token::punctuation(Token::Kind::lparen), false);
            return i + 1;
        } else if (c.is(U')') || c.is(0xFF09)) {
            emit(Token::punctuation(Token::Kind::rparen), true);
            return i + 1;
        } else if (c.is(U';') || c.is(0xFF1B)) {
            // The semicolon gives the same token in every locale, so arguments can be separated
            // even where the comma is decimal.
            emit(Token::punctuation(Token::Kind::comma), false);
            return i + 1;
        } else if (const auto op = symbolOperator(c)) {
            // A sign is never made part of a number: «-5» gives two tokens, the form
            // isSignedNumber expects.
            emit(Token::operatorToken(*op), false);
            return i + 1;
        }
        if ((c.is(U'%') || c.is(0x066A) || c.is(0xFF05)) && hasDigitAt(m_chars, i + 1, n)) {
            if (const auto read = percentPrefixedNumber(m_scan, i))
                return emitNumber(read);
        }
        if (const auto prefix = currencyPrefixWord(m_chars, i))
            return emitNumber(readNumber(m_scan, i + prefix->length, prefix));
        // Once a currency symbol is met a number has to follow; if none can be read, the whole
        // text is refused.
        if (isCurrencySymbol(c))
            return emitNumber(readNumber(m_scan, i + 1, CurrencyPrefix{m_chars.text(i, i + 1), 1}));
        if (isDigitCharacter(c) || (hasDigitAt(m_chars, i + 1, n) &&
                                    matchesSeparator(c, m_scan.profile().decimalSeparator)))
            return emitNumber(readNumber(m_scan, i, std::nullopt));
        return word(i);
    }

    qsizetype runEnd(qsizetype from) const
    {
        while (from < m_chars.size() && isLetterNumberOrUnderscore(m_chars[from]))
            ++from;
        return from;
    }

    // Finds the longest defined name starting at s. With «rent» and «rent tax» both defined, «rent
    // tax» is taken whole, because the search goes on after the first hit.
    std::optional<qsizetype> definedNameEnd(qsizetype s) const
    {
        std::optional<qsizetype> longest;
        const qsizetype n = m_chars.size();
        for (qsizetype j = s; j < n && j - s < 256 && isLabelCharacter(m_chars, j); ++j) {
            if (isWhitespace(m_chars[j]))
                continue;
            // A name may end only where its word ends, otherwise «rent» would be found inside
            // «rental».
            if (j + 1 < n && isLetterNumberOrUnderscore(m_chars[j + 1]))
                continue;
            if (m_environment.contains(normalize(m_chars.view(s, j + 1))))
                longest = j + 1;
        }
        return longest;
    }

    // The currency goes to the last token only if that is a number still free of currency, percent
    // and duration.
    bool attachesCurrency(qsizetype k) const
    {
        if (m_tokens.isEmpty() || hasDigitAt(m_chars, k, m_chars.size()))
            return false;
        const Token &last = m_tokens.last();
        return last.kind == Token::Kind::number && !last.number.currency && !last.number.isPercent
            && !last.number.isDuration;
    }

    // Reads the part after the hyphen at k, so that 20 and 3 in «twenty-three» make one token of
    // 23. Giving none here refuses the whole text, as for a third part in «twenty-three-four».
    std::optional<qsizetype> compoundNumber(double tens, qsizetype k)
    {
        const qsizetype e = runEnd(k + 1);
        if (e < m_chars.size() && isHyphenLike(m_chars[e]) && e + 1 < m_chars.size()
            && isLetter(m_chars[e + 1]))
            return std::nullopt;
        // Only 20, 30 and so on up to 90 can take a unit, and the unit must be a whole number from
        // 1 to 9.
        if (tens < 20 || tens > 90 || std::fmod(tens, 10) != 0)
            return std::nullopt;
        const auto unit = m_lexicon->numbers.constFind(normalize(m_chars.view(k + 1, e)));
        if (unit == m_lexicon->numbers.constEnd() || unit.value() < 1 || unit.value() > 9
            || std::floor(unit.value()) != unit.value())
            return std::nullopt;
        emit(Token::numberToken({tens + unit.value(), std::nullopt, false, false}), true);
        return e;
    }

    // The order of the tests decides what an ambiguous word means; a word that passes them all
    // becomes a label.
    std::optional<qsizetype> word(qsizetype s)
    {
        const Character &c = m_chars[s];
        const qsizetype n = m_chars.size();
        const bool emoji = isEmojiStart(m_chars, s);
        if (!isLetter(c) && !c.is(U'_') && !emoji)
            return std::nullopt;
        // Where an operand may start, a defined name wins over number, operator and function
        // words. After an operand it is not looked up, so with «x» defined «x x 3» is still a
        // multiplication.
        if (!m_previousIsOperand && !m_environment.isEmpty()) {
            if (const auto end = definedNameEnd(s)) {
                emit(Token::identifier(m_chars.text(s, *end)), true);
                return *end;
            }
        }
        // An emoji is not part of a letter run, so it is stepped over before the run is measured.
        const qsizetype k = runEnd(emoji ? s + 1 : s);
        const QString word = m_chars.text(s, k);
        const QString norm = normalize(word);

        // In «5 usd» the word changes the number already emitted instead of adding a token.
        if (isCurrencyWord(norm) && attachesCurrency(k)) {
            Value &amount = m_tokens.last().number;
            amount.currency = CurrencyStyle{word, true, true, currencyIdentity(word, m_scan.locale)};
            m_previousIsOperand = true;
            return k;
        }
        if (const auto number = m_lexicon->numbers.constFind(norm);
            number != m_lexicon->numbers.constEnd()) {
            // A hyphen joined to letters on both sides must form a compound number; with spaces,
            // as in «five - three», it is left to be read as an operator.
            if (k < n && isHyphenLike(m_chars[k]) && k + 1 < n && isLetter(m_chars[k + 1]))
                return compoundNumber(number.value(), k);
            emit(Token::numberToken({number.value(), std::nullopt, false, false}), true);
            return k;
        }
        if (m_previousIsOperand && m_lexicon->percentOfWords.contains(norm)) {
            emit(Token::operatorToken(Operator::percentOf), false);
            return k;
        }
        // A function name counts only with a parenthesis after it; otherwise the same word may
        // still be an operator or a label. The token keeps the word as typed, not the resolved
        // alias.
        const qsizetype afterWord = skipSpaceAndFormat(m_chars, k);
        if (afterWord < n && (m_chars[afterWord].is(U'(') || m_chars[afterWord].is(0xFF08))
            && functionNames().contains(resolveFunctionAlias(word, m_scan.locale))) {
            emit(Token::identifier(word), true);
            return k;
        }
        if (const auto op = m_lexicon->operators.constFind(norm);
            op != m_lexicon->operators.constEnd()) {
            qsizetype r = afterWord;
            while (r < n && (isLetter(m_chars[r]) || m_chars[r].is(U'_')))
                ++r;
            // Swallows a second word that belongs to the operator, such as «by» after «divided»
            // when the lexicon lists it; any other word is left for the next step.
            const qsizetype next = r > afterWord
                                           && m_lexicon->operatorFollowers.value(norm).contains(
                                               normalize(m_chars.view(afterWord, r)))
                                       ? r
                                       : k;
            emit(Token::operatorToken(op.value()), false);
            return next;
        }
        // Between operands «x» multiplies, as in «12 x 3»; where an operand is expected it is a
        // name.
        if (norm == u"x") {
            if (m_previousIsOperand)
                emit(Token::operatorToken(Operator::multiply), false);
            else
                emit(Token::identifier(word), true);
            return k;
        }
        // These are emitted as single words, because the label below would swallow the words after
        // them.
        if (builtInConstants().contains(norm) || m_lexicon->referenceAliases.contains(norm)
            || norm == u"ans" || norm == u"last") {
            emit(Token::identifier(word), true);
            return k;
        }
        // A label runs across spaces, so an unknown name of several words becomes one token. The
        // walk resumes at the untrimmed end.
        qsizetype stop = k;
        while (stop < n && isLabelCharacter(m_chars, stop))
            ++stop;
        const QString label = m_chars.text(s, stop).trimmed();
        if (label.isEmpty())
            return std::nullopt;
        emit(Token::identifier(label), true);
        return stop;
    }

    std::shared_ptr<const LanguageLexicon> m_lexicon;
    TokenScan m_scan;
    const CharacterArray &m_chars;
    const Environment &m_environment;
    Tokens m_tokens;
    bool m_previousIsOperand = false;
};

} // namespace

std::optional<Tokens> tokenize(const QString &text, const std::optional<QLocale> &locale,
                               const Environment &environment)
{
    // The cheap length test comes first, so a very long text is refused before it is split into
    // characters.
    if (text.size() > maxTextUnits)
        return std::nullopt;
    const CharacterArray chars(text);
    if (chars.size() > maxTextCharacters)
        return std::nullopt;
    const QLocale resolved = locale.value_or(QLocale());
    return Tokenizer(chars, resolved, environment).run();
}

// Accepts «7» and «-7»; a leading plus, a doubled minus or a refused text gives false.
bool isSignedNumber(const std::optional<Tokens> &tokens)
{
    if (!tokens)
        return false;
    if (tokens->size() == 1)
        return tokens->at(0).kind == Token::Kind::number;
    return tokens->size() == 2 && tokens->at(0).isOperator(Operator::subtract) &&
           tokens->at(1).kind == Token::Kind::number;
}

} // namespace SmartCalc
