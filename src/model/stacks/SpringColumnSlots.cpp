/*
 * Translates between screen points and the slots of a Spring column, taking slot origins from the
 * layout's slotOrigin. Column positions count members from 0 and go through memberSlot before they
 * reach the layout, which keeps the fan bubble's slot out of the results. insertionIndex and
 * arrangedOrder go from points to positions by nearest slot; slotAroundGap goes from positions to
 * slots. No state is kept between calls.
 */
#include "model/stacks/SpringColumnSlots.h"

#include "model/stacks/BubbleGeometry.h"

#include <algorithm>
#include <cmath>

namespace SpringColumnSlots {

namespace {

constexpr double topEdgeClearance = 28;
constexpr double topEdgeMargin = 9;
constexpr double revealTopEdgeMargin = 10;

QList<Point> memberSlotOrigins(const SpringDockLayout &layout, bool includesFan, int count)
{
    QList<Point> origins;
    origins.reserve(count);
    for (int position = 0; position < count; ++position)
        origins.append(layout.slotOrigin(memberSlot(position, includesFan)));
    return origins;
}

} // namespace

std::optional<qsizetype> nearestSlotIndex(const QList<Point> &points, Point point, double radius)
{
    // A layout whose step is still 0 gives a reach of 0, so insertionIndex ends here with none.
    if (!isFinite(point) || !std::isfinite(radius) || !(radius > 0) || points.isEmpty())
        return std::nullopt;
    std::optional<qsizetype> best;
    double bestDistance = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const Point &slot = points.at(i);
        if (!isFinite(slot))
            continue;
        const double distance = std::hypot(slot.x - point.x, slot.y - point.y);
        if (!best || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    if (best && bestDistance <= radius)
        return best;
    return std::nullopt;
}

int memberSlot(int position, bool includesFan)
{
    return position + (includesFan ? 1 : 0);
}

std::optional<int> insertionIndex(int count, const SpringDockLayout &layout, bool includesFan,
                                  Point point)
{
    // One slot more than there are members, so a bubble can go in after the last: 3 members give
    // indexes 0 to 3. A negative count is taken as 0 and leaves one slot.
    const QList<Point> slots = memberSlotOrigins(layout, includesFan, std::max(count, 0) + 1);
    // The reach is more than half a step, so the ranges of neighbouring slots overlap and the
    // nearer slot decides.
    const std::optional<qsizetype> nearest =
        nearestSlotIndex(slots, point, insertionReach * layout.step);
    return nearest ? std::optional(int(*nearest)) : std::nullopt;
}

bool usesArrangedHomes(const SpringDockLayout &layout, bool membersArranged)
{
    return membersArranged && !layout.isRow;
}

QList<qsizetype> arrangedOrder(const SpringDockLayout &layout, bool includesFan,
                               const QList<std::optional<Point>> &restingOrigins)
{
    // Members with an unknown origin still count towards the number of slots, so the others can
    // match slots further up.
    const QList<Point> slots = memberSlotOrigins(layout, includesFan, int(restingOrigins.size()));
    struct Candidate
    {
        qsizetype slot;
        qsizetype position;
    };
    QList<Candidate> candidates;
    for (qsizetype position = 0; position < restingOrigins.size(); ++position) {
        const std::optional<Point> &origin = restingOrigins.at(position);
        if (!origin)
            continue;
        std::optional<qsizetype> nearest;
        double nearestDistance = 0;
        for (qsizetype slot = 0; slot < slots.size(); ++slot) {
            const double distance =
                std::hypot(slots.at(slot).x - origin->x, slots.at(slot).y - origin->y);
            if (!nearest || distance < nearestDistance) {
                nearest = slot;
                nearestDistance = distance;
            }
        }
        // Strictly less than half a step: with a step of 60, a member 29 away belongs to the
        // column and one 30 away does not.
        if (nearest && nearestDistance < layout.step / 2)
            candidates.append({*nearest, position});
    }
    // Two members can be nearest to the same slot. std::ranges::sort is not stable, so the
    // position has to break the tie for the order to be definite.
    std::ranges::sort(candidates, [](const Candidate &a, const Candidate &b) {
        return a.slot != b.slot ? a.slot < b.slot : a.position < b.position;
    });
    QList<qsizetype> order;
    for (const Candidate &candidate : std::as_const(candidates))
        order.append(candidate.position);
    return order;
}

int slotAroundGap(int position, int gapIndex, bool noGap, bool includesFan)
{
    // The gap index counts member positions, so the shift comes before memberSlot: with the gap at
    // 1, positions 0, 1, 2 become 0, 2, 3, and a leading fan bubble makes them 1, 3, 4.
    const int shifted = !noGap && position >= gapIndex ? position + 1 : position;
    return memberSlot(shifted, includesFan);
}

bool isAnchorAtTopEdge(const Rect &anchorFrame, const Rect &visibleFrame, bool revealOnHover)
{
    const double margin = revealOnHover ? revealTopEdgeMargin : topEdgeMargin;
    // With the visible top at 1000 the limit is 1000 - 9 - 28 = 963, or 962 with reveal on hover.
    // The top edge is taken as minY plus the footprint, so the frame's own height plays no part.
    return anchorFrame.minY() + BubbleGeometry::footprint >=
           visibleFrame.maxY() - margin - topEdgeClearance;
}

} // namespace SpringColumnSlots
