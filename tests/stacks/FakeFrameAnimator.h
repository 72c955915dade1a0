#pragma once

#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/flight/FrameAnimator.h"

// Records each leg it is given and ends one only when the test says so: a completion can be
// withheld for ever, or delivered more than once.
class FakeFrameAnimator final : public FrameAnimator
{
public:
    struct Leg
    {
        QList<FrameMove> moves;
        double seconds = 0;
        FlightCurve curve = FlightCurve::Travel;
        std::function<void()> finished;
    };
    QList<Leg> legs;
    QList<const QWidget *> stopped;

    void animate(QList<FrameMove> moves, double seconds, FlightCurve curve,
                 std::function<void()> finished) override
    {
        legs.append({std::move(moves), seconds, curve, std::move(finished)});
    }
    void stop(const QWidget &window) override { stopped.append(&window); }

    // The leg's windows reach their frames, moved by `off`, and its completion runs.
    void land(qsizetype leg, double off = 0)
    {
        for (const FrameMove &move : legs[leg].moves) {
            if (move.window)
                FlightWindowFrames::setFrame(*move.window, Rect(move.to.x() + off, move.to.y(),
                                                                move.to.width(), move.to.height()));
        }
        legs[leg].finished();
    }

    // Every leg started since the last call lands, in the order it started.
    void landNew()
    {
        for (; landedLegs < legs.size(); ++landedLegs)
            land(landedLegs);
    }

private:
    qsizetype landedLegs = 0;
};
