/*
 * Decides whether a pointer is still travelling from an origin to a target rectangle. The grown
 * target is tried first, then the triangle from the origin to one edge of the target, by the signs
 * of three cross products. The rail form grows the target beforehand and passes on a margin of 0.
 */
#include "model/chrome/TravelCorridor.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Positive when p lies left of the line from a to b (y up), negative when right of it.
double corridorCross(Point a, Point b, Point p)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

bool isUsableTarget(const Rect &target)
{
    return std::isfinite(target.width()) && std::isfinite(target.height()) && target.width() > 0 &&
           target.height() > 0;
}

} // namespace

bool travelCorridorContains(Point point, Point origin, const Rect &target, double margin)
{
    if (!isFinite(point) || !isFinite(origin) || !isUsableTarget(target) || !std::isfinite(margin))
        return false;
    const double grow = std::max(margin, 0.0);
    if (target.insetBy(-grow, -grow).contains(point))
        return true;
    Point a;
    Point b;
    // Horizontal separation is tried first, so a target both left of and below the origin offers
    // its right edge.
    if (target.maxX() < origin.x) {
        a = {target.maxX(), target.minY()};
        b = {target.maxX(), target.maxY()};
    } else if (target.minX() > origin.x) {
        a = {target.minX(), target.minY()};
        b = {target.minX(), target.maxY()};
    } else if (target.minY() > origin.y) {
        a = {target.minX(), target.minY()};
        b = {target.maxX(), target.minY()};
    } else if (target.maxY() < origin.y) {
        a = {target.minX(), target.maxY()};
        b = {target.maxX(), target.maxY()};
    } else {
        return false;
    }
    constexpr double tolerance = 0.001;
    const double sides[] = {corridorCross(origin, a, point), corridorCross(a, b, point),
                            corridorCross(b, origin, point)};
    const bool negative =
        std::any_of(std::begin(sides), std::end(sides), [](double c) { return c < -tolerance; });
    const bool positive =
        std::any_of(std::begin(sides), std::end(sides), [](double c) { return c > tolerance; });
    // Mixed signs put the point outside; testing for a mix works for either winding of the
    // corners.
    return !(negative && positive);
}

bool actionRailCorridorContains(Point point, Point origin, const Rect &target, double margin)
{
    if (!isUsableTarget(target) || !std::isfinite(margin))
        return false;
    const double grow = std::max(margin, 0.0);
    return travelCorridorContains(point, origin, target.insetBy(-grow, -grow), 0);
}
