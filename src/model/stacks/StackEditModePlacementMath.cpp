/*
 * Tries a limited set of positions beside a stack and returns the one that candidatePrecedes ranks
 * first. place narrows the displays to the home one and those adjoining it, then walks through
 * displays, sides and columns, trying a natural height and the heights just above and below each
 * obstacle in the way. Each position is clamped into the visible frame before it is scored, so the
 * scores describe where the note would really stand. Comparisons use a tolerance, so the order in
 * which positions are visited can affect the result.
 */
#include "model/stacks/StackEditModePlacementMath.h"

#include <QtCore/QSet>
#include <algorithm>
#include <cmath>

namespace StackEditModePlacementMath {

namespace {

constexpr double adjoiningOverlap = 44;
constexpr double adjoiningDistance = 18;
constexpr double otherDisplayPenalty = 0.18;
constexpr double footprintOverlapSlack = 4;
constexpr double orderTolerance = 0.5;

double sharedArea(const Rect &a, const Rect &b)
{
    const std::optional<Rect> shared = a.intersection(b);
    return shared ? std::max(shared->width(), 0.0) * std::max(shared->height(), 0.0) : 0;
}

Rect grown(const Obstacle &obstacle)
{
    // A negative inset enlarges the frame: with a horizontal clearance of 10, an obstacle from 100
    // to 200 counts as 90 to 210.
    return obstacle.frame.insetBy(-obstacle.horizontalClearance, -obstacle.verticalClearance);
}

double verticalOverlap(const Rect &a, const Rect &b)
{
    // Negative when there is a vertical gap between the two, which then fails the minimum in
    // adjoinsOn.
    return std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
}

bool adjoinsOn(PeekSide side, const Rect &display, const Rect &home)
{
    if (verticalOverlap(display, home) < adjoiningOverlap)
        return false;
    return side == PeekSide::Right ? std::abs(display.minX() - home.maxX()) <= adjoiningDistance
                                   : std::abs(display.maxX() - home.minX()) <= adjoiningDistance;
}

PeekSide otherSide(PeekSide side)
{
    return side == PeekSide::Right ? PeekSide::Left : PeekSide::Right;
}

double columnX(const Request &request, PeekSide side, int column)
{
    const double w = request.noteSize.width;
    const double g = request.horizontalGap;
    const double step = w + g;
    const Rect &footprint = request.stackFootprint;
    const std::optional<Rect> &rail = request.railClearance;
    if (side == PeekSide::Right) {
        // With the footprint ending at 500, a gap of 24 and a width of 200, column 0 starts at 524
        // and column 1 at 748.
        double x = footprint.maxX() + g + column * step;
        // The rail counts only on the side where its middle lies beyond the footprint's edge. It
        // pushes out just the columns that would start before its end: a rail ending at 560 moves
        // column 0 there and leaves column 1 at 748.
        if (rail && footprint.maxX() < rail->midX())
            x = std::max(x, rail->maxX());
        return x;
    }
    // The result is the note's left edge, so its width comes off as well as the gap.
    double x = footprint.minX() - g - w - column * step;
    if (rail && footprint.minX() > rail->midX())
        x = std::min(x, rail->minX() - w);
    return x;
}

} // namespace

Rect clampIntoVisibleFrame(const Rect &frame, const Rect &visibleFrame)
{
    const Rect &v = visibleFrame;
    if (!(v.width() > 0 && v.height() > 0))
        return frame;
    Rect r = frame;
    if (r.width() <= v.width()) {
        r.origin.x = std::min(std::max(r.x(), v.minX()), v.maxX() - r.width());
    } else {
        // The width that has to stay inside: 220 for a visible width of 1000, 120 for one of 200,
        // and all of it for one of 100. The frame may slide until only that much of either end is
        // left.
        const double keep = std::min(std::clamp(v.width() / 2, 120.0, 220.0), v.width());
        r.origin.x = std::min(std::max(r.x(), v.minX() + keep - r.width()), v.maxX() - keep);
    }
    if (r.height() <= v.height()) {
        r.origin.y = std::min(std::max(r.y(), v.minY()), v.maxY() - r.height());
    } else {
        // A frame that is too high is placed by its top edge, which stays between 44 points above
        // the visible bottom and the visible top; the rest hangs out below.
        const double reachable = std::min(v.height(), 44.0);
        const double top = std::min(std::max(frame.maxY(), v.minY() + reachable), v.maxY());
        r.origin.y = top - r.height();
    }
    return r;
}

double obstacleOverlapArea(const QList<Obstacle> &obstacles, const Rect &frame)
{
    double total = 0;
    // Where grown obstacles overlap each other, the shared part is counted once for each of them.
    for (const Obstacle &obstacle : obstacles)
        total += sharedArea(frame, grown(obstacle));
    return total;
}

bool rectPrecedes(const Rect &a, const Rect &b)
{
    if (std::abs(a.minX() - b.minX()) > orderTolerance)
        return a.minX() < b.minX();
    if (std::abs(a.minY() - b.minY()) > orderTolerance)
        return a.minY() < b.minY();
    if (std::abs(a.width() - b.width()) > orderTolerance)
        return a.width() < b.width();
    return a.height() < b.height();
}

bool candidatePrecedes(const Candidate &a, const Candidate &b)
{
    // Keeping off the stack comes before any score, so a position clear of the footprint wins even
    // if it covers more of the obstacles.
    if (a.overlapsFootprint != b.overlapsFootprint)
        return !a.overlapsFootprint;
    if (std::abs(a.primaryScore - b.primaryScore) > orderTolerance)
        return a.primaryScore < b.primaryScore;
    if (std::abs(a.secondaryScore - b.secondaryScore) > orderTolerance)
        return a.secondaryScore < b.secondaryScore;
    if (a.isHomeDisplay != b.isHomeDisplay)
        return a.isHomeDisplay;
    if (a.isPreferredSide != b.isPreferredSide)
        return a.isPreferredSide;
    if (std::abs(a.frame.minX() - b.frame.minX()) > orderTolerance)
        return a.frame.minX() < b.frame.minX();
    // The last tie goes to the higher position, unlike rectPrecedes, which puts the lower one
    // first.
    return a.frame.minY() > b.frame.minY();
}

std::optional<Placement> place(const Request &request)
{
    const double w = request.noteSize.width;
    const double h = request.noteSize.height;
    const double g = request.horizontalGap;
    // Written as negations so that a NaN size is rejected too.
    if (!(w > 0) || !(h > 0) || request.maximumColumns <= 0 || request.displays.isEmpty())
        return std::nullopt;
    Rect home = request.displays.constFirst().frame;
    for (const Display &display : request.displays) {
        if (display.isHome) {
            home = display.frame;
            break;
        }
    }
    QList<Display> eligible;
    for (const Display &display : request.displays) {
        if (display.isHome || adjoinsOn(PeekSide::Left, display.frame, home) ||
            adjoinsOn(PeekSide::Right, display.frame, home))
            eligible.append(display);
    }
    if (eligible.isEmpty())
        return std::nullopt;
    // The order is not a strict weak one (0.5-point tolerance): a stable insertion sort.
    QList<Obstacle> obstacles;
    for (const Obstacle &obstacle : request.obstacles) {
        qsizetype at = obstacles.size();
        // A new obstacle passes only those it strictly precedes, so ties keep the request's order.
        // The tolerance breaks transitivity: of the positions 0, 0.4 and 0.8, neighbours tie but
        // the outer two do not, and std::sort does not allow such an order.
        while (at > 0 && rectPrecedes(obstacle.frame, obstacles.at(at - 1).frame))
            --at;
        obstacles.insert(at, obstacle);
    }
    const PeekSide sides[] = {request.preferredSide, otherSide(request.preferredSide)};
    const Rect &footprint = request.stackFootprint;
    const double step = w + g;
    std::optional<Candidate> best;
    for (const Display &display : eligible) {
        // The penalty is in units of overlapped area. For a note of 200 by 300 it is 10800, so an
        // adjoining display wins only when it saves more overlap than that.
        const double displayPenalty = display.isHome ? 0 : otherDisplayPenalty * std::max(w * h, 1.0);
        for (const PeekSide side : sides) {
            // An adjoining display is tried only for the side on which it touches the home
            // display.
            if (!display.isHome && !adjoinsOn(side, display.frame, home))
                continue;
            const bool preferred = side == request.preferredSide;
            const double sidePenalty = preferred ? 0 : g;
            for (int column = 0; column < request.maximumColumns; ++column) {
                const double x = columnX(request, side, column);
                // Centred on the stack, but raised where the note's top would fall below the
                // source frame's top. With the footprint's middle at 400, a height of 300 and a
                // source top at 600, 250 becomes 300.
                const double y0 = std::max(footprint.midY() - h / 2, request.sourceFrame.maxY() - h);
                const Rect base = clampIntoVisibleFrame({x, y0, w, h}, display.visibleFrame);
                QList<double> ys{y0};
                for (const Obstacle &obstacle : obstacles) {
                    const Rect around = grown(obstacle);
                    // Only obstacles in this column's horizontal range add heights, and the
                    // 1-point slack leaves out those that merely touch it.
                    if (around.maxX() > base.minX() + 1 && around.minX() < base.maxX() - 1 &&
                        around.intersects(display.frame)) {
                        // Both heights rest exactly on an edge of the grown obstacle, so unless
                        // clamping moves the note, it shares no area with that obstacle.
                        ys.append(obstacle.frame.maxY() + obstacle.verticalClearance);
                        ys.append(obstacle.frame.minY() - obstacle.verticalClearance - h);
                    }
                }
                QSet<double> seenKeys;
                for (const double y : ys) {
                    const Rect r = clampIntoVisibleFrame({x, y, w, h}, display.visibleFrame);
                    // Clamping often brings different heights to the same spot. Keys are in half
                    // points, so 100.1 and 100.2 both give 200 and only the first is scored.
                    const double key = std::round(2 * r.minY());
                    if (seenKeys.contains(key))
                        continue;
                    seenKeys.insert(key);
                    const double f = sharedArea(r, footprint);
                    const double o = obstacleOverlapArea(obstacles, r);
                    // The first score weighs footprint overlap a hundredfold against obstacle
                    // overlap. The second adds up distances: with a width of 200 and a gap of 24,
                    // column 1 costs 224 and the other side only 24, so changing sides comes
                    // before moving a column out.
                    const Candidate candidate{
                        r,
                        side,
                        display.frame,
                        display.visibleFrame,
                        display.isHome,
                        f + o,
                        f > footprintOverlapSlack,
                        o + 100 * f + displayPenalty,
                        column * step + std::abs(r.minY() - y0) + sidePenalty,
                        preferred};
                    if (!best || candidatePrecedes(candidate, *best))
                        best = candidate;
                }
            }
        }
    }
    if (!best)
        return std::nullopt;
    // The best position is returned even if it overlaps something; overlapArea tells the caller
    // how much.
    return Placement{best->frame, best->side, best->displayFrame, best->overlapArea};
}

} // namespace StackEditModePlacementMath
