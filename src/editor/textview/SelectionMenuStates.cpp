/*
 * Reduces the character formats of selected runs to one answer per menu item. A run function turns
 * each format into a bool or a percentage, walk feeds these values into a single accumulator, and
 * toggleState or opacityTicked reads the result. Nothing is cached here: each call reads the
 * document anew.
 */
#include "editor/textview/SelectionMenuStates.h"

#include "editor/formatting/TextFormats.h"
#include "model/richtext/TextAttributes.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/richtext/TextFormatMapping.h"
#include "model/values/Rgb.h"

#include <QtGui/QTextCharFormat>
#include <QtGui/QTextDocument>
#include <cmath>

namespace {

std::optional<qint64> selectionMenuInteger(const QTextCharFormat &format, TextAttribute key)
{
    return TextFormatMapping::characterAttributes(format).get<qint64>(key);
}

} // namespace

namespace SelectionMenuStates {

template<class Value>
RunUniformity<Value> walk(const QTextDocument &document, const QList<TextRange> &ranges,
                          const std::function<Value(const QTextCharFormat &)> &runValue)
{
    RunUniformity<Value> uniformity;
    const qsizetype length = TextDocumentBridge::length(document);
    for (const TextRange &range : ranges) {
        // Comparing with length - range.location avoids a sum that could overflow. In a text of
        // 10, location 8 with length 3 is skipped because 3 > 2. A skipped range leaves the
        // accumulator as it was.
        if (uniformity.mixed || range.length <= 0 || range.location < 0 ||
            range.length > length - range.location)
            continue;
        TextFormats::forEachRun(document, range,
                                [&](const TextRange &, const QTextCharFormat &format) {
                                    // The enumeration has no stop of its own: runs after a mixed
                                    // answer are passed by.
                                    if (!uniformity.mixed)
                                        uniformity.absorb(runValue(format));
                                });
    }
    return uniformity;
}

// The template's body is in this file, so other files can link only to the value types
// instantiated here; a further type needs its own line.
template RunUniformity<bool> walk(const QTextDocument &, const QList<TextRange> &,
                                  const std::function<bool(const QTextCharFormat &)> &);
template RunUniformity<qint64> walk(const QTextDocument &, const QList<TextRange> &,
                                    const std::function<qint64(const QTextCharFormat &)> &);

bool runIsBold(const QTextCharFormat &format)
{
    return TextFormats::isBold(format);
}

bool runIsItalic(const QTextCharFormat &format)
{
    return format.hasProperty(QTextFormat::FontItalic) && format.fontItalic();
}

bool runIsUnderlined(const QTextCharFormat &format)
{
    // Any non-zero style counts, whatever its bits; a missing attribute reads as 0.
    return selectionMenuInteger(format, TextAttribute::UnderlineStyle).value_or(0) != 0;
}

bool runIsStruckThrough(const QTextCharFormat &format)
{
    return selectionMenuInteger(format, TextAttribute::StrikethroughStyle).value_or(0) != 0;
}

qint64 runOpacityPercent(const QTextCharFormat &format)
{
    // The exact colour the text carries, not Qt's quantised copy of it.
    const std::optional<Rgb> colour =
        TextFormatMapping::characterAttributes(format).get<Rgb>(TextAttribute::ForegroundColor);
    // A NaN alpha would pass through the clamp and make the integer conversion undefined, so a
    // non-finite value counts as opaque.
    if (!colour || !std::isfinite(colour->alpha))
        return 100;
    return qint64(std::trunc(std::clamp(colour->alpha, 0.0, 1.0) * 100));
}

ToggleState toggleState(const RunUniformity<bool> &uniformity)
{
    const std::optional<bool> value = uniformity.uniformValue();
    if (!value)
        return ToggleState::mixed;
    return *value ? ToggleState::on : ToggleState::off;
}

ToggleState toggleState(const QTextDocument &document, const QList<TextRange> &ranges,
                        bool (*runValue)(const QTextCharFormat &))
{
    return toggleState(walk<bool>(document, ranges, runValue));
}

bool opacityTicked(const QTextDocument &document, const TextRange &selection, qint64 percent)
{
    // Mixed runs give an empty optional, which equals no number, so they tick nothing. An alpha of
    // 0.749 becomes 74 and does not tick 75.
    return walk<qint64>(document, {selection}, runOpacityPercent).uniformValue() == percent;
}

bool selectionRectHit(const QRectF &rect, const QPointF &point)
{
    // Written as a negation so that a NaN size also counts as empty.
    if (!(rect.width() > 0 && rect.height() > 0))
        return false;
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() &&
           point.y() < rect.bottom();
}

} // namespace SelectionMenuStates
