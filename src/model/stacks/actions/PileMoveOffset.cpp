/*
 * Tells a move of the whole pile from members moved singly, using their offsets alone.
 */
#include "model/stacks/actions/PileMoveOffset.h"

#include <algorithm>
#include <cmath>

namespace PileMoveOffset {

std::optional<Point> wholePileOffset(const QList<Point> &offsets)
{
    if (offsets.isEmpty())
        return std::nullopt;
    const Point reference = offsets.first();
    // Offsets are held against the first only, so 10, 9 and 11 on one axis count as together
    // although the last two differ by 2.
    const bool together = std::ranges::all_of(offsets, [&](const Point &offset) {
        return std::abs(reference.x - offset.x) <= tolerance &&
               std::abs(reference.y - offset.y) <= tolerance;
    });
    const bool moved = std::abs(reference.x) > tolerance || std::abs(reference.y) > tolerance;
    if (!together || !moved)
        return std::nullopt;
    return reference;
}

} // namespace PileMoveOffset
