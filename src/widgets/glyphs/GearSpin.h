#pragma once

#include <QtCore/QObject>
#include <functional>

class QColor;
class QPainter;
class QPointF;
class Scheduler;
class ScheduledTween;
class QWidget;

// The rotation of a settings gear that turns a little while hovered: eases toward the
// requested angle with a short overshooting animation at display rate, or jumps there under
// Reduce Motion. Views ask for 26 degrees on hover and 0 otherwise, often on every redraw;
// repeating a request is cheap and never restarts a running animation.
class FloatingGearSpin : public QObject
{
    Q_OBJECT

public:
    static constexpr double duration = 0.35;
    static constexpr double hoverAngle = 26;

    // `onFrame` runs after every change of the angle.
    FloatingGearSpin(Scheduler &scheduler, std::function<void()> onFrame,
                     QObject *parent = nullptr);
    // A spin owned by the view it turns in, which it redraws on every frame.
    static FloatingGearSpin *redrawing(QWidget &view, Scheduler &scheduler);

    double angle() const { return m_angle; }
    double target() const { return m_target; }
    bool isAnimating() const;
    void animateTo(double degrees);
    // The gear glyph `pointSize` points tall about `centre`, turned by the current angle.
    void paint(QPainter &painter, const QPointF &centre, double pointSize,
               const QColor &color) const;

private:
    std::function<void()> m_onFrame;
    double m_angle = 0;
    double m_target = 0;
    ScheduledTween *m_tween;
};
