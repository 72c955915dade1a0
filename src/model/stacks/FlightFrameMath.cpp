/*
 * Works out how a window's flight looks from its current and target frames: an optional overshoot
 * past the target, the freezing of content when the size changes enough or the trip is long, and
 * the split of the duration into two legs. Travel is measured between bottom-left origins, so a
 * resize that leaves the origin in place counts as no travel.
 */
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

} // namespace

std::optional<Rect> soloRecoilFrame(const Rect &current, const Rect &target, double maxRecoil,
                                    const std::optional<Rect> &visibleFrame)
{
    const double distance = distanceBetween(current, target);
    // Written as negated comparisons so that NaN also ends here, before the division by the
    // distance.
    if (!(distance > 0) || !(maxRecoil > 0) || !visibleFrame)
        return std::nullopt;
    const double overshoot = std::min(overshootShare * distance, maxRecoil);
    const Rect frame = moved(target, (target.x() - current.x()) / distance * overshoot,
                             (target.y() - current.y()) / distance * overshoot);
    const Rect &screen = *visibleFrame;
    const bool inside = frame.minX() >= screen.minX() && frame.maxX() <= screen.maxX() &&
                        frame.minY() >= screen.minY() && frame.maxY() <= screen.maxY();
    // Rounding can swallow a tiny overshoot, which leaves nothing to settle back from.
    if (!inside || frame == target)
        return std::nullopt;
    return frame;
}

bool freezesContentAlone(const Rect &current, const Rect &target, double maxRecoil)
{
    if (!sizeChanges(current, target))
        return false;
    // Shrinking counts here only with recoil, unlike in a group: going from 200 to 120 points
    // high, under the limit of 130, freezes a lone window only when maxRecoil is above 0, unless
    // it also widens or travels far.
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
    // 0.48 seconds become 0.312 out and 0.168 back.
    return {duration * travelShare, duration * settleShare};
}

} // namespace FlightFrameMath
