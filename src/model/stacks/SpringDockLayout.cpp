/*
 * Builds the slot grid of one screen and finds free bubble places on it. springDockLayout settles
 * origin, step, rows and growth direction; slotOrigin turns an index into a point from these, and
 * firstFree walks the indexes upwards until isSlotFree accepts a point. Origins are bottom-left
 * corners, so tests on a bubble's centre add centerOffset first. The functions keep nothing
 * between calls: a caller placing several bubbles has to add each chosen origin to the taken list
 * itself.
 */
#include "model/stacks/SpringDockLayout.h"

#include "model/stacks/BubbleGeometry.h"

#include <algorithm>
#include <cmath>

using namespace BubbleGeometry;

namespace {

constexpr double halfStep = slotStep / 2;
constexpr double shownAlpha = 0.01;
constexpr int slotSearchColumns = 64;
constexpr int lastCornerIndex = 20;

// The result is a left edge, so the right-hand corner also subtracts the bubble's footprint. Any
// corner other than BottomRight uses the left margin.
double cornerX(const Rect &visibleFrame, FanBubbleCorner corner)
{
    return corner == FanBubbleCorner::BottomRight
               ? visibleFrame.maxX() - screenMargin - footprint
               : visibleFrame.minX() + screenMargin;
}

int rowsAbove(const Rect &visibleFrame, double y)
{
    const double rows = std::floor((visibleFrame.maxY() - y) / slotStep);
    // Negated so that NaN gives one row, as does a start above the visible top. Room for 3.7 steps
    // gives 3 rows.
    if (!(rows >= 1))
        return 1;
    // Capped before the cast, because converting a double too large for int is undefined.
    return int(std::min(rows, double(SpringDockLayout::maximumRowsPerColumn)));
}

} // namespace

Point SpringDockLayout::slotOrigin(int index) const
{
    if (isRow) {
        // In a row the origin is the anchor's own place, so slot 0 already lies one step beside
        // it; in a column the origin is slot 0 itself.
        const double offset = (index + 1) * step;
        const double x = growsLeft ? originX - offset : originX + offset;
        // Slots past the edge all share the last place inside it. std::clamp needs ordered bounds,
        // hence the max for a frame narrower than a bubble and its margins.
        return {std::clamp(x, rowMinX, std::max(rowMinX, rowMaxX)), originY};
    }
    // With 3 rows, index 7 lands in column 2, row 1. The lower bound of 1 prevents a division by
    // zero.
    const int rows = std::max(rowsPerColumn, 1);
    const int column = index / rows;
    const int row = index % rows;
    const double x = growsLeft ? originX - column * step : originX + column * step;
    return {x, originY + row * step};
}

bool BubblePanelSnapshot::isShown() const
{
    return isVisible && alpha > shownAlpha;
}

SpringDockLayout springDockLayout(const SpringDockRequest &request)
{
    const Rect &v = request.visibleFrame;
    Point first;
    if (request.anchored) {
        const std::optional<BubblePanelSnapshot> &anchor = request.anchorPanel;
        // The anchor counts only while it is shown and its centre lies on this screen; otherwise
        // the column starts in the corner, without the extra step that leaves room for an anchor.
        if (anchor && anchor->isShown() &&
            request.screenFrame.contains({anchor->frame.midX(), anchor->frame.midY()}))
            first = {anchor->frame.minX(), anchor->frame.minY() + slotStep};
        else
            first = {cornerX(v, request.corner), v.minY() + screenMargin};
    } else {
        first = {request.origin.x, request.origin.y + slotStep};
    }
    SpringDockLayout layout;
    layout.step = slotStep;
    // The row ignores the first slot computed above and starts from the anchor's origin, since
    // slotOrigin adds the step sideways.
    if (request.springAtTopEdge) {
        const Point origin = request.anchored && request.springAnchorOrigin
                                 ? *request.springAnchorOrigin
                                 : request.origin;
        layout.originX = origin.x;
        layout.originY = origin.y;
        layout.isRow = true;
        layout.rowsPerColumn = 1;
        layout.rowMinX = v.minX() + screenMargin;
        layout.rowMaxX = v.maxX() - screenMargin - footprint;
        layout.growsLeft = origin.x + centerOffset > v.midX();
        return layout;
    }
    layout.originX = first.x;
    layout.originY = first.y;
    layout.rowsPerColumn = rowsAbove(v, first.y);
    // Growth goes towards the roomier half: a first bubble centred right of the middle puts
    // further columns on its left.
    layout.growsLeft = first.x + centerOffset > v.midX();
    return layout;
}

