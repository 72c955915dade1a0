#include "model/stacks/hover/ActionRailPlacement.h"

#include <algorithm>
#include <cmath>

namespace ActionRailPlacement {

namespace {

// The rail stands 12 points off the pile, less the capsule's 5.5-point inset and 1 point of
// overlap, so its chips line up with the note's edge.
constexpr double leftOffset = 12 + railWidth - 5.5 - 1;
constexpr double rightOffset = 12 - 5.5 - 1;
// How far the rail may reach past the visible frame on the left and still count as fitting.
constexpr double allowedOverhang = 5.5;
// The rail's top sits this far below the pile's top.
constexpr double topBelowPile = 1;

double horizontalOverlap(double minX, double maxX, const Rect &frame)
{
    return std::min(maxX, frame.maxX()) - std::max(minX, frame.minX());
}

} // namespace

Rect frameOnSide(bool onLeft, const Rect &pile, const Rect &visibleFrame, double height)
{
    const double x = onLeft ? pile.minX() - leftOffset : pile.maxX() + rightOffset;
    const double lowest = visibleFrame.minY() + screenMargin;
    const double highest = visibleFrame.maxY() - height - screenMargin;
    double y = lowest;
    if (highest >= lowest) {
        const double top = std::min(visibleFrame.maxY() - screenMargin, pile.maxY() - topBelowPile);
        y = std::min(std::max(top - height, lowest), highest);
    }
    return {x, y, railWidth, height};
}

bool fittingSide(bool preferLeft, const Rect &pile, const Rect &visibleFrame)
{
    const bool leftFits = pile.minX() - leftOffset >= visibleFrame.minX() - allowedOverhang;
    const bool rightFits = pile.maxX() + railWidth <= visibleFrame.maxX();
    if (leftFits != rightFits)
        return leftFits;
    if (leftFits)
        return preferLeft;
    // Neither fits: the side whose 40-point band holds more of the visible frame; a band off
    // the frame altogether counts as no room.
    const double leftRoom =
        std::max(0.0, horizontalOverlap(pile.minX() - railWidth, pile.minX(), visibleFrame));
    const double rightRoom =
        std::max(0.0, horizontalOverlap(pile.maxX(), pile.maxX() + railWidth, visibleFrame));
    if (leftRoom == rightRoom)
        return preferLeft;
    return leftRoom > rightRoom;
}

Placement place(const Rect &pile, const Rect &visibleFrame, double height, bool preferLeft,
                std::optional<bool> shownSide)
{
    const bool currentSide = shownSide.value_or(preferLeft);
    const Rect shownSideFrame = frameOnSide(currentSide, pile, visibleFrame, height);
    if (shownSide && horizontalOverlap(shownSideFrame.minX(), shownSideFrame.maxX(),
                                       visibleFrame) >= keptSideMinimumWidth)
        return {shownSideFrame, currentSide, shownSideFrame};
    const bool onLeft = fittingSide(preferLeft, pile, visibleFrame);
    return {frameOnSide(onLeft, pile, visibleFrame, height), onLeft, shownSideFrame};
}

double clearance(const Rect &frame, bool onLeft, const Rect &other)
{
    if (!frame.intersects(other))
        return 0;
    // Windows cover whole pixels: the rail's edge lands on the whole point past the other's.
    return onLeft ? frame.maxX() - std::floor(other.minX())
                  : std::ceil(other.maxX()) - frame.minX();
}

Placement movedOutward(Placement placement, double distance)
{
    const double dx = placement.onLeft ? -distance : distance;
    // A rail changing sides fades out from where it stands now, which this does not move.
    if (placement.shownSideFrame == placement.frame)
        placement.shownSideFrame = placement.shownSideFrame.offsetBy(dx, 0);
    placement.frame = placement.frame.offsetBy(dx, 0);
    return placement;
}

} // namespace ActionRailPlacement
