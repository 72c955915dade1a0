#pragma once

#include <QtCore/QObject>
#include <functional>

class QPainter;
class QRectF;
class Scheduler;
class ScheduledTween;

// The pressed look of a self-drawn button: dimmed to 0.65 and shrunk to 0.985 about its centre,
// eased out over 0.08 s. With Reduce Motion the dimming is immediate and nothing shrinks. The
// hold-to-confirm button wears it, and so can the note popover's small menu buttons.
class PressedLook final : public QObject
{
    Q_OBJECT

public:
    static constexpr double pressedOpacity = 0.65;
    static constexpr double pressedScale = 0.985;
    static constexpr double seconds = 0.08;

    // `onChange` runs on every frame (the owner repaints).
    PressedLook(Scheduler &scheduler, std::function<void()> onChange, QObject *parent);

    void setPressed(bool pressed);
    bool isPressed() const { return m_pressed; }
    double opacity() const;
    double scale() const;
    // Sets the painter's opacity and scales it about the centre of `bounds`.
    void apply(QPainter &painter, const QRectF &bounds) const;

private:
    void setAmount(double amount);

    std::function<void()> m_onChange;
    ScheduledTween *m_tween;
    bool m_pressed = false;
    // 0 at rest, 1 fully pressed.
    double m_amount = 0;
    bool m_scales = true;
};
