/*
 * Draws a coloured circle whose size and opacity are a cosine of the scheduler's clock. The ticker
 * only asks for repaints: each paint works out its look afresh from the time, so a late or dropped
 * frame does not shift the phase.
 */
#include "capture/jotbar/JotIdentityDot.h"

#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QPainter>
#include <cmath>
#include <numbers>

namespace {

constexpr double circleDiameter = 10.71;

} // namespace

JotIdentityDot::JotIdentityDot(Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_scheduler(scheduler)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

JotIdentityDot::Look JotIdentityDot::pulseAt(double secondsSinceReference)
{
    // p swings from 0 to 1 and back in one period. At 0 s the look is {1, 1}; at 0.9 s the cosine
    // is -1, so p is 1 and the look is {0.86, 0.55}; at 1.8 s it is full again.
    const double p =
        (1 - std::cos(2 * std::numbers::pi * secondsSinceReference / periodSeconds)) / 2;
    return {1 - 0.14 * p, 1 - 0.45 * p};
}

void JotIdentityDot::setColor(const QColor &color)
{
    if (assignIfChanged(m_color, color))
        update();
}

void JotIdentityDot::setAnimating(bool animating)
{
    const bool pulse = animating && !AccessibilitySettings::reduceMotion();
    if (pulse == isPulsing())
        return;
    if (!pulse) {
        m_ticker.stop();
        // The last frame may have been drawn mid-pulse, so one more paint restores the still form.
        update();
        return;
    }
    m_ticker.start(m_scheduler, [this](int) {
        // Reduce motion switched on mid-run: still at once.
        if (AccessibilitySettings::reduceMotion()) {
            m_ticker.stop();
            update();
            return false;
        }
        update();
        return true;
    });
}

JotIdentityDot::Look JotIdentityDot::look() const
{
    if (!isPulsing() || AccessibilitySettings::reduceMotion())
        return {1, 1};
    return pulseAt(m_scheduler.clock().now().secondsSinceReference());
}

void JotIdentityDot::paintEvent(QPaintEvent *)
{
    const Look now = look();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setOpacity(now.opacity);
    painter.setBrush(m_color);
    const double diameter = circleDiameter * now.scale;
    painter.drawEllipse(QRectF(rect()).center(), diameter / 2, diameter / 2);
}
