/*
 * Recognises a keyword at the moment its closing "!" is typed and gives the range to replace with
 * its term. The closing mark is cut off, then the text before it is walked backwards to the
 * nearest earlier "!". The character before that mark and both edges of the enclosed text are
 * checked next, and normalizedTerm has the last word on size and content. A failure at any step
 * gives nothing, so a result has passed every check.
 */
#include "model/keywords/KeywordIndex.h"

#include "model/keywords/KeywordCharacters.h"

#include <QtCore/QTextBoundaryFinder>

namespace {

constexpr qsizetype scanLimit = 50; // characters before the closing mark

bool mayPrecedeOpeningMark(char32_t c)
{
    switch (c) {
    case U'(':
    case U'[':
    case U'{':
    case U'"':
    case U'\'':
    case U'\u201C':
    case U'\u2018':
    case U'\u00AB':
        return true;
    default:
        return KeywordCharacters::isWhiteSpace(c) || KeywordCharacters::isLineBreak(c);
    }
}

char32_t scalarBefore(QStringView text, qsizetype end)
{
    // Needs `end` of at least 1: callers pass a non-zero opening offset or the size of a non-empty
    // text.
    const QChar last = text[end - 1];
    if (last.isLowSurrogate() && end >= 2 && text[end - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[end - 2], last);
    return last.unicode();
}

// Where the opening "!" of the marker that ends `body` stands, scanning back one character at
// a time: the first "!" met decides, a line break or the limit ends the search.
std::optional<qsizetype> openingMark(QStringView body)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, body.data(), body.size());
    characters.toEnd();
    qsizetype end = body.size();
    // The opening mark counts towards the limit: a term of 48 characters, the longest allowed, has
    // its mark met on the 49th step.
    for (qsizetype scanned = 0; end > 0 && scanned < scanLimit; ++scanned) {
        const qsizetype start = characters.toPreviousBoundary();
        if (start < 0)
            return std::nullopt;
        const QStringView character = body.sliced(start, end - start);
        qsizetype width = 1;
        if (KeywordCharacters::isLineBreak(KeywordCharacters::scalarAt(character, 0, width)))
            return std::nullopt;
        // Whole graphemes are compared, so a "!" carrying a combining mark does not open a marker.
        if (character == u"!")
            return start;
        end = start;
    }
    return std::nullopt;
}

} // namespace

std::optional<KeywordIndex::TypedMarker> KeywordIndex::typedKeywordMarker(QStringView line)
{
    if (!line.endsWith(u'!'))
        return std::nullopt;
    const QStringView body = line.chopped(1);
    const std::optional<qsizetype> opening = openingMark(body);
    if (!opening)
        return std::nullopt;
    if (*opening > 0 && !mayPrecedeOpeningMark(scalarBefore(line, *opening)))
        return std::nullopt;
    const QStringView inner = body.sliced(*opening + 1);
    if (inner.isEmpty())
        return std::nullopt;
    qsizetype width = 1;
    // Tested before normalizedTerm, which would trim these edges and so accept "! tea!".
    if (KeywordCharacters::isWhiteSpace(KeywordCharacters::scalarAt(inner, 0, width)) ||
        KeywordCharacters::isWhiteSpace(scalarBefore(inner, inner.size())))
        return std::nullopt;
    const std::optional<QString> term = normalizedTerm(inner);
    if (!term)
        return std::nullopt;
    // For "see !tea!" the opening is 4 and the size 9, giving a range of 5 units from offset 4.
    return TypedMarker{TextRange{*opening, line.size() - *opening}, *term};
}
