/*
 * Splits source text into token spans with a hand-written scanner, not a parser. tokenize widens
 * the UTF-16 text to one char32_t per scalar and records where each scalar began, then calls
 * Scanner::next at the current position until the scalars run out. The scanner keeps no position
 * of its own and counts in scalars; tokenize alone converts back to UTF-16 units. The vocabulary
 * decides which markers and keywords exist, while the number and identifier rules are shared by
 * the languages.
 */
#include "model/codeblocks/SyntaxHighlighter.h"

#include "model/values/text/TextCharacters.h"

#include <QtCore/QChar>
#include <vector>

namespace {

bool isAsciiLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}

bool isAsciiHex(char32_t c)
{
    return isAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// ASCII is settled first, so Qt's Unicode lookup runs just for higher scalars; an Arabic-Indic
// digit such as U+0663 therefore starts a number too.
bool isDecimalDigit(char32_t c)
{
    return isAsciiDigit(c) || (c > 0x7F && QChar::isDigit(c));
}

// Words are ASCII only: "naïve" becomes the word "na", a plain "ï" and the word "ve".
bool isWordScalar(char32_t c)
{
    return isAsciiLetter(c) || isAsciiDigit(c) || c == '_';
}

class Scanner
{
public:
    Scanner(const std::u32string &s, const LanguageVocab &vocab, HighlightLanguage language)
        : s(s), n(qsizetype(s.size())), vocab(vocab), sql(language == HighlightLanguage::sql)
    {
    }

    // The end of the token starting at p, and its kind; the end is always past p.
    std::pair<qsizetype, SyntaxToken> next(qsizetype p) const
    {
        using T = SyntaxToken;
        using SyntaxHighlighter::matches;
        // Needs p < n, which the loop in tokenize ensures.
        const char32_t c = s[size_t(p)];
        // The order of the tests decides ties. Block comments go before line comments, so an
        // opener such as --[[ is not taken for a -- comment, and multiline markers go before
        // single delimiters, or """ would read as an empty string followed by a new quote.
        if (vocab.blockCommentDelims && matches(s, p, vocab.blockCommentDelims->first))
            return {blockCommentEnd(p), T::comment};
        if (!vocab.lineComment.empty() && matches(s, p, vocab.lineComment))
            return {lineEnd(p), T::comment};
        for (const std::u32string &marker : vocab.multilineStringDelims)
            if (matches(s, p, marker))
                return {multilineStringEnd(p, marker), T::string};
        if (vocab.stringDelims.find(c) != std::u32string::npos)
            return {stringEnd(p), T::string};
        if (isDecimalDigit(c))
            return {numberEnd(p), T::number};
        // A lone '@' is still an attribute of one scalar, because the run starts after it.
        if (vocab.supportsAttribute && c == '@')
            return {runWhile(p + 1, isWordScalar), T::attribute};
        if (isAsciiLetter(c) || c == '_')
            return identifier(p);
        return {plainEnd(p), T::plain};
    }

private:
    // Lookahead without a bounds check at the caller: past the end it yields 0, which equals none
    // of the characters tested for.
    char32_t at(qsizetype i) const { return i < n ? s[size_t(i)] : 0; }

    template<class Pred> qsizetype runWhile(qsizetype i, Pred pred) const
    {
        while (i < n && pred(s[size_t(i)]))
            ++i;
        return i;
    }

    qsizetype blockCommentEnd(qsizetype p) const
    {
        const auto &[open, close] = *vocab.blockCommentDelims;
        const size_t found = s.find(close, size_t(p) + open.size());
        return found == std::u32string::npos ? n : qsizetype(found + close.size());
    }

    qsizetype lineEnd(qsizetype p) const
    {
        // The newline stays out of the comment and is left for the next token.
        return runWhile(p, [](char32_t c) { return !TextCharacters::isNewline(c); });
    }

    qsizetype multilineStringEnd(qsizetype p, const std::u32string &marker) const
    {
        qsizetype i = p + qsizetype(marker.size());
        while (i < n) {
            // A backslash hides the scalar after it, so \""" does not close a """ string. The i +
            // 1 < n test keeps i from passing n when the backslash is the last scalar.
            if (s[size_t(i)] == '\\' && i + 1 < n)
                i += 2;
            else if (SyntaxHighlighter::matches(s, i, marker))
                return i + qsizetype(marker.size());
            else
                ++i;
        }
        return n;
    }

    qsizetype stringEnd(qsizetype p) const
    {
        const char32_t delimiter = s[size_t(p)];
        qsizetype i = p + 1;
        while (i < n) {
            const char32_t c = s[size_t(i)];
            // Unlike a multiline string, this one stops before a bare newline, so an unclosed
            // quote colours no more than its line. The escape test comes first, which lets a
            // backslash carry the string over a newline.
            if (c == '\\' && i + 1 < n)
                i += 2;
            else if (c == delimiter)
                return i + 1;
            else if (TextCharacters::isNewline(c))
                return i;
            else
                ++i;
        }
        return n;
    }

    qsizetype numberEnd(qsizetype p) const
    {
        // A prefix counts only with a valid digit behind it: "0xZZ" falls through to the decimal
        // path and gives the number "0" and then the word "xZZ".
        if (s[size_t(p)] == '0' && p + 2 < n) {
            const char32_t letter = s[size_t(p) + 1];
            const char32_t first = s[size_t(p) + 2];
            if ((letter == 'x' || letter == 'X') && isAsciiHex(first))
                return runWhile(p + 2, [](char32_t c) { return isAsciiHex(c) || c == '_'; });
            if ((letter == 'b' || letter == 'B') && (first == '0' || first == '1'))
                return runWhile(p + 2, [](char32_t c) { return c == '0' || c == '1' || c == '_'; });
            if ((letter == 'o' || letter == 'O') && first >= '0' && first <= '7')
                return runWhile(p + 2, [](char32_t c) { return (c >= '0' && c <= '7') || c == '_'; });
        }
        const auto digitOrUnderscore = [](char32_t c) {
            return isDecimalDigit(c) || c == '_';
        };
        qsizetype i = runWhile(p, digitOrUnderscore);
        // The dot needs a digit after it, so "1..5" scans as 1, "..", 5 and a member access on a
        // number keeps its dot out.
        if (at(i) == '.' && isDecimalDigit(at(i + 1)))
            i = runWhile(i + 1, digitOrUnderscore);
        // The exponent is taken only once a digit is seen after the optional sign: "2e-3" is one
        // number, while "2em" leaves i behind the 2 and "em" becomes a word.
        if (at(i) == 'e' || at(i) == 'E') {
            qsizetype j = i + 1;
            if (at(j) == '+' || at(j) == '-')
                ++j;
            if (isDecimalDigit(at(j)))
                i = runWhile(j, digitOrUnderscore);
        }
        return i;
    }

    std::pair<qsizetype, SyntaxToken> identifier(qsizetype p) const
    {
        const qsizetype e = runWhile(p, isWordScalar);
        // The word is ASCII, so a scalar is a unit here.
        QString word(e - p, Qt::Uninitialized);
        for (qsizetype i = p; i < e; ++i)
            word[i - p] = QChar(char16_t(s[size_t(i)]));
        // Keywords win over the other kinds. For SQL the word is lowered before the lookup, so its
        // keyword set must hold lower-case entries.
        if (vocab.keywords.contains(sql ? word.toLower() : word))
            return {e, SyntaxToken::keyword};
        // Tested before the call check, so "Foo(" is a type and not a function.
        if (QChar::isUpper(s[size_t(p)]))
            return {e, SyntaxToken::type};
        // Blanks before the parenthesis are looked past but not included: in "foo (" the span ends
        // after "foo".
        const qsizetype after = runWhile(e, [](char32_t c) { return c == ' ' || c == '\t'; });
        return {e, at(after) == '(' && after < n ? SyntaxToken::function : SyntaxToken::plain};
    }

    // Looks at one scalar only, so it may say yes where next then finds no token, as for the slash
    // of a division. A token form added to next needs its first scalar here too, or plain runs
    // will swallow it.
    bool startsToken(char32_t c) const
    {
        return isAsciiLetter(c) || c == '_' || isDecimalDigit(c) ||
               vocab.stringDelims.find(c) != std::u32string::npos ||
               (vocab.supportsAttribute && c == '@') ||
               (!vocab.lineComment.empty() && c == vocab.lineComment.front()) ||
               (vocab.blockCommentDelims && !vocab.blockCommentDelims->first.empty() &&
                c == vocab.blockCommentDelims->first.front());
    }

    qsizetype plainEnd(qsizetype p) const
    {
        const qsizetype e = runWhile(p, [this](char32_t c) { return !startsToken(c); });
        // The run is empty when p itself looked like a token start, such as a single '/' where
        // "//" opens comments. Taking one scalar keeps tokenize moving; it also means that plain
        // spans can follow each other unmerged.
        return e > p ? e : p + 1;
    }

    // The text and the vocabulary are borrowed, so both must outlive the scanner; tokenize holds
    // them as locals.
    const std::u32string &s;
    const qsizetype n;
    const LanguageVocab &vocab;
    const bool sql;
};

} // namespace

