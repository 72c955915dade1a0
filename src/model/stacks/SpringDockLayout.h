#pragma once

#include "model/appearance/AppearanceEnums.h"
#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <limits>
#include <optional>

// The grid of bubble slots on one screen, growing from a corner or from the Spring's (or the
// fan bubble's) anchor: a column filled upwards and further columns beside it, or one row when
// the Spring stands at the top edge. The stack controller builds it for every Spring placement
// and clean-up, for the bubble views that reorder the Spring and for the free-slot search.
struct SpringDockLayout
{
    // Slots in one column at most; a tall visible frame from a file cannot make the searches
    // over the grid run away.
    static constexpr int maximumRowsPerColumn = 1000;

    double originX = 0;
    double originY = 0;
    double step = 0;
    int rowsPerColumn = 1;
    bool growsLeft = false;
    bool isRow = false;
    double rowMinX = std::numeric_limits<double>::lowest();
    double rowMaxX = std::numeric_limits<double>::max();

    Point slotOrigin(int index) const;

    bool operator==(const SpringDockLayout &) const = default;
};

// A bubble panel as the layout sees it.
struct BubblePanelSnapshot
{
    Rect frame;
    bool isVisible = false;
    double alpha = 1;

    // Visible with alpha above 0.01.
    bool isShown() const;
};

// What the layout of one screen is computed from.
struct SpringDockRequest
{
    Rect screenFrame;
    Rect visibleFrame;
    // The slot below the first one when no anchoring is asked for.
    Point origin;
    bool anchored = false;
    // The Spring's anchor panel when a Spring is formed, else the fan bubble panel.
    std::optional<BubblePanelSnapshot> anchorPanel;
    // The Spring is formed and its anchor stands at the top edge of its screen: one row.
    bool springAtTopEdge = false;
    // The Spring anchor's frame origin, for the row.
    std::optional<Point> springAnchorOrigin;
    FanBubbleCorner corner = FanBubbleCorner::BottomLeft;
};

SpringDockLayout springDockLayout(const SpringDockRequest &request);

// The bubble slots of one screen, over a snapshot of the origins already taken there.
namespace BubbleSlots {

// The origins whose bubble centre lies inside the screen's full frame.
QList<Point> originsOnScreen(const QList<Point> &origins, const Rect &screenFrame);
// While a formed Spring is collapsed its members hide behind the anchor: the first
// `springColumnEntries` slots stay theirs.
QList<Point> reservedSpringSlots(const SpringDockLayout &layout, int springColumnEntries);
// A listed origin closer than half a step in both x and y.
bool collides(Point candidate, const QList<Point> &taken);
// The square of `side` at `origin`, grown by the fan clearance, meets the shown fan bubble.
bool overlapsFanBubble(Point origin, double side,
                       const std::optional<BubblePanelSnapshot> &fanBubble);
bool isSlotFree(Point origin, const QList<Point> &taken, const QList<Point> &reserved,
                const std::optional<BubblePanelSnapshot> &fanBubble);
// The first slot clear of taken and reserved origins and of the fan bubble; slot 0 when none
// is (bubbles may then overlap).
Point firstFree(const SpringDockLayout &layout, const QList<Point> &taken,
                const QList<Point> &reserved, const std::optional<BubblePanelSnapshot> &fanBubble);
// One step above the highest bubble in the anchor's column when that fits and is free, else
// the first free slot. Used when a stack collapses to its bubble.
Point nextInAnchorColumn(const SpringDockLayout &layout, const Rect &visibleFrame,
                         const QList<Point> &taken, const QList<Point> &reserved,
                         const std::optional<BubblePanelSnapshot> &fanBubble);
// The index-th place of the corner column that bubbles of vanished displays gather in; from
// the 21st on they share the top place.
Point cornerSlot(const Rect &visibleFrame, FanBubbleCorner corner, int index);

} // namespace BubbleSlots
