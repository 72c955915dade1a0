/*
 * Holds the term rules. normalizedTerm collapses white space, has isAcceptableTermText check the
 * limits, which in turn counts the result of tokens, and then looks at the characters themselves.
 * Both walks over text step by the width that scalarAt reports, so a surrogate pair is judged as
 * one scalar and never cut in half.
 */
#include "model/keywords/KeywordIndexTerms.h"

#include "model/values/text/TextCharacters.h"
#include "model/values/text/TextFolding.h"

#include <QtCore/QLocale>

namespace {

bool isTokenJoiner(char32_t c)
{
    return c == U'\'' || c == U'_';
}

bool isTokenTrimmed(QChar c)
{
    return c == u'.' || c == u'\'' || c == u'_';
}

// The scalar at `index` and the code units it takes; a lone surrogate is a scalar of its own.
char32_t scalarAt(QStringView text, qsizetype index, qsizetype &width)
{
    const QChar first = text[index];
    width = 1;
    if (first.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
        width = 2;
        return QChar::surrogateToUcs4(first, text[index + 1]);
    }
    return first.unicode();
}

void appendTrimmedToken(QStringList &tokens, QStringView token)
{
    // "'_a_'" becomes "a", while "__" is trimmed to nothing and adds no token.
    while (!token.isEmpty() && isTokenTrimmed(token.front()))
        token = token.sliced(1);
    while (!token.isEmpty() && isTokenTrimmed(token.back()))
        token.chop(1);
    if (!token.isEmpty())
        tokens.append(token.toString());
}

} // namespace

namespace KeywordIndex {

QString collapsedWhitespace(QStringView text)
{
    QString collapsed;
    collapsed.reserve(text.size());
    bool pendingSpace = false;
    for (const QChar c : text) {
        if (TextCharacters::isWhitespaceOrNewline(c.unicode())) {
            // A space is owed only once something has been written, and it is paid only before the
            // next visible character, so neither end gets one: "  a \n b " gives "a b".
            pendingSpace = !collapsed.isEmpty();
            continue;
        }
        if (pendingSpace)
            collapsed.append(u' ');
        pendingSpace = false;
        collapsed.append(c);
    }
    return collapsed;
}

QStringList tokens(QStringView text)
{
    QString folded = TextFolding::foldedCaseAndDiacritics(text, QLocale::c());
    folded.replace(QChar(0x2019), QLatin1Char('\''));
    QStringList found;
    qsizetype start = -1;
    // `start` is -1 while no token is open. scalarAt sets `width` in the body before the loop step
    // adds it.
    for (qsizetype position = 0, width = 1; position < folded.size(); position += width) {
        const char32_t c = scalarAt(folded, position, width);
        const bool inToken = QChar::isLetterOrNumber(c) || isTokenJoiner(c) ||
                             QChar::category(c) == QChar::Mark_SpacingCombining;
        if (inToken && start < 0)
            start = position;
        if (!inToken && start >= 0) {
            appendTrimmedToken(found, QStringView(folded).sliced(start, position - start));
            start = -1;
        }
    }
    // A token that runs to the end of the text meets no scalar that would close it.
    if (start >= 0)
        appendTrimmedToken(found, QStringView(folded).sliced(start));
    return found;
}

bool isAcceptableTermText(QStringView text)
{
    const QString collapsed = collapsedWhitespace(text);
    // The length is in UTF-16 units, so a character stored as a surrogate pair uses two of the 48.
    return collapsed.size() <= maximumTermLength && tokens(collapsed).size() <= maximumTermTokens;
}

std::optional<QString> normalizedTerm(QStringView text)
{
    const QString collapsed = collapsedWhitespace(text);
    if (collapsed.isEmpty() || !isAcceptableTermText(collapsed))
        return std::nullopt;
    bool hasLetterOrDigit = false;
    for (qsizetype position = 0, width = 1; position < collapsed.size(); position += width) {
        const char32_t c = scalarAt(collapsed, position, width);
        if (QChar::category(c) == QChar::Other_Control)
            return std::nullopt;
        hasLetterOrDigit = hasLetterOrDigit || QChar::isLetterOrNumber(c);
    }
    // Text such as "+++" passes the limits but names nothing.
    if (!hasLetterOrDigit)
        return std::nullopt;
    return collapsed;
}

} // namespace KeywordIndex
