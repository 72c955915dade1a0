#include "model/stacks/FlightFrameMath.h"

#include <algorithm>
#include <cmath>

namespace FlightFrameMath {
namespace {

constexpr double overshootShare = 0.15;
constexpr double growthLimit = 1.05;
constexpr double shrinkLimit = 0.65;
constexpr double farTrip = 140;

double distanceBetween(const Rect &from, const Rect &to)
{
    return std::hypot(to.x() - from.x(), to.y() - from.y());
}

bool sizeChanges(const Rect &current, const Rect &target)
{
    return current.width() != target.width() || current.height() != target.height();
}

Rect moved(const Rect &frame, double dx, double dy)
{
    return Rect(frame.x() + dx, frame.y() + dy, frame.width(), frame.height());
}

// How much of `push` fits into `room` (both along one axis); 1 when all of it does.
double fitting(double push, double roomAhead, double roomBehind)
{
    if (push > 0)
        return std::max(0.0, roomAhead) / push;
    if (push < 0)
        return std::max(0.0, roomBehind) / -push;
    return 1;
}

} // namespace

QList<Rect> recoilFrames(const QList<RecoilItem> &items, double maxRecoil)
{
    QList<Rect> targets;
    targets.reserve(items.size());
    for (const RecoilItem &item : items)
        targets.append(item.target);
    if (!(maxRecoil > 0) || items.isEmpty())
        return targets;

    Point largest;
    double length = 0;
    for (const RecoilItem &item : items) {
        const Point move{item.target.x() - item.current.x(), item.target.y() - item.current.y()};
        const double moveLength = std::hypot(move.x, move.y);
        if (moveLength > length) {
            length = moveLength;
            largest = move;
        }
    }
    if (!(length > 0))
        return targets;
    const double cap = std::min(overshootShare * length, maxRecoil);

    QList<Point> pushes;
    pushes.reserve(items.size());
    double scale = 1;
    for (const RecoilItem &item : items) {
        const double dx = item.target.x() - item.current.x();
        const double dy = item.target.y() - item.current.y();
        const Point push{(0.75 * dx + 0.25 * largest.x) * cap / length,
                         (0.75 * dy + 0.25 * largest.y) * cap / length};
        const Rect &t = item.target;
        const Rect &b = item.bounds;
        scale = std::min({scale, fitting(push.x, b.maxX() - t.maxX(), t.minX() - b.minX()),
                          fitting(push.y, b.maxY() - t.maxY(), t.minY() - b.minY())});
        pushes.append(push);
    }
    QList<Rect> frames;
    frames.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        frames.append(moved(items[i].target, scale * pushes[i].x, scale * pushes[i].y));
    return frames;
}

std::optional<Rect> soloRecoilFrame(const Rect &current, const Rect &target, double maxRecoil,
                                    const std::optional<Rect> &visibleFrame)
{
    const double distance = distanceBetween(current, target);
    if (!(distance > 0) || !(maxRecoil > 0) || !visibleFrame)
        return std::nullopt;
    const double overshoot = std::min(overshootShare * distance, maxRecoil);
    const Rect frame = moved(target, (target.x() - current.x()) / distance * overshoot,
                             (target.y() - current.y()) / distance * overshoot);
    const Rect &screen = *visibleFrame;
    const bool inside = frame.minX() >= screen.minX() && frame.maxX() <= screen.maxX() &&
                        frame.minY() >= screen.minY() && frame.maxY() <= screen.maxY();
    if (!inside || frame == target)
        return std::nullopt;
    return frame;
}

bool freezesContentAlone(const Rect &current, const Rect &target, double maxRecoil)
{
    if (!sizeChanges(current, target))
        return false;
    return target.width() > growthLimit * current.width() ||
           distanceBetween(current, target) > farTrip ||
           target.height() > growthLimit * current.height() ||
           (maxRecoil > 0 && target.height() < shrinkLimit * current.height());
}

bool freezesContentInGroup(const Rect &current, const Rect &target)
{
    if (!sizeChanges(current, target))
        return false;
    return target.width() > growthLimit * current.width() ||
           distanceBetween(current, target) > farTrip ||
           target.height() < shrinkLimit * current.height() ||
           target.height() > growthLimit * current.height();
}

double drift(const Rect &a, const Rect &b)
{
    return std::max({std::abs(a.minX() - b.minX()), std::abs(a.minY() - b.minY()),
                     std::abs(a.width() - b.width()), std::abs(a.height() - b.height())});
}

Legs legs(double duration, bool hasRecoil)
{
    if (!hasRecoil)
        return {duration, 0};
    return {duration * travelShare, duration * settleShare};
}

} // namespace FlightFrameMath
