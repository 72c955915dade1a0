/*
 * Turns a pressed flag into an eased amount from 0 to 1, from which opacity and scale are computed
 * on demand. Every change of the amount passes through setAmount, which tells the owner to
 * repaint, and apply puts both values on the owner's painter.
 */
#include "widgets/buttons/PressedLook.h"

#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/ScheduledTween.h"

#include <QtGui/QPainter>

PressedLook::PressedLook(Scheduler &scheduler, std::function<void()> onChange, QObject *parent)
    : QObject(parent),
      m_onChange(std::move(onChange)),
      m_tween(new ScheduledTween(scheduler, [this](double amount) { setAmount(amount); }, this))
{}

void PressedLook::setPressed(bool pressed)
{
    if (!assignIfChanged(m_pressed, pressed))
        return;
    const double target = pressed ? 1 : 0;
    if (AccessibilitySettings::reduceMotion()) {
        // A tween still running from before the setting changed would overwrite the amount set
        // below.
        m_tween->stop();
        m_scales = false;
        setAmount(target);
        return;
    }
    m_scales = true;
    m_tween->start(m_amount, target, seconds, QEasingCurve::OutQuad);
}

double PressedLook::opacity() const
{
    // Linear in the amount: halfway, 1 - 0.35 × 0.5 gives 0.825.
    return 1 - (1 - pressedOpacity) * m_amount;
}

double PressedLook::scale() const
{
    return m_scales ? 1 - (1 - pressedScale) * m_amount : 1;
}

void PressedLook::apply(QPainter &painter, const QRectF &bounds) const
{
    painter.setOpacity(painter.opacity() * opacity());
    const double factor = scale();
    if (factor == 1)
        return;
    // Scaling works about the origin, so the centre is moved there and back; otherwise the button
    // would shrink towards its top left corner.
    painter.translate(bounds.center());
    painter.scale(factor, factor);
    painter.translate(-bounds.center());
}

void PressedLook::setAmount(double amount)
{
    if (!assignIfChanged(m_amount, amount))
        return;
    if (m_onChange)
        m_onChange();
}
