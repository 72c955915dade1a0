/*
 * Tests whether a 16 by 22 box hanging from the pointer overlaps a slightly enlarged band; an
 * empty band or non-finite input gives false.
 */
#include "model/chrome/CursorBox.h"

#include <cmath>

namespace {

constexpr double cursorWidth = 16;
constexpr double cursorHeight = 22;
constexpr double bandGrowth = 2;
constexpr double extendedDrop = 9;

} // namespace

bool cursorBoxTouchesBand(bool extendDown, const Rect &band, Point pointer)
{
    if (band.isEmpty() || !isFinite(band) || !std::isfinite(pointer.x) ||
        !std::isfinite(pointer.y))
        return false;
    Rect grown(band.minX() - bandGrowth, band.minY() - bandGrowth,
               band.width() + 2 * bandGrowth, band.height() + 2 * bandGrowth);
    // Down is towards smaller y, so the origin moves along with the height and the upper edge
    // stays: 98 ... 122 becomes 89 ... 122.
    if (extendDown)
        grown = Rect(grown.x(), grown.y() - extendedDrop, grown.width(),
                     grown.height() + extendedDrop);
    const Rect cursor(pointer.x, pointer.y - cursorHeight, cursorWidth, cursorHeight);
    return grown.intersects(cursor);
}