namespace BubbleSlots {

QList<Point> originsOnScreen(const QList<Point> &origins, const Rect &screenFrame)
{
    QList<Point> onScreen;
    for (const Point &origin : origins) {
        if (screenFrame.contains({origin.x + centerOffset, origin.y + centerOffset}))
            onScreen.append(origin);
    }
    return onScreen;
}

QList<Point> reservedSpringSlots(const SpringDockLayout &layout, int springColumnEntries)
{
    QList<Point> reserved;
    for (int i = 0; i < springColumnEntries; ++i)
        reserved.append(layout.slotOrigin(i));
    return reserved;
}

bool collides(Point candidate, const QList<Point> &taken)
{
    // Both comparisons are strict, so a bubble off the column grid blocks at most one slot, and
    // one exactly halfway between two slots blocks neither.
    return std::any_of(taken.cbegin(), taken.cend(), [candidate](const Point &origin) {
        return std::abs(origin.x - candidate.x) < halfStep &&
               std::abs(origin.y - candidate.y) < halfStep;
    });
}

bool overlapsFanBubble(Point origin, double side,
                       const std::optional<BubblePanelSnapshot> &fanBubble)
{
    if (!fanBubble || !fanBubble->isShown())
        return false;
    const Rect around = Rect(origin, {side, side}).insetBy(-fanBubbleClearance, -fanBubbleClearance);
    return around.intersects(fanBubble->frame);
}

bool isSlotFree(Point origin, const QList<Point> &taken, const QList<Point> &reserved,
                const std::optional<BubblePanelSnapshot> &fanBubble)
{
    if (collides(origin, taken) || collides(origin, reserved))
        return false;
    return !overlapsFanBubble(origin, footprint, fanBubble);
}

Point firstFree(const SpringDockLayout &layout, const QList<Point> &taken,
                const QList<Point> &reserved, const std::optional<BubblePanelSnapshot> &fanBubble)
{
    // Bounds the search when everything is taken: 10 rows give 640 slots to try, a row gives 64.
    const int slots = std::max(1, layout.rowsPerColumn) * slotSearchColumns;
    for (int i = 0; i < slots; ++i) {
        const Point slot = layout.slotOrigin(i);
        if (isSlotFree(slot, taken, reserved, fanBubble))
            return slot;
    }
    return layout.slotOrigin(0);
}

Point nextInAnchorColumn(const SpringDockLayout &layout, const Rect &visibleFrame,
                         const QList<Point> &taken, const QList<Point> &reserved,
                         const std::optional<BubblePanelSnapshot> &fanBubble)
{
    std::optional<double> highest;
    for (const Point &origin : taken) {
        // Bubbles moved slightly sideways, up to half a step, still count as part of the column.
        if (std::abs(origin.x - layout.originX) <= halfStep && (!highest || origin.y > *highest))
            highest = origin.y;
    }
    // Bubbles well below the first slot do not count as a start. Gaps are not filled here: with
    // rows 0 and 2 taken the candidate is row 3, not row 1.
    if (highest && *highest >= layout.originY - halfStep) {
        const Point candidate{layout.originX, *highest + slotStep};
        if (visibleFrame.maxY() >= candidate.y + footprint &&
            isSlotFree(candidate, taken, reserved, fanBubble))
            return candidate;
    }
    return firstFree(layout, taken, reserved, fanBubble);
}

Point cornerSlot(const Rect &visibleFrame, FanBubbleCorner corner, int index)
{
    const int place = std::clamp(index, 0, lastCornerIndex);
    // On a low screen the upper limit takes over before the last index, so places meet at the top
    // margin earlier.
    const double y = std::min(visibleFrame.minY() + screenMargin + place * slotStep,
                              visibleFrame.maxY() - footprint - screenMargin);
    return {cornerX(visibleFrame, corner), y};
}

} // namespace BubbleSlots
