#pragma once

#include <QtCore/QAbstractAnimation>
#include <QtCore/QEasingCurve>
#include <functional>

// One painted motion of the action rail: hands its step the eased progress from 0 to 1 over
// the given seconds after a delay, holding 0 during the delay. Starting again or halting
// leaves the value where it stands and drops the old completion. Main thread.
class RailMotion final : public QAbstractAnimation
{
    Q_OBJECT

public:
    explicit RailMotion(QObject *parent = nullptr);

    // Without time the step gets 1 and the completion runs at once.
    void run(double delay, double seconds, const QEasingCurve &curve,
             std::function<void(double)> step, std::function<void()> done = {});
    void halt();
    bool isRunning() const { return state() == Running; }

    int duration() const override { return m_delayMs + m_lengthMs; }

protected:
    void updateCurrentTime(int currentTime) override;

private:
    void finish();

    int m_delayMs = 0;
    int m_lengthMs = 0;
    QEasingCurve m_curve;
    std::function<void(double)> m_step;
    std::function<void()> m_done;
};
