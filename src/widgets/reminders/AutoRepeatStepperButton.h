#pragma once

#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"

#include <QtWidgets/QAbstractButton>
#include <functional>

class Scheduler;

// The small up or down arrow beside a time field: a press steps once and, held, steps again
// from 0.45 s every 0.1 s and, once repeating for more than a second, every 0.05 s, until the
// press ends anywhere or the arrow hides. Moving the pressed pointer starts nothing new; work
// left from an earlier press finds its press over and does nothing. A click through
// accessibility steps once and never repeats.
class AutoRepeatStepperButton final : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Direction { up, down };

    AutoRepeatStepperButton(Direction direction, std::function<void()> action, Scheduler &scheduler,
                            QWidget *parent = nullptr);
    ~AutoRepeatStepperButton() override;

    bool isHeld() const { return m_press != 0; }
    void setArrowColor(const QColor &color);

    QSize sizeHint() const override { return {22, 14}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void beginPress();
    void endPress();
    void startRepeating(quint64 press);
    void repeatTick(quint64 press, Clock::Instant repeatingSince, bool fast);

    Direction m_direction;
    std::function<void()> m_action;
    Scheduler &m_scheduler;
    QColor m_arrow;
    // The running press, 0 while idle; each press gets the next number.
    quint64 m_press = 0;
    quint64 m_lastPress = 0;
    ScheduledWork m_next;
};
