/*
 * Tests a point against the strip along a rectangle's top edge, the strip's lower edge counting as
 * inside.
 */
#include "model/chrome/TopBand.h"

#include <cmath>

bool pointIsInTopBand(Point point, const Rect &rect, double band)
{
    if (!(rect.width() > 0 && rect.height() > 0) || !isFinite(point) || !std::isfinite(band) ||
        band <= 0 || !rect.contains(point))
        return false;
    return point.y >= rect.maxY() - std::min(rect.height(), band);
}
