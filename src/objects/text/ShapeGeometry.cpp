/*
 * Computes sizes, frames and hit areas for rotated shapes, with angles in radians. A record's size
 * is first fitted to the available width, then its rotated box plus the margin becomes the view's
 * frame, held within the bounds. Handles are defined in body space and carried into view
 * coordinates by bodyToView, so they turn with the body. The functions keep no state.
 */
#include "objects/text/ShapeGeometry.h"

#include "model/objects/FloatingShape.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingObjectsShared.h"

#include <algorithm>
#include <cmath>

namespace ShapeGeometry {

Size rotatedBox(Size body, double rotation)
{
    // Absolute values keep the box positive in every quadrant: a 100 by 40 body at a quarter turn
    // needs 40 by 100.
    const double c = std::abs(std::cos(rotation));
    const double s = std::abs(std::sin(rotation));
    return {body.width * c + body.height * s, body.width * s + body.height * c};
}

Size bodySize(Size given, Size frameSize)
{
    if (given.width > 0 && given.height > 0)
        return given;
    return {std::max(frameSize.width - 2 * margin, 1.0),
            std::max(frameSize.height - 2 * margin, 1.0)};
}

Size displayedBodySize(const FloatingShape &record, double availableWidth)
{
    const double available = std::max(availableWidth, minimumSide);
    const double w = std::max(record.width, minimumSide);
    const double h = std::max(record.height, minimumSide);
    double scale = std::min(available / w, 1.0);
    const double rotatedWidth = scale * rotatedBox({w, h}, record.rotation).width;
    // A second reduction for bodies that fit upright but not turned: 100 by 100 at 45 degrees in a
    // width of 100 has a box 141.4 wide, so it is shown at 70.7 by 70.7.
    if (rotatedWidth > available)
        scale = scale * available / rotatedWidth;
    return {std::max(w * scale, minimumSide), std::max(h * scale, minimumSide)};
}

double widestStickerBody(double boundsWidth, Size body, double rotation)
{
    // The box's width divided by the body's width, so the body's width must not be zero. A square
    // at 45 degrees gives 1.414, which lets it be 282.8 wide in 400.
    const double spread =
        std::abs(std::cos(rotation)) + (body.height / body.width) * std::abs(std::sin(rotation));
    return boundsWidth / std::max(0.001, spread);
}

Rect frameFor(Point centre, Size body, double rotation, const Bounds &bounds)
{
    const Size box = rotatedBox(body, rotation);
    const Point proposed{centre.x - box.width / 2 - margin, centre.y - box.height / 2 - margin};
    // The band is widened on both sides by what may hang out: 74 for a box 100 wide, nothing for a
    // box of 26 or less.
    const double overhang = std::max(box.width - keptInside, 0.0);
    const FloatingObjectsShared::ContentBand band{
        bounds.minX - overhang, std::max(bounds.minX, bounds.maxX) + overhang, bounds.top};
    // The rectangle passed is the box's place inside the frame, so the limits apply to the box and
    // the handle margin may lie beyond them.
    const Point origin = FloatingObjectsShared::clampedOrigin(
        proposed, {margin, margin, box.width, box.height}, band);
    return {origin.x, origin.y, box.width + 2 * margin, box.height + 2 * margin};
}

Rect recordFrame(const FloatingShape &record, Size body, const Bounds &bounds)
{
    return frameFor({record.x + body.width / 2, record.y + body.height / 2}, body, record.rotation,
                    bounds);
}

Point bodyToView(Point bodyPoint, Size body, double rotation, Point viewCentre)
{
    const double vx = bodyPoint.x - body.width / 2;
    const double vy = bodyPoint.y - body.height / 2;
    const double c = std::cos(rotation);
    const double s = std::sin(rotation);
    return {viewCentre.x + vx * c - vy * s, viewCentre.y + vx * s + vy * c};
}

Point viewToBody(Point viewPoint, Size body, double rotation, Point viewCentre)
{
    const double dx = viewPoint.x - viewCentre.x;
    const double dy = viewPoint.y - viewCentre.y;
    const double c = std::cos(rotation);
    const double s = std::sin(rotation);
    // The transposed rotation, which exactly undoes bodyToView; a sign changed in one must change
    // in the other.
    return {body.width / 2 + dx * c + dy * s, body.height / 2 - dx * s + dy * c};
}

bool bodyContains(Point bodyPoint, Size body)
{
    return bodyPoint.x >= 0 && bodyPoint.x <= body.width && bodyPoint.y >= 0 &&
           bodyPoint.y <= body.height;
}

Point cornerPoint(Corner corner, Size body)
{
    switch (corner) {
    case Corner::nw:
        return {0, 0};
    case Corner::ne:
        return {body.width, 0};
    case Corner::sw:
        return {0, body.height};
    case Corner::se:
        break;
    }
    return {body.width, body.height};
}

Rect resizeHandleRect(Corner corner, Size body, double rotation, Point viewCentre)
{
    const double side = std::min({body.width / 2, body.height / 2, 32.0}) + 10;
    const Point centre = bodyToView(cornerPoint(corner, body), body, rotation, viewCentre);
    return {centre.x - side / 2, centre.y - side / 2, side, side};
}

std::optional<Corner> resizeHandleAt(Point viewPoint, Size body, double rotation, Point viewCentre)
{
    // The squares stay upright while the body turns, so neighbours can overlap, as on a 30 by 30
    // body at 45 degrees. The lookup order then decides.
    for (Corner corner : handleLookupOrder)
        if (resizeHandleRect(corner, body, rotation, viewCentre).contains(viewPoint))
            return corner;
    return std::nullopt;
}

Point rotationHandleCentre(Size body)
{
    return {body.width / 2, -rotationHandleOffset};
}

Rect rotationHandleHitRect(Size body, double rotation, Point viewCentre)
{
    const Point centre = bodyToView(rotationHandleCentre(body), body, rotation, viewCentre);
    const double half = rotationHandleDiameter / 2 + rotationHandleHitGrowth;
    return {centre.x - half, centre.y - half, 2 * half, 2 * half};
}

double normalizedLineWidth(double width)
{
    // NaN would pass through clamp unchanged, so it is caught first. A width of 0.1 becomes 0.5,
    // and 20 becomes 12.
    if (!std::isfinite(width) || width <= 0)
        return 2;
    return std::clamp(width, 0.5, 12.0);
}

} // namespace ShapeGeometry
