/*
 * Computes window positions as plain geometry: columns side by side, piles, piles moved to a new
 * place, and the overshoot at the end of a flight. The functions share no state, and pile and
 * recoil sizes come from the caller unchanged. The y axis points up, so maxY is a frame's top edge
 * and a higher member of a pile has a larger y. Input that leaves nothing to lay out gives an
 * empty result or the bare targets.
 */
#include "model/stacks/ArrangeLayoutMath.h"

#include <cmath>

namespace ArrangeLayoutMath {

namespace {

// Room kept above the backmost member of a pile, and below the front one.
constexpr double pileTopReserve = 41.9;
constexpr double pileBottomReserve = 56;
// Wins over the available room: a long pile runs on past its space before its members come closer
// than this.
constexpr double minimumPileStep = 17;

QList<Rect> targetsOf(const QList<FlightRecoilItem> &items)
{
    QList<Rect> targets;
    targets.reserve(items.size());
    for (const FlightRecoilItem &item : items)
        targets.append(item.target);
    return targets;
}

// How far the scale may go before `push` carries the target past the bounds on one axis.
double scaleLimit(double push, double roomAhead, double roomBehind, double scale)
{
    // With a push of 10 and room for 4 the scale drops to 0.4. A target already past its bound has
    // negative room, which counts as 0 and stops the push. The incoming scale can shrink but not
    // grow, so calls can be chained.
    if (push > 0)
        return std::min(scale, std::max(0.0, roomAhead) / push);
    if (push < 0)
        return std::min(scale, std::max(0.0, roomBehind) / -push);
    return scale;
}

} // namespace

// Places columns from the left with the given gap if they fit, and otherwise lets them overlap
// evenly between the margins. Origins come back in the order of the widths.
QList<double> columnOrigins(const QList<double> &widths, const Rect &visible, double margin,
                            double gap)
{
    if (widths.isEmpty() || !std::isfinite(visible.width()) || visible.width() <= 0)
        return {};
    // The comparison also turns a NaN margin into 0.
    const double inset = margin >= 0 ? margin : 0;
    const double left = visible.minX() + inset;
    const double right = visible.maxX() - inset;
    const double available = std::max(0.0, right - left);
    QList<double> cleaned;
    cleaned.reserve(widths.size());
    double total = 0;
    for (double width : widths) {
        // A width that is not finite counts as 0, and a column wider than the space is cut to it,
        // so one bad value cannot spoil the total.
        const double w = std::isfinite(width) ? std::clamp(width, 0.0, available) : 0;
        cleaned.append(w);
        total += w;
    }
    const double spacing = std::isfinite(gap) && gap >= 0 ? gap : 0;
    const qsizetype n = cleaned.size();
    QList<double> origins;
    origins.reserve(n);
    if (available >= double(n - 1) * spacing + total) {
        double x = left;
        for (double w : std::as_const(cleaned)) {
            origins.append(x);
            x += w + spacing;
        }
        return origins;
    }
    if (n < 2)
        return {left};
    for (qsizetype k = 0; k < n; ++k) {
        // The first column starts at the left edge and the last ends at the right one, with the
        // others a proportional part of the way. Three columns of 60 in a space of 100 can each
        // travel 40 and start at 0, 20 and 40.
        const double travel = std::max(left, right - cleaned.at(k)) - left;
        origins.append(left + travel * double(k) / double(n - 1));
    }
    return origins;
}

// The first input is the front of the pile and sits lowest; each later one is a step higher. All
// members take the front's size, whatever their own.
QHash<QUuid, Rect> pileFrames(const QList<StackInput> &inputs, const Rect &visible,
                              double margin, double step)
{
    if (inputs.isEmpty())
        return {};
    const Size front = inputs.constFirst().size;
    const qsizetype n = inputs.size();
    double pileStep = step;
    if (n >= 2) {
        const double room =
            std::max(0.0, visible.height() - pileBottomReserve - pileTopReserve - front.height);
        // Shares the leftover height among the steps. A height of 500 with a front of 300 leaves
        // 102.1: six members asked to step by 30 get about 20.4, while nine would get 12.8 and are
        // held at 17. A smaller requested step is raised to 17 as well.
        pileStep = std::max(minimumPileStep, std::min(step, room / double(n - 1)));
    }
    const double x = visible.minX() + margin;
    // Counted down from the top, so that the backmost member, n - 1 steps higher, ends right below
    // the reserve.
    const double frontTop = visible.maxY() - margin - pileTopReserve - double(n - 1) * pileStep;
    QHash<QUuid, Rect> frames;
    for (qsizetype k = 0; k < n; ++k) {
        const double y = frontTop + double(k) * pileStep - front.height;
        // The upper bound last: a member larger than the screen sticks out left and bottom.
        const double ox = std::min(visible.maxX() - front.width, std::max(x, visible.minX()));
        const double oy = std::min(visible.maxY() - front.height, std::max(y, visible.minY()));
        frames.insert(inputs.at(k).id, Rect(Point{ox, oy}, front));
    }
    return frames;
}

// Moves a stored pile so that its first member lands on the target, with the distances between the
// top edges kept. The first member is the reference and must have a stored frame; others without
// one are left out.
QHash<QUuid, Rect> reanchoredPileFrames(const QList<QUuid> &orderedIDs,
                                        const QHash<QUuid, Rect> &storedFrames,
                                        const Rect &target)
{
    if (orderedIDs.isEmpty() || !storedFrames.contains(orderedIDs.constFirst()))
        return {};
    const double firstTop = storedFrames.value(orderedIDs.constFirst()).maxY();
    QHash<QUuid, Rect> frames;
    for (const QUuid &id : orderedIDs) {
        const auto stored = storedFrames.constFind(id);
        if (stored == storedFrames.constEnd())
            continue;
        // Tops are aligned because heights may change: a member stored 30 above the first one's
        // top ends 30 above the target's top, even if the target is shorter.
        const double top = target.maxY() + (stored->maxY() - firstTop);
        frames.insert(id, Rect(Point{target.minX(), top - target.height()}, target.size));
    }
    return frames;
}

// Gives the frames that overshoot the targets in the direction of travel. The move from current to
// target sets direction and strength, and the sizes are the targets' own.
QList<Rect> recoilFrames(const QList<FlightRecoilItem> &items, double maximumRecoil)
{
    if (maximumRecoil <= 0 || items.isEmpty())
        return targetsOf(items);
    QList<Point> moves;
    moves.reserve(items.size());
    Point longest;
    double length = 0;
    for (const FlightRecoilItem &item : items) {
        const Point move{item.target.x() - item.current.x(), item.target.y() - item.current.y()};
        moves.append(move);
        const double distance = std::hypot(move.x, move.y);
        if (distance > length) {
            length = distance;
            longest = move;
        }
    }
    // Nothing moved, so there is no direction to overshoot in, and length could not be divided by
    // below.
    if (!(length > 0))
        return targetsOf(items);
    // The overshoot is 15 percent of the longest move, up to the maximum: a move of 200 with a
    // maximum of 20 gives 20 instead of 30.
    const double cap = std::min(0.15 * length, maximumRecoil);
    QList<Point> pushes;
    pushes.reserve(items.size());
    double scale = 1;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Point move = moves.at(i);
        // Three quarters of an item's own move and one quarter of the longest, so the group swings
        // together. In the example above, an item that stands still is pushed 5 and the one with
        // the longest move the full 20.
        const Point push{(0.75 * move.x + 0.25 * longest.x) * cap / length,
                         (0.75 * move.y + 0.25 * longest.y) * cap / length};
        pushes.append(push);
        const Rect &target = items.at(i).target;
        const Rect &bounds = items.at(i).bounds;
        // One scale serves all items and both axes, so the tightest bound weakens the whole group
        // and the pushes keep their proportions. That is why the frames are built in a second
        // loop, once the scale is final.
        scale = scaleLimit(push.x, bounds.maxX() - target.maxX(), target.minX() - bounds.minX(),
                           scale);
        scale = scaleLimit(push.y, bounds.maxY() - target.maxY(), target.minY() - bounds.minY(),
                           scale);
    }
    QList<Rect> frames;
    frames.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Rect &target = items.at(i).target;
        frames.append(Rect(Point{target.x() + scale * pushes.at(i).x,
                                 target.y() + scale * pushes.at(i).y},
                           target.size));
    }
    return frames;
}

} // namespace ArrangeLayoutMath
