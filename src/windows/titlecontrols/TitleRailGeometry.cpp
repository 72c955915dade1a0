/*
 * Computes where a note's rail stands and which pointer positions count as near its title, as pure
 * functions of the frames passed in. With y up, maxY is a window's top edge and a rect's origin is
 * its bottom left. The small position functions give the ideal spot; columnRect and rowRect then
 * clamp it into the visible frame, and sideFit and chooseLeftSide pick the side from the same
 * numbers. A change to a shared constant therefore moves both the placement and the fit tests.
 */
#include "windows/titlecontrols/TitleRailGeometry.h"

#include <algorithm>
#include <cmath>

namespace TitleRailGeometry {

namespace {

std::optional<Rect> intersection(const Rect &a, const Rect &b)
{
    const double minX = std::max(a.minX(), b.minX());
    const double maxX = std::min(a.maxX(), b.maxX());
    const double minY = std::max(a.minY(), b.minY());
    const double maxY = std::min(a.maxY(), b.maxY());
    // Rects that only touch along an edge have no area in common and count as not meeting.
    if (!(minX < maxX && minY < maxY))
        return std::nullopt;
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

} // namespace

Rect titleBand(const Rect &window)
{
    const double band = std::min(window.height(), titleBandHeight);
    return {window.minX(), window.maxY() - band, window.width(), band};
}

Rect cursorFootprint(Point pointer)
{
    return {pointer.x, pointer.y - 22, 16, 22};
}

TitleHits titleHits(const Rect &window, Point pointer)
{
    // A window 100 high gets strips 66 high, and one over 197.5 high gets the full 163.5. At 34 or
    // less h is zero or negative, so the h > 0 test below keeps such rects out of play.
    const double h = std::min(sideStripMaxHeight, window.height() - sideStripTitleAllowance);
    // The band runs past both corners. For a window spanning x 100 to 400 with its top at 500, it
    // covers x 76 to 424 and y 500 to 524, while the left strip covers x 76 to 121.
    const Rect above(window.minX() - hitZoneReach, window.maxY(), window.width() + 2 * hitZoneReach,
                     hitZoneReach);
    const Rect left(window.minX() - hitZoneReach, window.maxY() - h, hitZoneReach + hitZoneInside,
                    h);
    const Rect right(window.maxX() - hitZoneInside, window.maxY() - h, hitZoneReach + hitZoneInside,
                     h);
    TitleHits hits;
    hits.inHitZone =
        above.contains(pointer) || (h > 0 && (left.contains(pointer) || right.contains(pointer)));
    hits.bandUnderCursor = intersection(titleBand(window), cursorFootprint(pointer));
    return hits;
}

double sideStripHeight(const Rect &window)
{
    return std::clamp(window.height() - sideStripTitleAllowance, 0.0, sideStripMaxHeight);
}

double sideStripWidth(const Rect &window)
{
    // Half the width is the cap, so the two strips cannot overlap: a window 30 wide gets 15 on
    // each side.
    return std::min(window.width() / 2, hitZoneInside);
}

// Unlike titleHits, this counts only points inside the window itself, not the reach outside its
// edges.
bool inTitleSideStrip(const Rect &window, Point pointer)
{
    const double v = sideStripHeight(window);
    const double w = sideStripWidth(window);
    if (window.isEmpty() || !isFinite(pointer) || !window.contains(pointer) || v <= 0 || w <= 0)
        return false;
    if (pointer.y < window.maxY() - v)
        return false;
    return pointer.x < window.minX() + w || pointer.x >= window.maxX() - w;
}

Rect railPanelFrame(const Rect &rail)
{
    if (!isFinite(rail))
        return rail;
    // A negative inset grows the rect: a 40 by 115.5 column becomes a 46 by 121.5 panel, the size
    // panelSize gives.
    return rail.insetBy(-panelOutset, -panelOutset);
}

Size panelSize(bool row)
{
    const double length = railLength + 2 * panelOutset;
    const double thickness = railThickness + 2 * panelOutset;
    return row ? Size{length, thickness} : Size{thickness, length};
}

double leftColumnX(const Rect &window)
{
    // Comes to minX - 41.25, which leaves 1.25 between the rail's right edge and the note;
    // rightColumnX mirrors it with maxX + 1.25.
    return window.minX() - gap - railThickness + inset + nudge;
}

double rightColumnX(const Rect &window)
{
    return window.maxX() + gap - inset - nudge;
}

double columnTop(const Rect &window, bool titleShown)
{
    // Comes to 5 below the window's top, or 6.5 with the title shown.
    return window.maxY() + 4 - gap - 1 - 1 - (titleShown ? 1.5 : 0);
}

double rowAboveY(const Rect &window)
{
    return window.maxY() + gap - inset;
}

double rowBelowY(const Rect &window)
{
    return window.minY() - railThickness - gap + inset;
}

Rect columnRect(const Rect &window, const std::optional<Rect> &visible, bool left, bool titleShown)
{
    double x = left ? leftColumnX(window) : rightColumnX(window);
    const double top = columnTop(window, titleShown);
    double y = top - railLength;
    if (visible) {
        // The column may overhang the visible frame by inset on either side. std::clamp needs its
        // bounds in order, so the visible frame must be at least 30.5 wide.
        x = std::clamp(x, visible->minX() - inset, visible->maxX() - railThickness + inset);
        // The top is lowered first and the bottom raised last, so the bottom edge wins in a frame
        // shorter than the rail. With a visible frame from 0 to 1000, a column top of 1005 gives y
        // = 884.5 and one of 95 gives 0.
        y = std::max(visible->minY(), std::min(visible->maxY(), top) - railLength);
    }
    return {x, y, railThickness, railLength};
}

bool rowMustSitBelow(const Rect &window, const std::optional<Rect> &visible)
{
    // A row above needs 42.25 over the note: with the visible top at 1000, a note whose top is at
    // 960 sends the row below.
    return visible && visible->maxY() < rowAboveY(window) + railThickness;
}

Rect rowRect(const Rect &window, const std::optional<Rect> &visible, bool below)
{
    double x = window.midX() - railLength / 2;
    double y = below ? rowBelowY(window) : rowAboveY(window);
    if (visible) {
        // The left margin is applied last and wins when the frame is too narrow for both.
        x = std::max(visible->minX() + rowScreenMargin,
                     std::min(visible->maxX() - railLength - rowScreenMargin, x));
        if (!below)
            y = std::min(y, visible->maxY() - railThickness);
        y = std::max(y, visible->minY());
    }
    return {x, y, railLength, railThickness};
}

SideFit sideFit(const Rect &window, const std::optional<Rect> &visible)
{
    if (!visible)
        return {};
    // Either side fits with at least 36.5 free between the note and the visible edge, since the
    // overhang columnRect allows is counted in.
    return {leftColumnX(window) >= visible->minX() - inset,
            visible->maxX() >= rightColumnX(window) + railThickness - inset};
}

bool chooseLeftSide(const Rect &window, const std::optional<Rect> &visible, bool preferLeft,
                    bool titleShown, const std::optional<Rect> &popover)
{
    const SideFit fit = sideFit(window, visible);
    // The preferred side is given up only if it does not fit and the other does; when neither
    // fits, the preference stands.
    bool left = preferLeft ? !(!fit.left && fit.right) : (!fit.right && fit.left);
    if (popover && columnRect(window, visible, left, titleShown).intersects(*popover) &&
        (left ? fit.right : fit.left) &&
        !columnRect(window, visible, !left, titleShown).intersects(*popover))
        left = !left;
    return left;
}

std::optional<Point> pinnedEdgeProbe(const Rect &panel, const Rect &screen, bool railLeft,
                                     Point pointer)
{
    if (railLeft) {
        const double edge = screen.minX();
        // Both the panel and the pointer must be within 1.5 of the edge. With the edge at 0, a
        // panel at 1 and a pointer at 0.8 give a probe at x = -0.5. Only x is tested, so the
        // pointer's height is left to the caller.
        if (panel.minX() <= edge + pinnedEdgeTolerance && pointer.x <= edge + pinnedEdgeTolerance)
            return Point{edge - 0.5, pointer.y};
        return std::nullopt;
    }
    const double edge = screen.maxX();
    if (panel.maxX() >= edge - pinnedEdgeTolerance && pointer.x >= edge - pinnedEdgeTolerance)
        return Point{edge + 0.5, pointer.y};
    return std::nullopt;
}

bool unoccluded(const QList<Surface> &surfaces)
{
    for (const Surface surface : surfaces) {
        if (surface == Surface::Ignored)
            continue;
        return surface != Surface::Blocker;
    }
    return true;
}

int dragTickCode(const QUuid &noteID, const std::optional<QUuid> &draggingNoteID, bool anyDrag)
{
    if (!anyDrag)
        return 0;
    // A drag without a note ID gives 2, because an empty optional never equals an ID.
    return draggingNoteID == noteID ? 1 : 2;
}

} // namespace TitleRailGeometry
