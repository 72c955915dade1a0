/*
 * Fits a circle into the glyph box's left side, centred only vertically, and tests clicks against
 * it. A box 20 by 16 gives a diameter of 13 and a reach of 7.5.
 */
#include "model/footnotes/FootnoteMarkerCircle.h"

#include <algorithm>

namespace FootnoteMarkerCircle {

Rect circleIn(const Rect &glyphBox)
{
    const double d = std::min(glyphBox.height() - 3, glyphBox.width() - 3);
    return {glyphBox.minX() + 1.5, glyphBox.minY() + (glyphBox.height() - d) * 0.5, d, d};
}

bool hits(const Rect &glyphBox, Point click)
{
    const Rect circle = circleIn(glyphBox);
    const double reach = circle.width() * 0.5 + 1;
    const double dx = click.x - circle.midX();
    const double dy = click.y - circle.midY();
    return reach * reach >= dx * dx + dy * dy;
}

} // namespace FootnoteMarkerCircle
