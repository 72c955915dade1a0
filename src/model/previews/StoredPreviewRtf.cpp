/*
 * Converts preview text to the RTF kept in a record and back. Both directions rebuild each run
 * from an empty attribute set and pass it through copyStyling, so an attribute not handled here is
 * dropped. The preview scale is not written as such: encode turns it into a font size and decode
 * works it out again from the size. The marker that encode writes as the document comment is what
 * isCurrent and isPlain look for.
 */
#include "model/previews/StoredPreviewRtf.h"

#include "model/previews/NotePreviewPair.h"
#include "model/richtext/rtf/RtfReader.h"
#include "model/richtext/rtf/RtfWriter.h"

#include <cmath>

namespace StoredPreviewRtf {

namespace {

constexpr qint64 boldWeight = 700;
// Weights from 600 up count as bold and are written as 700, so a semibold run comes back bold. A
// run without a weight counts as 400.
constexpr qint64 boldFromWeight = 600;

bool isBold(const TextAttributes &attributes)
{
    return attributes.get<qint64>(TextAttribute::FontWeight).value_or(400) >= boldFromWeight;
}

bool isItalic(const TextAttributes &attributes)
{
    return attributes.get<bool>(TextAttribute::Italic).value_or(false);
}

bool hasLine(const TextAttributes &attributes, TextAttribute key)
{
    return attributes.get<qint64>(key).value_or(0) != 0;
}

// The styling both directions keep: weight, slant, link, lines and colours.
void copyStyling(const TextAttributes &from, TextAttributes &to)
{
    if (isBold(from))
        to.set(TextAttribute::FontWeight, boldWeight);
    if (isItalic(from))
        to.set(TextAttribute::Italic, true);
    for (const TextAttribute key : {TextAttribute::Link, TextAttribute::BackgroundColor,
                                    TextAttribute::ForegroundColor}) {
        // A missing attribute stays unset instead of being given a default.
        if (const AttributeValue *value = from.value(key))
            to.set(key, *value);
    }
    for (const TextAttribute line :
         {TextAttribute::UnderlineStyle, TextAttribute::StrikethroughStyle}) {
        // Any line style other than 0 becomes a single line, so double or patterned lines are not
        // kept.
        if (hasLine(from, line))
            to.set(line, UnderlineStyleBits::Single);
    }
}

bool differsFromOne(double scale)
{
    return std::abs(scale - 1) > NotePreviewFormat::scaleTolerance;
}

} // namespace

std::optional<QByteArray> encode(const AttributedText &text, bool plain)
{
    AttributedText out;
    for (const AttributeRun &run : text.runs()) {
        if (run.length == 0)
            continue;
        const double scale = run.attributes.get<double>(TextAttribute::PreviewFontScale).value_or(1);
        TextAttributes attributes;
        // A scale within the tolerance of 1 is written as exactly the base size, so tiny
        // differences do not produce separate sizes.
        attributes.set(TextAttribute::FontSize,
                       NotePreviewFormat::baseSize * (differsFromOne(scale) ? scale : 1.0));
        copyStyling(run.attributes, attributes);
        out.append(QStringView(text.text()).sliced(run.location, run.length), attributes);
    }
    if (out.isEmpty())
        return std::nullopt;
    const QByteArrayView marker = plain ? plainMarker : linksMarker;
    return RtfWriter::write(out, {}, QString::fromLatin1(marker));
}

std::optional<AttributedText> decode(const QByteArray &data)
{
    const auto document = RtfReader::read(data);
    if (!document)
        return std::nullopt;
    const AttributedText &text = document->text;
    QList<double> sizes;
    sizes.reserve(text.runs().size());
    for (const AttributeRun &run : text.runs())
        sizes.append(run.attributes.get<double>(TextAttribute::FontSize)
                         .value_or(NotePreviewFormat::baseSize));
    // Sizes are compared with a small margin, as RTF stores them in half points and a size may
    // come back rounded.
    const auto near = [](double a, double b) { return std::abs(a - b) <= 0.01; };
    // If all runs are at 1.5 times the base, that is taken as the text's normal size and the scale
    // is 1. If one is at the base and another at 1.5 times, the ratio is kept within the allowed
    // range. A first run at the base size needs no special case, as its ratio is already 1.
    const bool uniform =
        sizes.isEmpty() || (!near(sizes.first(), NotePreviewFormat::baseSize) &&
                            std::all_of(sizes.begin(), sizes.end(), [&](double size) {
                                return near(size, sizes.first());
                            }));
    AttributedText result;
    for (const AttributeRun &run : text.runs()) {
        const auto size = run.attributes.get<double>(TextAttribute::FontSize);
        const double scale =
            uniform || !size ? 1.0
                             : std::clamp(*size / NotePreviewFormat::baseSize,
                                          NotePreviewFormat::smallestScale,
                                          NotePreviewFormat::largestScale);
        TextAttributes attributes;
        attributes.set(TextAttribute::FontSize, NotePreviewFormat::baseSize * scale);
        if (differsFromOne(scale))
            attributes.set(TextAttribute::PreviewFontScale, scale);
        copyStyling(run.attributes, attributes);
        // Must follow copyStyling, which has just copied the colour. Link and background remain.
        if (attributes.contains(TextAttribute::Link))
            attributes.remove(TextAttribute::ForegroundColor);
        result.append(QStringView(text.text()).sliced(run.location, run.length), attributes);
    }
    return result;
}

bool isCurrent(const QByteArray &data)
{
    // Searches the raw bytes without parsing the RTF. linksMarker is the beginning of plainMarker,
    // so a plain copy counts as current too; if the markers are changed, that must stay so.
    return data.contains(linksMarker);
}

bool isPlain(const QByteArray &data)
{
    return data.contains(plainMarker);
}

} // namespace StoredPreviewRtf
