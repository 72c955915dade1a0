#pragma once

#include <QtCore/QObject>
#include <functional>

class Scheduler;
class ScheduledTween;

// The pressed and hovering states of one bar button, each eased out over 0.12 s as it changes
// and changed at once under Reduce Motion (read at each change). The button paints its style
// from the eased amounts.
class FanButtonFeedback final : public QObject
{
    Q_OBJECT

public:
    // `onChange` runs whenever an amount moves (the owner repaints).
    FanButtonFeedback(Scheduler &scheduler, std::function<void()> onChange, QObject *parent);

    void setPressed(bool pressed);
    void setHovering(bool hovering);
    bool isPressed() const { return m_pressed; }
    bool isHovering() const { return m_hovering; }
    // 0 at rest up to 1.
    double pressedAmount() const { return m_pressedAmount; }
    double hoverAmount() const { return m_hoverAmount; }

private:
    void ease(ScheduledTween &tween, double from, bool on);

    std::function<void()> m_onChange;
    ScheduledTween *m_pressTween;
    ScheduledTween *m_hoverTween;
    bool m_pressed = false;
    bool m_hovering = false;
    double m_pressedAmount = 0;
    double m_hoverAmount = 0;
};
