/*
 * Plays a leg by running one animation from 0 to 1 and placing its windows between their start and
 * end frames at each value. The list of moves is shared between the running animation and
 * m_running, which is how stop can take a window out midway.
 */
#include "stacks/flight/QtFrameAnimator.h"

#include "model/values/TimingCurves.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QTimer>
#include <QtCore/QVariantAnimation>

namespace {

QEasingCurve easingFor(FlightCurve curve)
{
    return curve == FlightCurve::Travel ? slideCurve() : easeInEaseOutCurve();
}

// Linear, with the easing already in the progress: from 100 to 300 at 0.25 gives 150.
double between(double from, double to, double progress)
{
    return from + (to - from) * progress;
}

} // namespace

void applyFlightProgress(const QList<FrameMove> &moves, double progress,
                         const FlightFrameSetter &setFrame)
{
    for (const FrameMove &move : moves) {
        if (!move.window)
            continue;
        setFrame(*move.window, Rect(between(move.from.x(), move.to.x(), progress),
                                    between(move.from.y(), move.to.y(), progress),
                                    between(move.from.width(), move.to.width(), progress),
                                    between(move.from.height(), move.to.height(), progress)));
    }
}

QtFrameAnimator::QtFrameAnimator(FlightFrameSetter setFrame, QObject *parent)
    : QObject(parent), m_setFrame(std::move(setFrame))
{}

QtFrameAnimator::~QtFrameAnimator() = default;

void QtFrameAnimator::animate(QList<FrameMove> moves, double seconds, FlightCurve curve,
                              std::function<void()> finished)
{
    auto legMoves = std::make_shared<QList<FrameMove>>(std::move(moves));
    // Written as a negation so that NaN also lands here; the frames are set before the call
    // returns, while the finish still waits for a later turn.
    if (!(seconds > 0)) {
        applyFlightProgress(*legMoves, 1, m_setFrame);
        QTimer::singleShot(0, this, std::move(finished));
        return;
    }
    auto *animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    // Whole milliseconds, at least 1: 0.48 s becomes 480, and 0.0002 s is raised from 0 to 1.
    animation->setDuration(qMax(1, qRound(seconds * 1000)));
    animation->setEasingCurve(easingFor(curve));
    m_running.insert(animation, legMoves);
    connect(animation, &QVariantAnimation::valueChanged, this,
            [this, legMoves](const QVariant &value) {
                applyFlightProgress(*legMoves, value.toDouble(), m_setFrame);
            });
    connect(animation, &QVariantAnimation::finished, this,
            [this, animation, finished = std::move(finished)] {
                m_running.remove(animation);
                // Deleted later because this runs inside the animation's own signal.
                animation->deleteLater();
                if (finished)
                    QTimer::singleShot(0, this, finished);
            });
    animation->start();
}

void QtFrameAnimator::stop(const QWidget &window)
{
    // Shrinks the list the animation reads from. The leg itself plays on for its other windows and
    // still reports its end, even with no moves left.
    for (const std::shared_ptr<QList<FrameMove>> &moves : std::as_const(m_running))
        moves->removeIf([&window](const FrameMove &move) { return move.window.data() == &window; });
}