namespace SyntaxHighlighter {

bool matches(const std::u32string &scalars, qsizetype position, const std::u32string &marker)
{
    // An empty marker matches nothing, so an unset one cannot open a token. The length test also
    // keeps compare from throwing on a position past the end.
    if (position < 0 || marker.empty() || position + qsizetype(marker.size()) > qsizetype(scalars.size()))
        return false;
    return scalars.compare(size_t(position), marker.size(), marker) == 0;
}

QList<SyntaxSpan> tokenize(QStringView text, HighlightLanguage language)
{
    if (text.isEmpty())
        return {};
    const LanguageVocab vocab = LanguageVocab::forLanguage(language);
    // Scalars, and the UTF-16 offset of each (one more entry for the end).
    std::u32string scalars;
    std::vector<qsizetype> offsets;
    // A scalar takes at least one unit, so the unit count is an upper bound for both buffers.
    scalars.reserve(size_t(text.size()));
    offsets.reserve(size_t(text.size()) + 1);
    for (qsizetype i = 0; i < text.size();) {
        offsets.push_back(i);
        const QChar unit = text[i];
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            scalars.push_back(QChar::surrogateToUcs4(unit, text[i + 1]));
            i += 2;
        } else {
            // A lone surrogate stands for itself: one scalar of one unit.
            scalars.push_back(unit.unicode());
            ++i;
        }
    }
    // A token may end at n, so offsets[e] needs this extra entry.
    offsets.push_back(text.size());

    const Scanner scanner(scalars, vocab, language);
    QList<SyntaxSpan> spans;
    const qsizetype n = qsizetype(scalars.size());
    for (qsizetype p = 0; p < n;) {
        const auto [e, kind] = scanner.next(p);
        // Lengths come from offset differences. For "a", U+1F600, "b" the offsets are 0, 1, 3, 4,
        // so the emoji's span starts at 1 and is 3 - 1 = 2 units long.
        spans.append({offsets[size_t(p)], offsets[size_t(e)] - offsets[size_t(p)], kind});
        p = e;
    }
    return spans;
}

} // namespace SyntaxHighlighter
