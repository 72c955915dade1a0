/*
 * Works in translation space: for each display it forms the rectangle of moves that would bring a
 * group of frames onto it, then picks the point of those rectangles nearest a wanted move.
 * rescueOffset first tests whether anything has to move, aims the group at the nearest display's
 * centre and passes that aim to reachableOffset, which loosens its demands step by step. Here y
 * grows upwards, so maxY is a top edge. No state is kept between calls.
 */
#include "model/stacks/StackDisplayRescueMath.h"

#include "model/values/FiniteOr.h"

#include <cmath>
#include <limits>

namespace StackDisplayRescueMath {

namespace {

// What of a frame must show on a display for the group to count as reachable.
constexpr double visibleWidth = 44;
constexpr double visibleHeight = 40;
constexpr double partialKeepWidth = 44;

// Stricter than isUsableRect, which lets a zero width or height through: a region of moves may be
// that thin, a display may not.
bool isUsableDisplay(const Rect &display)
{
    return isUsableRect(display) && display.width() > 0 && display.height() > 0;
}

bool allFinite(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

bool showsEnough(const QList<Rect> &frames, const QList<Rect> &displays)
{
    for (const Rect &frame : frames) {
        if (!isUsableRect(frame) || !(frame.width() > 0 && frame.height() > 0))
            continue;
        for (const Rect &display : displays) {
            if (!isUsableRect(display))
                continue;
            const std::optional<Rect> shared = frame.touchingIntersection(display);
            // One frame on one display is enough, and parts on two displays are not added up. The
            // limits shrink to the frame's own size: a frame 30 wide and 200 high must show 30 by
            // 40.
            if (shared && shared->width() >= std::min(frame.width(), visibleWidth) &&
                shared->height() >= std::min(frame.height(), visibleHeight))
                return true;
        }
    }
    return false;
}

double squaredDistance(Point p, const Rect &r)
{
    // The distance is 0 inside the rectangle. std::clamp needs its low bound not to exceed the
    // high one, which the inner max ensures even if maxX lies below minX.
    const double dx = p.x - std::clamp(p.x, r.minX(), std::max(r.minX(), r.maxX()));
    const double dy = p.y - std::clamp(p.y, r.minY(), std::max(r.minY(), r.maxY()));
    return dx * dx + dy * dy;
}

// Translations that keep at least part of `r` on each display.
QList<Rect> partialRegions(const Rect &r, const QList<Rect> &displays, double topMargin)
{
    QList<Rect> regions;
    for (const Rect &d : displays) {
        if (!isUsableDisplay(d))
            continue;
        const double half = d.width() / 2;
        // The width that must stay on the display: for a frame 300 wide on a display 1440 wide it
        // is min(300, 720, 44) = 44. A frame narrower than 1 would ask for next to nothing, so it
        // gets 1 point, or half of a very narrow display.
        const double k = r.width() >= 1 ? std::min({r.width(), half, partialKeepWidth})
                                        : (half > 1 ? 1 : half);
        const double h = std::min(d.height(), topMargin);
        // At lowX only the frame's right end is still inside, at highX only its left end. With a
        // frame from 100 to 400, a display from 0 to 1440 and k = 44, the moves run from -356 to
        // 1296.
        const double lowX = d.minX() + k - r.maxX();
        const double highX = d.maxX() - k - r.minX();
        const double lowY = d.minY() + h - r.maxY();
        const double highY = d.maxY() - r.maxY();
        if (allFinite({lowX, highX, lowY, highY}) && highX >= lowX && highY >= lowY)
            regions.append({lowX, lowY, highX - lowX, highY - lowY});
    }
    return regions;
}

} // namespace

bool isUsableRect(const Rect &rect)
{
    return isFinite(rect) && rect.width() >= 0 && rect.height() >= 0;
}

QList<Rect> allowedOffsetRegions(const QList<Rect> &frames, const QList<Rect> &displays,
                                 double horizontalOverhang, double topMargin)
{
    QList<Rect> regions;
    if (frames.isEmpty() || !std::isfinite(horizontalOverhang) || !std::isfinite(topMargin))
        return regions;
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    // Both extremes of the tops are needed: the highest limits how far up the group may go, the
    // lowest how far down. Bottom edges are not looked at, so windows may hang below the display.
    double highestTop = -left;
    double lowestTop = left;
    for (const Rect &frame : frames) {
        // A single unusable frame voids the regions of the whole group, which sends
        // reachableOffset on to the anchor.
        if (!isUsableRect(frame))
            return {};
        left = std::min(left, frame.minX());
        right = std::max(right, frame.maxX());
        highestTop = std::max(highestTop, frame.maxY());
        lowestTop = std::min(lowestTop, frame.maxY());
    }
    for (const Rect &d : displays) {
        if (!isUsableDisplay(d))
            continue;
        // A group from 100 to 500 on a display from 0 to 1000 with an overhang of 20 may move from
        // -120 to 520. A group 1100 wide gives a highX 60 below lowX, so that display adds no
        // region.
        const double lowX = d.minX() - left - horizontalOverhang;
        const double highX = d.maxX() - right + horizontalOverhang;
        const double lowY = d.minY() - lowestTop + topMargin;
        const double highY = d.maxY() - highestTop;
        if (allFinite({lowX, highX, lowY, highY}) && highX >= lowX && highY >= lowY)
            regions.append({lowX, lowY, highX - lowX, highY - lowY});
    }
    return regions;
}

std::optional<Point> nearestOffset(const QList<Rect> &regions, Point wanted)
{
    // A NaN or infinite coordinate would make every distance below non-finite, and no region could
    // be chosen.
    wanted = {finiteOr(wanted.x, 0), finiteOr(wanted.y, 0)};
    std::optional<Point> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const Rect &region : regions) {
        if (!isUsableRect(region))
            continue;
        const Point clamped{std::clamp(wanted.x, region.minX(), region.maxX()),
                            std::clamp(wanted.y, region.minY(), region.maxY())};
        const double dx = clamped.x - wanted.x;
        const double dy = clamped.y - wanted.y;
        const double distance = dx * dx + dy * dy;
        if (std::isfinite(distance) && (!best || distance < bestDistance)) {
            best = clamped;
            bestDistance = distance;
        }
    }
    return best;
}

std::optional<Point> rescueOffset(const QList<Rect> &frames, const std::optional<Rect> &anchor,
                                  const QList<Rect> &displays, double topMargin)
{
    if (frames.isEmpty() || displays.isEmpty())
        return std::nullopt;
    if (showsEnough(frames, displays))
        return std::nullopt;
    Rect all = frames.constFirst().standardized();
    for (const Rect &frame : frames)
        all = all.united(frame);
    const Point middle{all.midX(), all.midY()};
    // The target only sets the aim. If the group does not fit there, reachableOffset may still
    // settle on another display's region.
    Rect target = displays.constFirst();
    for (const Rect &display : displays) {
        if (squaredDistance(middle, display) < squaredDistance(middle, target))
            target = display;
    }
    const Point wanted{finiteOr(target.midX() - middle.x, 0),
                       finiteOr(target.midY() - middle.y, 0)};
    return reachableOffset(frames, anchor.value_or(frames.constFirst()), displays, 0, topMargin,
                           wanted);
}

Point reachableOffset(const QList<Rect> &frames, const std::optional<Rect> &anchor,
                      const QList<Rect> &displays, double horizontalOverhang, double topMargin,
                      Point wanted)
{
    if (auto offset = nearestOffset(
            allowedOffsetRegions(frames, displays, horizontalOverhang, topMargin), wanted))
        return *offset;
    if (!anchor || !isUsableRect(*anchor))
        return Point{0, 0};
    // The anchor alone can fit where the group cannot, for instance when the group is wider than
    // every display. The same wanted move is used, so the anchor still heads for the same place.
    if (auto offset = nearestOffset(
            allowedOffsetRegions({*anchor}, displays, horizontalOverhang, topMargin), wanted))
        return *offset;
    return nearestOffset(partialRegions(*anchor, displays, topMargin), wanted)
        .value_or(Point{0, 0});
}

} // namespace StackDisplayRescueMath
