/*
 * Works out a link card's shown size and the places of its parts. The painting and the hit testing
 * both use layout(), so a change here moves the drawn parts and their active areas together.
 */
#include "objects/references/links/LinkPreviewGeometry.h"

#include "model/objects/cards/FloatingLinkPreview.h"
#include "model/objects/cards/ReferenceCardGeometry.h"

#include <algorithm>

namespace LinkPreviewGeometry {

bool hasCaption(const FloatingLinkPreview &card)
{
    return card.caption && !card.caption->isEmpty();
}

Size bodySize(const FloatingLinkPreview &card, double layoutWidth)
{
    const Size held = ReferenceCardGeometry::clampedBody(ReferenceCardFrame::link(),
                                                         {card.widthPoints, card.heightPoints});
    // A column 200 wide allows at most 218; a negative width counts as 0 and allows 18.
    return {std::min(held.width, std::max(0.0, layoutWidth) + widthBeyondLayout), held.height};
}

Layout layout(const Rect &body)
{
    Layout parts;
    // A body 56 high gives a tile of 38.
    const double side = std::clamp(body.height() - 18, 30.0, 52.0);
    parts.iconTile = {body.minX() + 10, body.midY() - side / 2, side, side};
    // A body 250 wide gives 60, raised to 76; one 400 wide gives 96, cut to 86.
    const double column = std::clamp(body.width() * 0.24, 76.0, 86.0);
    parts.actionColumn = {body.maxX() - column, body.minY(), column, body.height()};
    const double divider = std::clamp(body.height() - 20, 24.0, 44.0);
    parts.divider = {parts.actionColumn.minX(), body.midY() - divider / 2, 1, divider};
    // Each button sits in its half, nudged inwards by 4 and 2. In a column of 76 they span 7 to 39
    // and 39 to 71, so they just touch; larger nudges would overlap.
    const double half = std::max(column / 2, 0.0);
    parts.openButton = {parts.actionColumn.minX() + (half - 32) / 2 + 4, body.midY() - 16, 32, 32};
    parts.menuButton = {parts.actionColumn.minX() + half + (half - 32) / 2 - 2, body.midY() - 16,
                        32, 32};
    const double textLeft = parts.iconTile.maxX() + 12;
    // A narrow body could make this negative, so it stops at 0 and the text is left out.
    parts.textBlock = {textLeft, body.minY(),
                       std::max(parts.actionColumn.minX() - 10 - textLeft, 0.0), body.height()};
    const bool roomy = body.height() >= 70;
    parts.titleSize = roomy ? 17 : 14;
    parts.secondSize = roomy ? 14 : 12;
    parts.lineGap = roomy ? 7 : 4;
    parts.textHeight = roomy ? 42 : 34;
    return parts;
}

} // namespace LinkPreviewGeometry
