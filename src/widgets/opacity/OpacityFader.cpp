/*
 * Holds an opacity value and moves it to a target, at once or through an animation group of an
 * optional pause and a fade. Each fade step and each jump passes through setValue, which signals
 * only real changes. The target is recorded when a move starts, so it can be ahead of the value.
 */
#include "widgets/opacity/OpacityFader.h"

#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"

#include <QtCore/QPauseAnimation>
#include <QtCore/QSequentialAnimationGroup>
#include <QtCore/QVariantAnimation>

OpacityFader::OpacityFader(double initial, QObject *parent)
    : QObject(parent), m_value(initial), m_target(initial)
{}

bool OpacityFader::isAnimating() const
{
    return m_group && m_group->state() == QAbstractAnimation::Running;
}

// Most faders never animate (a window's chrome until it is hovered): their animations are made
// on the first fade.
void OpacityFader::ensureAnimation()
{
    if (m_group)
        return;
    m_group = new QSequentialAnimationGroup(this);
    m_animation = new QVariantAnimation(m_group);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setValue(value.toDouble()); });
}

void OpacityFader::animateTo(double target, int durationMs, QEasingCurve::Type easing, int delayMs)
{
    if (AccessibilitySettings::reduceMotion() || (durationMs <= 0 && delayMs <= 0)) {
        jumpTo(target);
        return;
    }
    // Repeating the running fade's target leaves it alone; a restart would stretch it.
    if (target == m_target && isAnimating())
        return;
    ensureAnimation();
    m_group->stop();
    // The fade is reused; only the delay before it is rebuilt.
    if (const int index = m_group->indexOfAnimation(m_animation); index >= 0)
        m_group->takeAnimation(index);
    // clear() deletes the animations still in the group, so the reusable fade had to be taken out
    // first.
    m_group->clear();
    m_target = target;
    if (delayMs > 0)
        m_group->addAnimation(new QPauseAnimation(delayMs, m_group));
    // Starts from the present value, so an interrupted fade turns around without a jump.
    m_animation->setStartValue(m_value);
    m_animation->setEndValue(target);
    // Zero can arrive here together with a delay.
    m_animation->setDuration(std::max(durationMs, 1));
    m_animation->setEasingCurve(easing);
    m_group->addAnimation(m_animation);
    m_group->start();
}

void OpacityFader::jumpTo(double target)
{
    if (m_group)
        m_group->stop();
    m_target = target;
    setValue(target);
}

void OpacityFader::setValue(double value)
{
    if (assignIfChanged(m_value, value))
        Q_EMIT valueChanged();
}
