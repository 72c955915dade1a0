/*
 * Holds a gear's current angle and moves it toward a requested one, through a tween or in one
 * jump, calling back after each change so the owner can redraw. Painting reads just the current
 * angle, so it is right at any moment of the animation.
 */
#include "widgets/glyphs/GearSpin.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/ScheduledTween.h"
#include "widgets/glyphs/TitleGlyphs.h"

#include <QtGui/QPainter>

#include <QtWidgets/QWidget>
#include <cmath>

namespace {

constexpr double sameRequest = 0.01;
constexpr double tooSmallToMove = 0.1;

} // namespace

FloatingGearSpin::FloatingGearSpin(Scheduler &scheduler, std::function<void()> onFrame,
                                   QObject *parent)
    : QObject(parent), m_onFrame(std::move(onFrame)),
      m_tween(new ScheduledTween(
          scheduler,
          [this](double degrees) {
              m_angle = degrees;
              m_onFrame();
          },
          this))
{}

FloatingGearSpin *FloatingGearSpin::redrawing(QWidget &view, Scheduler &scheduler)
{
    // The view is also the parent and deletes the spin with itself, so the captured reference
    // doesn't outlive it.
    return new FloatingGearSpin(
        scheduler, [&view] { view.update(); }, &view);
}

bool FloatingGearSpin::isAnimating() const
{
    return m_tween->isRunning();
}

void FloatingGearSpin::animateTo(double degrees)
{
    // A new target stops the running tween and starts from the angle reached: leaving at 13
    // degrees on the way to 26 turns back from 13.
    if (std::abs(degrees - m_target) > sameRequest) {
        m_target = degrees;
        m_tween->stop();
    } else {
        // A repeated request goes on only if the gear stands still away from its target.
        if (isAnimating() || std::abs(m_angle - degrees) <= sameRequest)
            return;
        m_target = degrees;
    }
    if (AccessibilitySettings::reduceMotion()) {
        m_angle = degrees;
        m_onFrame();
        return;
    }
    if (std::abs(degrees - m_angle) <= tooSmallToMove)
        return;
    // Overshoots by about 10 % on the way.
    m_tween->start(m_angle, degrees, duration, QEasingCurve::OutBack);
}

void FloatingGearSpin::paint(QPainter &painter, const QPointF &centre, double pointSize,
                             const QColor &color) const
{
    painter.save();
    if (std::abs(m_angle) > sameRequest) {
        // Moving the origin to the centre and back makes the gear turn in place.
        painter.translate(centre);
        painter.rotate(m_angle);
        painter.translate(-centre);
    }
    TitleGlyphs::draw(painter, TitleGlyphs::Symbol::Gear, centre, pointSize, color);
    painter.restore();
}
