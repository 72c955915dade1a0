/*
 * Reads and writes a note's text attributes on Qt formats and finds the runs that carry them. Each
 * attribute has a user property slot, and some also live in Qt's own properties, so set writes
 * through the stored-text mapping and remove clears both places. The run functions walk blocks and
 * fragments and add up lengths. attributeRun takes its value from formatAt and its extent from
 * forEachRun, so the two must agree on which format a paragraph separator has.
 */
#include "editor/formatting/TextFormats.h"

#include "model/richtext/RedactionStoredForm.h"
#include "model/richtext/TextFormatMapping.h"
#include "model/values/Rgb.h"
#include "model/values/text/TextRange.h"
#include "platform/desktop/PointPaintDevice.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <algorithm>
#include <cmath>

namespace TextFormats {

int propertyId(TextAttribute key)
{
    return QTextFormat::UserProperty + TextAttributeRegistry::spec(key).userPropertySlot;
}

bool has(const QTextFormat &format, TextAttribute key)
{
    return format.hasProperty(propertyId(key));
}

std::optional<qint64> integer(const QTextFormat &format, TextAttribute key)
{
    // The stored type is checked rather than converted: a double or a string gives nothing, and so
    // does a missing property, whose QVariant is invalid.
    const QVariant value = format.property(propertyId(key));
    switch (value.metaType().id()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return value.toLongLong();
    default:
        return std::nullopt;
    }
}

std::optional<double> real(const QTextFormat &format, TextAttribute key)
{
    const QVariant value = format.property(propertyId(key));
    // Integers are refused here just as integer() refuses doubles, and NaN or infinity never
    // reaches a caller's arithmetic.
    if (value.metaType().id() != QMetaType::Double || !std::isfinite(value.toDouble()))
        return std::nullopt;
    return value.toDouble();
}

std::optional<QString> text(const QTextFormat &format, TextAttribute key)
{
    const QVariant value = format.property(propertyId(key));
    if (value.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

void set(QTextCharFormat &format, TextAttribute key, const AttributeValue &value)
{
    TextAttributes attributes;
    if (!attributes.set(key, value))
        return;
    // merge overwrites only the properties the mapped format holds, so the other attributes of the
    // run stay.
    format.merge(TextFormatMapping::charFormat(attributes));
}

void remove(QTextCharFormat &format, TextAttribute key)
{
    format.clearProperty(propertyId(key));
    // Attributes without a case lose only their slot; Qt's own font family, weight and size stay
    // as they were.
    switch (key) {
    case TextAttribute::ForegroundColor:
        format.clearForeground();
        break;
    case TextAttribute::BackgroundColor:
        format.clearBackground();
        break;
    case TextAttribute::UnderlineStyle:
        // Qt can record an underline under either property, so both have to go.
        format.clearProperty(QTextFormat::TextUnderlineStyle);
        format.clearProperty(QTextFormat::FontUnderline);
        break;
    case TextAttribute::UnderlineColor:
        format.clearProperty(QTextFormat::TextUnderlineColor);
        break;
    case TextAttribute::StrikethroughStyle:
        format.clearProperty(QTextFormat::FontStrikeOut);
        break;
    case TextAttribute::Link:
        format.clearProperty(QTextFormat::IsAnchor);
        format.clearProperty(QTextFormat::AnchorHref);
        break;
    default:
        break;
    }
}

QTextCharFormat typingSanitized(QTextCharFormat format,
                                const std::optional<QString> &keywordException)
{
    // Typed text is never an inline object: no object type, no attachment, no identity.
    format.clearProperty(QTextFormat::ObjectType);
    format.clearProperty(QTextFormat::ObjectIndex);
    format.clearProperty(TextAttributeRegistry::attachmentIdProperty());
    for (const AttributeSpec &spec : TextAttributeRegistry::all()) {
        const bool stripped = spec.has(StrippedFromTyping) || spec.has(InlineObjectId);
        if (!stripped || !has(format, spec.key))
            continue;
        // A keyword that is missing from the exception, differs from it or is not stored as a
        // string is stripped like the rest.
        if (spec.key == TextAttribute::Keyword && keywordException &&
            text(format, TextAttribute::Keyword) == *keywordException)
            continue;
        format.clearProperty(propertyId(spec.key));
    }
    return format;
}

double pointSize(const QTextCharFormat &format, double fallback)
{
    // Qt reports 0 for a format without a point size, so one that has only a pixel size gets the
    // fallback.
    const double size = format.fontPointSize();
    return size > 0 && std::isfinite(size) ? size : fallback;
}

void setPointSize(QTextCharFormat &format, double points)
{
    format.setFontPointSize(points);
    // A pixel size or a stored exact size left behind would contradict the new point size.
    format.clearProperty(QTextFormat::FontPixelSize);
    format.clearProperty(propertyId(TextAttribute::FontSize));
}

bool isBold(const QTextCharFormat &format)
{
    // An unset weight is not bold here, whatever the base font is. DemiBold is 600, so 600 counts
    // and 500 does not.
    return format.hasProperty(QTextFormat::FontWeight) && format.fontWeight() >= QFont::DemiBold;
}

bool isRedacted(const QTextCharFormat &format)
{
    if (has(format, TextAttribute::Blackout))
        return true;
    // A default QBrush still reports black as its colour, so the style is checked before the
    // colour means anything.
    const QBrush background = format.background();
    return background.style() != Qt::NoBrush &&
           RedactionStoredForm::isBlackoutColor(Rgb::fromQColor(background.color()));
}

QFont font(const QTextCharFormat &format, const QFont &fallback, double fallbackPoints)
{
    // resolve fills in only what the format leaves unset. The size is then set apart, so it comes
    // from fallbackPoints and not from the size of the fallback font.
    QFont result = format.font().resolve(fallback);
    result.setPointSizeF(pointSize(format, fallbackPoints));
    return result;
}

void setFont(QTextCharFormat &format, const QFont &font, double points)
{
    format.setFontFamilies(font.families().isEmpty() ? QStringList{font.family()}
                                                     : font.families());
    format.setFontWeight(font.weight());
    format.setFontItalic(font.italic());
    // Stored values of the old font would otherwise outlast the new one beside Qt's properties.
    for (const TextAttribute key :
         {TextAttribute::FontFamily, TextAttribute::FontWeight, TextAttribute::Italic})
        format.clearProperty(propertyId(key));
    setPointSize(format, points);
}

double lineHeight(const QFont &font)
{
    const QFontMetricsF metrics(font, &PointPaintDevice::shared());
    // Leading is left out: an ascent of 11.2 and a descent of 3.1 give 15.
    return std::ceil(metrics.ascent() + metrics.descent());
}

// As a cursor after the character reads it, but from the block's pieces: placing a cursor
// lays its block out, which a text still waiting for its width would do for nothing.
QTextCharFormat formatAt(const QTextDocument &document, qsizetype index)
{
    // With "abc" in a block at 0, its separator is 3 and the next block starts at 4. Index 1 gives
    // after 2 and reads position 1; index 3 gives after 4, the next block's start, and reads
    // position 4.
    const int after = int(index + 1);
    const QTextBlock block = document.findBlock(after);
    // At a block's start a cursor reads the block's first character, or an empty block's own
    // format.
    const int position = after == block.position() ? after : after - 1;
    std::optional<QTextCharFormat> format;
    // A block's length counts its separator, so an empty block has length 1.
    if (after == block.position() && block.length() <= 1)
        format = block.charFormat();
    // Positions summed, as forEachRun does: each fragment's position() walks the fragment tree.
    int start = block.position();
    for (auto piece = block.begin(); !format && !piece.atEnd(); ++piece) {
        const QTextFragment fragment = piece.fragment();
        // start is now the fragment's end. Fragments of 3 and 4 characters from 10 end at 13 and
        // 17, so position 13 belongs to the second.
        start += fragment.length();
        if (position < start)
            format = fragment.charFormat();
    }
    if (!format) {
        // No piece covered the position, so a cursor answers. The cast only satisfies its
        // constructor; the cursor moves and reads but edits nothing.
        QTextCursor cursor(const_cast<QTextDocument *>(&document));
        cursor.setPosition(after);
        return cursor.charFormat();
    }
    // QTextCursor::charFormat drops the object index as well, so both paths return the same kind
    // of format.
    format->clearProperty(QTextFormat::ObjectIndex);
    return *format;
}

std::optional<TextRange> attributeRun(const QTextDocument &document, qsizetype index,
                                      TextAttribute key)
{
    // characterCount includes the final paragraph separator, so an empty document gives length 0
    // and no run.
    const qsizetype length = std::max(document.characterCount() - 1, 0);
    if (index < 0 || index >= length)
        return std::nullopt;
    const int property = propertyId(key);
    const QVariant value = formatAt(document, index).property(property);
    if (!value.isValid())
        return std::nullopt;
    // Neighbouring pieces with the same value are one run.
    std::optional<TextRange> run;
    std::optional<TextRange> found;
    // With equal values in [0,3) and [3,5), another in [5,8) and index 4, the run grows to [0,5),
    // holds the index and becomes found when the third piece differs.
    bool runHoldsIndex = false;
    forEachRun(
        document, TextRange{0, length}, [&](const TextRange &piece, const QTextCharFormat &format) {
            // forEachRun cannot be stopped early, so the remaining pieces are passed over.
            if (found)
                return;
            if (format.property(property) == value) {
                run = run ? TextRange{run->location, piece.end() - run->location} : piece;
                runHoldsIndex = runHoldsIndex || (piece.location <= index && index < piece.end());
                return;
            }
            if (runHoldsIndex)
                found = run;
            run.reset();
        });
    // A run that reaches the end of the text meets no differing piece to close it.
    if (!found && runHoldsIndex)
        found = run;
    return found;
}

bool mayHoldCharFormat(const QTextDocument &document,
                       const std::function<bool(const QTextCharFormat &)> &test)
{
    // The list mixes block and character formats and can keep ones no text uses any more, so after
    // true the runs still have to be looked at.
    const QList<QTextFormat> formats = document.allFormats();
    return std::any_of(formats.cbegin(), formats.cend(), [&test](const QTextFormat &format) {
        return format.isCharFormat() && test(format.toCharFormat());
    });
}

void forEachRun(const QTextDocument &document, const TextRange &range,
                const std::function<void(const TextRange &, const QTextCharFormat &)> &visit)
{
    const qsizetype end = range.end();
    for (QTextBlock block = document.findBlock(int(range.location));
         block.isValid() && block.position() < end; block = block.next()) {
        // A block's fragments follow one another, so positions are summed rather than asked
        // for: each fragment's position() walks the document's fragment tree.
        qsizetype position = block.position();
        for (auto it = block.begin(); !it.atEnd() && position < end; ++it) {
            const QTextFragment fragment = it.fragment();
            const qsizetype length = fragment.length();
            // Pieces are clipped to the range: for location 2 and length 6, fragments [0,3) and
            // [3,7) are visited as [2,3) and [3,7), and the separator at 7 follows as a piece of
            // its own.
            const qsizetype from = std::max<qsizetype>(position, range.location);
            const qsizetype to = std::min<qsizetype>(position + length, end);
            position += length;
            if (from < to)
                visit(TextRange{from, to - from}, fragment.charFormat());
        }
        // The block's separator carries the next block's character format.
        const qsizetype separator = block.position() + block.length() - 1;
        // The last block has no next one, so the document's final separator is not visited.
        if (separator >= range.location && separator < end && block.next().isValid())
            visit(TextRange{separator, 1}, block.next().charFormat());
    }
}

std::optional<QColor> foreground(const QTextCharFormat &format)
{
    // A brush with no style still has a colour, so it counts as none, like a missing property.
    if (!format.hasProperty(QTextFormat::ForegroundBrush) ||
        format.foreground().style() == Qt::NoBrush)
        return std::nullopt;
    return format.foreground().color();
}

} // namespace TextFormats
