#pragma once

#include "stacks/flight/FrameAnimator.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <memory>

class QVariantAnimation;

// Sets each window of a leg to its frame at one point of the leg (0 at the start, 1 at the
// end); windows that have gone are skipped.
using FlightFrameSetter = std::function<void(QWidget &window, const Rect &frame)>;
void applyFlightProgress(const QList<FrameMove> &moves, double progress,
                         const FlightFrameSetter &setFrame);

// The animator of the running program: one QVariantAnimation per leg drives all its windows.
class QtFrameAnimator final : public QObject, public FrameAnimator
{
public:
    explicit QtFrameAnimator(FlightFrameSetter setFrame, QObject *parent = nullptr);
    ~QtFrameAnimator() override;

    void animate(QList<FrameMove> moves, double seconds, FlightCurve curve,
                 std::function<void()> finished) override;
    void stop(const QWidget &window) override;

private:
    FlightFrameSetter m_setFrame;
    QHash<QVariantAnimation *, std::shared_ptr<QList<FrameMove>>> m_running;
};
