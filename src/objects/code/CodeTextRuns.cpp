/*
 * Splits a document range into stretches of one character format and derives a highlight state
 * from them. The range walk hands each stretch to a callback that can stop it, and the highlight
 * query uses that to quit once its answer is settled. Only solid background brushes count as a
 * highlight.
 */
#include "objects/code/CodeTextRuns.h"

#include "model/codeblocks/TextHighlightPreset.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>

namespace CodeTextRuns {

void forEachRun(QTextDocument *document, int start, int end,
                const std::function<bool(const QTextCharFormat &, int, int)> &visit)
{
    // Block separators belong to no fragment, so they are never visited, and an empty block gives
    // no run. For a range of 3 to 8 over fragments 0 to 5 and 5 to 10, the visits are 3 to 5 and 5
    // to 8.
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int runStart = std::max(start, fragment.position());
            const int runEnd = std::min(end, fragment.position() + fragment.length());
            if (runStart >= runEnd)
                continue;
            if (!visit(fragment.charFormat(), runStart, runEnd))
                return;
        }
    }
}

std::optional<QColor> backgroundColor(const QTextCharFormat &format)
{
    if (!format.hasProperty(QTextFormat::BackgroundBrush))
        return std::nullopt;
    const QBrush brush = format.background();
    if (brush.style() != Qt::SolidPattern)
        return std::nullopt;
    return brush.color();
}

HighlightState highlightOf(const QTextCharFormat &format)
{
    const auto color = backgroundColor(format);
    return {color.has_value(), color.value_or(QColor())};
}

HighlightState highlightOver(QTextDocument *document, int start, int end)
{
    if (end > document->characterCount() - 1)
        return {};
    bool allColoured = true;
    bool anyColour = false;
    bool mixed = false;
    std::optional<QColor> first;
    forEachRun(document, start, end, [&](const QTextCharFormat &format, int, int) {
        const auto color = backgroundColor(format);
        if (!color) {
            allColoured = false;
            // Once a colour has been seen, a plain run settles the result: present, but with no
            // single colour. Before that, the walk goes on looking for one.
            return !first;
        }
        anyColour = true;
        if (!first) {
            first = color;
            return true;
        }
        // Each colour is compared with the first, not with its neighbour. Beyond the 0.02
        // tolerance, two colours still agree if both match the same preset.
        const Rgb a = Rgb::fromQColor(*first);
        const Rgb b = Rgb::fromQColor(*color);
        if (colorsApproximatelyEqual(a, b, 0.02))
            return true;
        const auto preset = TextHighlightPresets::matching(a);
        if (!preset || TextHighlightPresets::matching(b) != preset) {
            mixed = true;
            return false;
        }
        return true;
    });
    return {anyColour, allColoured && !mixed && first ? *first : QColor()};
}

} // namespace CodeTextRuns
