/*
 * Decides whether a text ends in a heading and derives body attributes from that heading. The
 * level is read at the first visible character of the last non-blank line, so trailing blank lines
 * and indentation do not hide it.
 */
#include "model/jots/JotHeadings.h"

#include "model/note/HeadingRun.h"
#include "model/richtext/AttributedText.h"
#include "model/values/text/TextCharacters.h"

namespace JotHeadings {

std::optional<qsizetype> lastLineFirstCharacter(QStringView text)
{
    qsizetype last = text.size() - 1;
    while (last >= 0 && TextCharacters::isWhitespaceOrNewline(text[last].unicode()))
        --last;
    if (last < 0)
        return std::nullopt;
    // For "Title\n  Sub \n" last is the "b", the line starts at 6, and skipping two spaces gives
    // 8.
    qsizetype start = last;
    while (start > 0 && text[start - 1] != u'\n')
        --start;
    // Needs no bounds check: text[last] is not white space and stops the loop.
    while (TextCharacters::isWhitespaceOrNewline(text[start].unicode()))
        ++start;
    return start;
}

bool lastLineIsHeading(const AttributedText &text)
{
    const auto first = lastLineFirstCharacter(text.text());
    if (!first)
        return false;
    const AttributeValue *level = text.attributesAt(*first).value(TextAttribute::HeadingLevel);
    return HeadingRun::levelFromAttribute(level ? std::optional(*level) : std::nullopt)
        .has_value();
}

TextAttributes bodyAttributesReplacingHeading(TextAttributes attributes, bool bold,
                                              double fontSize)
{
    // Ordinary text keeps its own size and weight; bold and fontSize apply only when a heading
    // level is replaced.
    if (!attributes.contains(TextAttribute::HeadingLevel))
        return attributes;
    attributes.set(TextAttribute::FontSize, fontSize);
    if (bold)
        attributes.set(TextAttribute::FontWeight, qint64(700));
    else
        attributes.remove(TextAttribute::FontWeight);
    attributes.remove(TextAttribute::FontScale);
    attributes.remove(TextAttribute::HeadingLevel);
    return attributes;
}

} // namespace JotHeadings
