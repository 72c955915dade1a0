#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>

// The two timing curves of a flight: the trip out, fast then soft, and the ease back from an
// overshoot.
enum class FlightCurve { Travel, Settle };

struct FrameMove
{
    QPointer<QWidget> window;
    Rect from;
    Rect to;
};

// Moves windows' frames over time. A flight hands it every window of one leg at once; the
// windows start and end together. Main thread only.
class FrameAnimator
{
public:
    virtual ~FrameAnimator() = default;

    // `finished` runs on a later turn once the leg has ended; a window that has gone is skipped.
    virtual void animate(QList<FrameMove> moves, double seconds, FlightCurve curve,
                         std::function<void()> finished) = 0;
    // The window's running legs leave it where it stands now.
    virtual void stop(const QWidget &window) = 0;
};
