#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

// The pure rules behind stacking by drag: which note or stack lies under a dragged window, how
// fast the pointer moves, and the drop intent that follows (nothing, a candidate, resting on it,
// ready to drop). The drag-to-stack session keeps the state and calls these on every drag
// event; the stack expansion and unstacking use the frame helpers. Times are seconds of one
// monotonic clock.
namespace StackDropMath {

struct IntentPhase
{
    enum class Kind { Idle, Tracking, Dwelling, Armed };

    Kind kind = Kind::Idle;
    QUuid targetID;   // null while idle
    double since = 0; // when the window came to rest on the target; dwelling only

    static IntentPhase idle() { return {}; }
    static IntentPhase tracking(const QUuid &target) { return {Kind::Tracking, target, 0}; }
    static IntentPhase dwelling(const QUuid &target, double since)
    {
        return {Kind::Dwelling, target, since};
    }
    static IntentPhase armed(const QUuid &target) { return {Kind::Armed, target, 0}; }

    std::optional<QUuid> target() const;
    bool operator==(const IntentPhase &) const = default;
};

struct Candidate
{
    QUuid id;
    double overlap = 0;
    // The target holds the dragged frame's centre, or the dragged frame holds the target's.
    bool centerInside = false;

    bool operator==(const Candidate &) const = default;
};

struct Target
{
    QUuid id;
    Rect frame;
};

struct DragSample
{
    double time = 0;
    Point origin;
};

// Shared area over the smaller rectangle's area: 0 when they only touch or one has no area.
double overlapRatio(const Rect &a, const Rect &b);
// The target holds the dragged frame's centre, or the dragged frame holds the target's.
bool centerInside(const Rect &dragged, const Rect &target);
// `preferred` is the note under the dragged window's centre (or its stack's first tucked
// member); it wins whenever it overlaps enough. Otherwise the first target in list order that
// overlaps enough and passes the centre test, else the first that overlaps enough.
std::optional<Candidate> bestCandidate(const QList<Target> &targets,
                                       const std::optional<QUuid> &preferred, const Rect &dragged);
// Points per second over the last two samples, oldest first.
double dragSpeed(const QList<DragSample> &samples);
IntentPhase nextPhase(const IntentPhase &current, const std::optional<Candidate> &candidate,
                      double speed, double now);

// The frames moved together so that their union sits inside `visibleFrame` less `inset`,
// centred on an axis where it is too large.
QHash<QUuid, Rect> fittedFrames(const QHash<QUuid, Rect> &frames, const Rect &visibleFrame,
                                double inset);
// The move that brings a group of frames back onto the screens (by their visible frames): none
// while some frame still shows enough on one, else onto the screen nearest the group, else the
// anchor alone onto it; (0, 0) when nothing fits.
std::optional<Point> offsetOntoScreens(const QList<Rect> &frames, const std::optional<Rect> &anchor,
                                       const QList<Rect> &screens, double margin);
// Origins rounded down and sizes up, to whole points, before frames reach windows.
QHash<QUuid, Rect> integralFrames(const QHash<QUuid, Rect> &frames);
// Every frame moved by (dx, dy), its size kept.
QHash<QUuid, Rect> offsetFrames(const QHash<QUuid, Rect> &frames, double dx, double dy);
// The members of a dissolved stack spread diagonally towards the centre of `visibleFrame`; the
// first keeps its frame.
QHash<QUuid, Rect> unstackFrames(const QList<Target> &members, const Rect &visibleFrame,
                                 double stepX, double stepY);

} // namespace StackDropMath
