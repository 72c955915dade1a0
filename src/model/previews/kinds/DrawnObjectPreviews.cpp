/*
 * Builds the previews of shapes and dividers. Both start from startedPreview, but their horizontal
 * placement comes from the caller as ready fractions rather than from the record's x.
 */
#include "model/objects/FloatingDivider.h"
#include "model/objects/FloatingShape.h"
#include "model/previews/StructuredCardPlacement.h"
#include "model/previews/kinds/ObjectPreviewBasics.h"

namespace ObjectPreviews {

StructuredCardPreview previewOfShape(const FloatingShape &shape, const NoteInputs &note,
                                     double centreFraction, double noteWidth)
{
    StructuredCardPreview preview = startedPreview(Kind::shape, shape, note);
    // startedPreview has already set this mark from the note's reminder objects, so the reset must
    // come after it.
    preview.hasObjectReminder = false;
    preview.sourceX = centreFraction;
    preview.shapeKind = shape.kind;
    preview.shapeText = shape.text;
    preview.shapeFilled = shape.filled;
    preview.shapeWidth = shape.width;
    preview.shapeHeight = shape.height;
    // Measured against the whole note's width, not the text column that the shared fractions use.
    // A shape 100 points wide in a note of 400 gives 0.25.
    preview.shapeWidthFraction = StructuredCardPlacement::fraction(shape.width, noteWidth);
    preview.shapeColorHex = shape.colorHex;
    preview.shapeRotation = shape.rotation;
    preview.shapeStickerBorderEnabled = shape.stickerBorderEnabled;
    return preview;
}

StructuredCardPreview previewOfDivider(const FloatingDivider &divider, const NoteInputs &note,
                                       std::optional<double> widthFraction, double centreFraction)
{
    StructuredCardPreview preview = startedPreview(Kind::divider, divider, note);
    // A divider without a fixed length runs across the whole card.
    preview.dividerWidthFraction = divider.widthPoints ? widthFraction : std::nullopt;
    // The centre has its own field and is stored even when the divider has no fixed length;
    // `sourceX` is not set here.
    preview.dividerCenterFraction = centreFraction;
    return preview;
}

} // namespace ObjectPreviews
