/*
 * Finds the word by growing outwards from the caret, first left and then right, one composed
 * character at a time, until isKeywordWordCharacter refuses one. In "a cat" with the caret at 3,
 * the start moves to 2 and the end to 5, giving location 2 and length 3.
 */
#include "model/keywords/KeywordWordRange.h"

#include <QtCore/QTextBoundaryFinder>

bool isKeywordWordCharacter(QStringView text, const TextRange &range)
{
    if (range.length <= 0 || range.location < 0 || range.end() > text.size())
        return false;
    const QStringView character = text.mid(range.location, range.length);
    // Only the first scalar decides, so a letter followed by combining marks still counts as a
    // letter.
    const char32_t first = character.toUcs4().value(0);
    if (QChar::isLetter(first) || QChar::isNumber(first))
        return true;
    return character == u"'" || character == u"\u2019" || character == u"-" || character == u"_";
}

namespace {

// The whole composed character that holds the unit at `position`.
TextRange composedAt(QTextBoundaryFinder &graphemes, qsizetype position)
{
    // The finder is shared between calls and keeps its position, so it is set anew each time. A
    // position inside a character steps back to that character's start.
    graphemes.setPosition(position);
    const qsizetype start = graphemes.isAtBoundary() ? position : graphemes.toPreviousBoundary();
    graphemes.setPosition(start);
    return {start, graphemes.toNextBoundary() - start};
}

} // namespace

std::optional<TextRange> keywordWordRange(QStringView text, qsizetype index)
{
    if (index < 0 || index > text.size() || text.isEmpty())
        return std::nullopt;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype start = index;
    while (start > 0) {
        const TextRange character = composedAt(graphemes, start - 1);
        if (!isKeywordWordCharacter(text, character))
            break;
        start = character.location;
    }
    qsizetype end = index;
    while (end < text.size()) {
        const TextRange character = composedAt(graphemes, end);
        if (!isKeywordWordCharacter(text, character))
            break;
        end = character.end();
    }
    // Neither side moved, so no word touches the caret.
    if (start >= end)
        return std::nullopt;
    return TextRange{start, end - start};
}
