/*
 * Supplies the common start of an object preview and the small conversions the builders share.
 * startedPreview must run first, since builders overwrite or read what it sets. It leaves
 * `sourceX` to them, because each kind finds its middle differently.
 */
#include "model/previews/kinds/ObjectPreviewBasics.h"

#include "model/previews/StructuredCardPlacement.h"

namespace ObjectPreviews {

StructuredCardPreview startedPreview(const ObjectIdentity &object, const NoteInputs &note)
{
    StructuredCardPreview preview;
    preview.kind = object.kind;
    preview.objectID = object.id;
    preview.sourceY = object.y;
    preview.objectColorTheme = object.colorTheme;
    preview.objectCustomColorHex = object.customColorHex;
    // An object without a body rectangle is passed on as none rather than as an empty rectangle,
    // so columnPlacement can tell the two apart.
    const auto found = note.bodyRects.constFind(object.id);
    const auto placement = StructuredCardPlacement::columnPlacement(
        found == note.bodyRects.cend() ? std::nullopt : std::optional(*found), note.contentWidth);
    preview.sourceHeight = placement.sourceHeight;
    preview.sourceLeftFraction = placement.sourceLeftFraction;
    preview.sourceWidthFraction = placement.sourceWidthFraction;
    preview.hasObjectReminder = note.reminderObjects.contains(object.id);
    return preview;
}

void setFootnote(StructuredCardPreview &preview, const std::optional<QUuid> &footnoteID)
{
    // Id and flag are set together so they cannot disagree; none clears both.
    preview.footnoteID = footnoteID;
    preview.hasFootnote = footnoteID.has_value();
}

double centredSourceX(double x, double width, const NoteInputs &note)
{
    // With x 100, width 200, inset 20 and a column of 360, this is 180 / 360 = 0.5.
    return StructuredCardPlacement::fraction(x + width * 0.5 - note.textInset, note.contentWidth);
}

std::optional<QString> nonEmpty(const std::optional<QString> &text)
{
    // Nothing is trimmed here, so a text of spaces alone would be kept.
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

} // namespace ObjectPreviews
