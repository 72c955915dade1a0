/*
 * Estimates how deep a note's floating objects reach, measures the text at the same width and
 * turns the gap between them into blank lines. blankLinesBelowFloatingObjects drives this: the
 * object bottom comes first, ends the work when it is 0, and then serves as the height at which
 * measuring the text may stop. Sizes come from the stored records, and fonts from the text's
 * attributes with 18 points as the last resort.
 */
#include "model/jots/FloatingObjectReach.h"

#include "model/jots/JotLayout.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/AttributedText.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QTextFormat>
#include <QtGui/QTextLayout>
#include <algorithm>
#include <cmath>

namespace FloatingObjectReach {

namespace {

constexpr double linePadding = 5;
constexpr double textBottomMargin = 10;

double limitedScale(double scale, double lowest, double highest)
{
    // Without the check a NaN would pass through the clamp and make the whole bottom NaN, and
    // reach would then ignore the object. An infinite scale also counts as 1, not as the highest.
    return std::isfinite(scale) ? std::clamp(scale, lowest, highest) : 1.0;
}

// A bottom that is not a finite number says nothing; the rest is kept within reach.
void reach(double &lowest, double bottom)
{
    if (std::isfinite(bottom))
        lowest = std::max(lowest, std::clamp(bottom, -farthestBottom, farthestBottom));
}

// Takes the bottom as a callable because each kind of object works out its height from different
// fields.
template<class List, class Bottom> void reachAll(double &lowest, const List &list, Bottom bottom)
{
    for (const auto &object : list)
        reach(lowest, bottom(object));
}

// Height per unit of width. A natural width of 0 or less would make the division meaningless, so
// the caller's fallback ratio is used.
double aspect(double naturalWidth, double naturalHeight, double fallback)
{
    return naturalWidth > 0 ? naturalHeight / naturalWidth : fallback;
}

QFont fontOf(const TextAttributes &attributes, double fontSize)
{
    QFont font;
    if (const auto family = attributes.get<QString>(TextAttribute::FontFamily))
        font.setFamily(*family);
    const double size = attributes.get<double>(TextAttribute::FontSize).value_or(fontSize);
    // The stored size wins over the fallback, but QFont needs a point size above 0, so zero,
    // negative or non-finite sizes become 18.
    font.setPointSizeF(size > 0 && std::isfinite(size) ? size : 18);
    // Stored weights are plain integers, so they are clamped before the cast: 1200 becomes 900.
    if (const auto weight = attributes.get<qint64>(TextAttribute::FontWeight))
        font.setWeight(QFont::Weight(std::clamp<qint64>(*weight, 100, 900)));
    if (attributes.get<bool>(TextAttribute::Italic).value_or(false))
        font.setItalic(true);
    return font;
}

} // namespace

double lowestFloatingObjectBottom(const NoteRecord &record, double contentWidth)
{
    // Keeps the width finite and at least 1, since image and video heights are derived from it.
    const double w = std::isfinite(contentWidth) ? std::max(contentWidth, 1.0) : 1.0;
    // Starting from 0 means that objects ending above the top of the text area never lower the
    // result.
    double lowest = 0;
    reachAll(lowest, record.floatingImages, [w](const auto &o) {
        // A width in points wins over the fraction. With w 300, fraction 0.5, a natural size of
        // 400 by 200 and y 40, the width is 150 and the bottom 40 + 75 + 20 = 135.
        const double width = o.widthPoints.value_or(o.widthFraction * w);
        return o.y + width * aspect(o.naturalWidth, o.naturalHeight, 0.75) + 20;
    });
    // A video without a stored width takes the full content width. At w 320 with no natural size
    // it is 320 * 0.5625 = 180 high, so its bottom is y + 232.
    reachAll(lowest, record.floatingVideos, [w](const auto &o) {
        return o.y + o.widthPoints.value_or(w) * aspect(o.naturalWidth, o.naturalHeight, 0.5625) +
               52;
    });
    // Shapes and mind maps add their stored height. The other kinds below use a fixed allowance,
    // scaled for clickers, timers and countdowns, so their real content does not influence the
    // estimate.
    reachAll(lowest, record.floatingShapes, [](const auto &o) { return o.y + o.height + 8; });
    reachAll(lowest, record.floatingDividers, [](const auto &o) { return o.y + 24; });
    reachAll(lowest, record.floatingFileAttachments, [](const auto &o) { return o.y + 84; });
    reachAll(lowest, record.floatingLinkPreviews, [](const auto &o) { return o.y + 104; });
    reachAll(lowest, record.floatingNoteReferences, [](const auto &o) { return o.y + 120; });
    reachAll(lowest, record.floatingFolderShortcuts, [](const auto &o) { return o.y + 92; });
    reachAll(lowest, record.floatingContactCards, [](const auto &o) { return o.y + 128; });
    // A scale of 4 is limited to 3, which puts the bottom at y + 330.
    reachAll(lowest, record.floatingClickers,
             [](const auto &o) { return o.y + 110 * limitedScale(o.scale, 0.75, 3); });
    reachAll(lowest, record.floatingProgress, [](const auto &o) { return o.y + 122; });
    reachAll(lowest, record.floatingMindMaps, [](const auto &o) { return o.y + o.height; });
    reachAll(lowest, record.floatingFocusTimers,
             [](const auto &o) { return o.y + 223.839 * limitedScale(o.scale, 0.8, 1); });
    reachAll(lowest, record.floatingCountdowns,
             [](const auto &o) { return o.y + 102 * limitedScale(o.scale, 0.75, 3); });
    reachAll(lowest, record.floatingShortcuts, [](const auto &o) { return o.y + 52; });
    reachAll(lowest, record.floatingTextBoxes, [](const auto &o) { return o.y + 170; });
    reachAll(lowest, record.floatingCodeBlocks, [](const auto &o) { return o.y + 200; });
    reachAll(lowest, record.floatingTables, [](const auto &o) { return o.y + 200; });
    reachAll(lowest, record.floatingChecklists, [](const auto &o) { return o.y + 170; });
    return lowest;
}

QFont lastCharacterFont(const AttributedText &text, double fontSize)
{
    // Empty text has no last character, and length() - 1 would be -1.
    if (text.isEmpty())
        return fontOf({}, fontSize);
    return fontOf(text.attributesAt(text.length() - 1), fontSize);
}

// Measures paragraph by paragraph, split at line feeds. stopAt is tested between paragraphs, so
// the result can exceed it by part of the last one measured; callers may rely on it only as "at
// least this high" once it is passed.
double usedTextHeight(const AttributedText &text, double width, double stopAt)
{
    const double lineWidth = std::max(width - 2 * linePadding, 1.0);
    const QString &string = text.text();
    double height = 0;
    // The comparison with size() is inclusive so that empty text, and the empty paragraph after a
    // final line feed, still count: "a\n" is measured as two paragraphs.
    for (qsizetype start = 0; start <= string.size() && height <= stopAt;) {
        qsizetype end = string.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = string.size();
        // The base font is that of the paragraph's first character. After a final line feed start
        // equals the length, so the index is held to the last character.
        QTextLayout layout(string.mid(start, end - start),
                           fontOf(text.isEmpty() ? TextAttributes()
                                                 : text.attributesAt(std::min(start, text.length() - 1)),
                                  18));
        // Runs of other fonts inside the paragraph.
        QList<QTextLayout::FormatRange> formats;
        for (qsizetype run = text.isEmpty() ? 0 : text.runIndexAt(start);
             run < text.runs().size() && text.runs().at(run).location < end; ++run) {
            const AttributeRun &piece = text.runs().at(run);
            QTextCharFormat format;
            format.setFont(fontOf(piece.attributes, 18));
            // Runs can begin before the paragraph or end after it, while format ranges count from
            // the paragraph's start. A run from 5 to 20 in a paragraph from 10 to 15 becomes start
            // 0, length 5.
            const qsizetype from = std::max(piece.location, start);
            formats.append({int(from - start), int(std::min(piece.end(), end) - from), format});
        }
        layout.setFormats(formats);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(lineWidth);
        layout.endLayout();
        // Gives each paragraph, an empty one included, at least one line spacing of its base font.
        height += std::max(layout.boundingRect().height(),
                           QFontMetricsF(layout.font()).lineSpacing());
        if (end >= string.size())
            break;
        start = end + 1;
    }
    return height;
}

int blankLinesBelowFloatingObjects(const NoteRecord &record, const AttributedText &text)
{
    // A very narrow frame still measures at 100 points, and the same width serves objects and text
    // so that both estimates match.
    const double width = std::max(100.0, record.frame.size.width - 42);
    const double bottom = lowestFloatingObjectBottom(record, width);
    if (!(bottom > 0))
        return 0;
    // Once the text is lower than the objects the gap is negative and no lines are needed, however
    // long the rest is, so the bottom is a sufficient stop.
    const double textBottom = usedTextHeight(text, width, bottom);
    // With a bottom of 200, text 50 high and a line height of 20, the gap after the 10-point
    // margin is 140, which gives 7 lines.
    const double lineHeight = QFontMetricsF(lastCharacterFont(text, record.fontSize)).lineSpacing();
    return JotLayout::blankLinesFor(bottom, textBottom, lineHeight);
}

} // namespace FloatingObjectReach
