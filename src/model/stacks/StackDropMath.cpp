/*
 * Turns a dragged window's position and speed into a drop intent, and moves groups of frames.
 * bestCandidate picks a target by overlap, dragSpeed reads the newest samples, and nextPhase
 * combines both with the current phase, so the caller has to pass each returned phase back in with
 * the next event. An intent climbs from tracking through dwelling to armed; losing the candidate
 * ends it, and a change of target starts it over. The frame functions take no part in this and
 * depend only on their arguments.
 */
#include "model/stacks/StackDropMath.h"

#include "model/stacks/StackDisplayRescueMath.h"

#include <cmath>

namespace StackDropMath {

namespace {

constexpr double candidateOverlap = 0.35;
constexpr double dwellOverlap = 0.55;
// Once armed, the window may slide a little off before the intent drops back.
constexpr double armedHoldOverlap = dwellOverlap - 0.06;
constexpr double speedLimit = 900;
constexpr double dwellTime = 0.12;
constexpr double shortestSampleInterval = 0.001;

double area(const Rect &r)
{
    // Standardizing first keeps a rectangle with a negative width or height from giving a negative
    // area.
    const Rect s = r.standardized();
    return s.width() * s.height();
}

Point center(const Rect &r)
{
    return {r.midX(), r.midY()};
}

// The ratio when the pair overlaps enough to be a candidate.
std::optional<double> qualifyingRatio(const Rect &dragged, const Rect &target)
{
    if (!dragged.intersection(target))
        return std::nullopt;
    if (std::min(area(dragged), area(target)) <= 0)
        return std::nullopt;
    const double ratio = overlapRatio(dragged, target);
    if (ratio < candidateOverlap)
        return std::nullopt;
    return ratio;
}

} // namespace

std::optional<QUuid> IntentPhase::target() const
{
    if (kind == Kind::Idle)
        return std::nullopt;
    return targetID;
}

double overlapRatio(const Rect &a, const Rect &b)
{
    const std::optional<Rect> shared = a.intersection(b);
    if (!shared)
        return 0;
    // Dividing by the smaller area lets a small note lying wholly on a large one reach 1. For 300
    // by 200 over 200 by 100 with 100 by 100 shared, the ratio is 10000 / 20000 = 0.5.
    const double smaller = std::min(area(a), area(b));
    if (!(smaller > 0))
        return 0;
    return area(*shared) / smaller;
}

bool centerInside(const Rect &dragged, const Rect &target)
{
    return target.contains(center(dragged)) || dragged.contains(center(target));
}

std::optional<Candidate> bestCandidate(const QList<Target> &targets,
                                       const std::optional<QUuid> &preferred, const Rect &dragged)
{
    if (preferred) {
        for (const Target &target : targets) {
            if (target.id != *preferred)
                continue;
            // The preferred target needs only the overlap; the centre test is reported, not
            // required. If it falls short, the search goes on below.
            if (const std::optional<double> ratio = qualifyingRatio(dragged, target.frame))
                return Candidate{*preferred, *ratio, centerInside(dragged, target.frame)};
            break;
        }
    }
    std::optional<Candidate> fallback;
    for (const Target &target : targets) {
        const std::optional<double> ratio = qualifyingRatio(dragged, target.frame);
        if (!ratio)
            continue;
        // While a preferred id is set, a target with another id cannot take this branch. It can
        // only come back as the fallback with centerInside false, which keeps nextPhase from
        // dwelling on it.
        if ((!preferred || target.id == *preferred) && centerInside(dragged, target.frame))
            return Candidate{target.id, *ratio, true};
        if (!fallback)
            fallback = Candidate{target.id, *ratio, false};
    }
    return fallback;
}

double dragSpeed(const QList<DragSample> &samples)
{
    if (samples.size() < 2)
        return 0;
    const DragSample &last = samples.at(samples.size() - 1);
    const DragSample &previous = samples.at(samples.size() - 2);
    const double dt = last.time - previous.time;
    // Two samples at almost the same time would give a huge speed from a tiny movement, so the
    // pointer counts as still. This also covers a time that did not advance.
    if (!(dt > shortestSampleInterval))
        return 0;
    return std::hypot(last.origin.x - previous.origin.x, last.origin.y - previous.origin.y) / dt;
}

IntentPhase nextPhase(const IntentPhase &current, const std::optional<Candidate> &candidate,
                      double speed, double now)
{
    if (!candidate)
        return IntentPhase::idle();
    // A change of target drops all progress, but the new target is judged in the same call and may
    // start dwelling at once. The recursion goes one level deep, because an idle phase has no
    // target.
    if (const std::optional<QUuid> target = current.target(); target && *target != candidate->id)
        return nextPhase(IntentPhase::idle(), candidate, speed, now);
    const Candidate &c = *candidate;
    switch (current.kind) {
    case IntentPhase::Kind::Idle:
    case IntentPhase::Kind::Tracking:
        if (c.overlap >= dwellOverlap && c.centerInside && speed <= speedLimit)
            return IntentPhase::dwelling(c.id, now);
        return IntentPhase::tracking(c.id);
    case IntentPhase::Kind::Dwelling:
        if (c.overlap < dwellOverlap || !c.centerInside)
            return IntentPhase::tracking(current.targetID);
        // Moving too fast restarts the clock but keeps the dwell, so the full rest time has to
        // pass again after slowing down.
        if (speed > speedLimit)
            return IntentPhase::dwelling(current.targetID, now);
        // The time is checked only when this function is called. With a dwell since 10.00, a call
        // at 10.05 returns the phase unchanged, keeping its start time, and one at 10.15 arms it.
        if (now - current.since >= dwellTime)
            return IntentPhase::armed(current.targetID);
        return current;
    case IntentPhase::Kind::Armed:
        // Speed no longer matters once armed. The lower limit of 0.49 prevents flicker at the
        // edge: an overlap of 0.50 holds an armed intent but could not begin a dwell.
        if (c.centerInside && c.overlap >= armedHoldOverlap)
            return IntentPhase::armed(c.id);
        return IntentPhase::tracking(c.id);
    }
    return IntentPhase::idle();
}

namespace {

// The shift that brings [low, high] into the area from `areaLow` over `areaLength`, centring it
// when it is larger; none when the inset left no area.
double shiftInto(double low, double high, double areaLow, double areaLength)
{
    if (!(areaLength > 0))
        return 0;
    const double areaHigh = areaLow + areaLength;
    // The span 50 to 170 in an area from 10 to 110 moves by (120 - 220) / 2 = -50 to 0 to 120,
    // sticking out by 10 at each end.
    if (areaHigh - areaLow < high - low)
        return (areaLow + areaHigh - low - high) / 2;
    if (areaLow > low)
        return areaLow - low;
    if (high > areaHigh)
        return areaHigh - high;
    return 0;
}

} // namespace

QHash<QUuid, Rect> fittedFrames(const QHash<QUuid, Rect> &frames, const Rect &visibleFrame,
                                double inset)
{
    if (frames.isEmpty())
        return frames;
    Rect all = frames.cbegin().value().standardized();
    for (const Rect &frame : frames)
        all = all.united(frame);
    // One shift is worked out from the union and applied to every frame, so the distances between
    // the frames are kept.
    const Rect area = visibleFrame.insetBy(inset, inset);
    const double dx = shiftInto(all.minX(), all.maxX(), area.x(), area.width());
    const double dy = shiftInto(all.minY(), all.maxY(), area.y(), area.height());
    if (dx == 0 && dy == 0)
        return frames;
    return offsetFrames(frames, dx, dy);
}

std::optional<Point> offsetOntoScreens(const QList<Rect> &frames, const std::optional<Rect> &anchor,
                                       const QList<Rect> &screens, double margin)
{
    return StackDisplayRescueMath::rescueOffset(frames, anchor, screens, margin);
}

QHash<QUuid, Rect> integralFrames(const QHash<QUuid, Rect> &frames)
{
    QHash<QUuid, Rect> rounded;
    for (auto it = frames.cbegin(); it != frames.cend(); ++it) {
        const Rect r = it.value().standardized();
        // The size is rounded by itself, not from the far edge, so equal sizes stay equal wherever
        // the frames stand. An x of 10.9 with a width of 100 gives 10 and 100, where rounding the
        // far edge up would give 101.
        rounded.insert(it.key(), {std::floor(r.minX()), std::floor(r.minY()),
                                  std::ceil(r.width()), std::ceil(r.height())});
    }
    return rounded;
}

QHash<QUuid, Rect> offsetFrames(const QHash<QUuid, Rect> &frames, double dx, double dy)
{
    QHash<QUuid, Rect> moved;
    for (auto it = frames.cbegin(); it != frames.cend(); ++it)
        moved.insert(it.key(), it.value().offsetBy(dx, dy));
    return moved;
}

QHash<QUuid, Rect> unstackFrames(const QList<Target> &members, const Rect &visibleFrame,
                                 double stepX, double stepY)
{
    QHash<QUuid, Rect> frames;
    if (members.isEmpty())
        return frames;
    const Rect &first = members.constFirst().frame;
    const Rect &v = visibleFrame;
    // The signs point from the first member towards the centre: a first member left of it spreads
    // to the right, and one above it spreads downwards.
    const double sx = first.midX() <= v.midX() ? stepX : -stepX;
    const double sy = v.midY() <= first.midY() ? -stepY : stepY;
    for (qsizetype i = 0; i < members.size(); ++i) {
        Rect frame = members.at(i).frame.standardized();
        if (i > 0) {
            frame = frame.offsetBy(sx * double(i), sy * double(i));
            // The upper limit is applied last, so a frame larger than the visible one lines up
            // with its right and top edges and sticks out at the left and bottom. std::clamp could
            // not be used here, as its bounds would then be reversed.
            frame.origin.x = std::min(v.maxX() - frame.width(), std::max(frame.x(), v.minX()));
            frame.origin.y = std::min(v.maxY() - frame.height(), std::max(frame.y(), v.minY()));
        } else {
            frame = members.at(i).frame;
        }
        frames.insert(members.at(i).id, frame);
    }
    return frames;
}

} // namespace StackDropMath
