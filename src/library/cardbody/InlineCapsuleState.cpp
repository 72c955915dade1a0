/*
 * Eases hover and press looks through a tween that is created on first use, and resets a tally's
 * press when its button goes away.
 */
#include "library/cardbody/InlineCapsuleState.h"

#include "library/cardbody/CardBodyContext.h"
#include "model/values/TimingCurves.h"
#include "widgets/ScheduledTween.h"

EasedAmount::EasedAmount() = default;
EasedAmount::~EasedAmount() = default;

void EasedAmount::set(bool on, double seconds, CardBodyContext &context)
{
    const double target = on ? 1 : 0;
    if (context.reduceMotion()) {
        // A running tween would otherwise overwrite the final value with its next frame.
        if (m_tween)
            m_tween->stop();
        m_value = target;
        context.requestRepaint();
        return;
    }
    if (!m_tween) {
        m_tween = std::make_unique<ScheduledTween>(context.scheduler(), [this, &context](double v) {
            m_value = v;
            context.requestRepaint();
        });
    }
    // Starting from the current value means a reversal at 0.4 runs back from 0.4 without a jump.
    m_tween->start(m_value, target, seconds, easeOutCurve());
}

void InlineCapsuleState::endPress(CardBodyContext &context)
{
    for (FanControlPressStyle *press : {&minusPress, &plusPress}) {
        // Cleared first, so the release below reports to no node.
        press->onPressChanged = {};
        press->setPressed(false);
    }
    minusPressLook.set(false, FanControlPressStyle::changeSeconds, context);
    plusPressLook.set(false, FanControlPressStyle::changeSeconds, context);
    if (repeater)
        repeater->cancel();
}
