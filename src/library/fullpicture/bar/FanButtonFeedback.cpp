/*
 * Turns a button's pressed and hovering flags into amounts that ease between 0 and 1. The two
 * states run on separate tweens, so a press and a hover can overlap without disturbing each other.
 * A tween's callback stores the new amount before it calls `m_onChange`, so a repaint reads the
 * current value; that function is called unchecked and must not be empty.
 */
#include "library/fullpicture/bar/FanButtonFeedback.h"

#include "model/fan/FanButtonLook.h"
#include "model/values/AssignIfChanged.h"
#include "widgets/ScheduledTween.h"

FanButtonFeedback::FanButtonFeedback(Scheduler &scheduler, std::function<void()> onChange,
                                     QObject *parent)
    : QObject(parent), m_onChange(std::move(onChange)), m_pressTween(new ScheduledTween(
                                                            scheduler,
                                                            [this](double amount) {
                                                                m_pressedAmount = amount;
                                                                m_onChange();
                                                            },
                                                            this)),
      m_hoverTween(new ScheduledTween(
          scheduler,
          [this](double amount) {
              m_hoverAmount = amount;
              m_onChange();
          },
          this))
{}

void FanButtonFeedback::setPressed(bool pressed)
{
    // Only a real change starts the tween, so repeating a state does not restart a running ease.
    if (assignIfChanged(m_pressed, pressed))
        ease(*m_pressTween, m_pressedAmount, pressed);
}

void FanButtonFeedback::setHovering(bool hovering)
{
    if (assignIfChanged(m_hovering, hovering))
        ease(*m_hoverTween, m_hoverAmount, hovering);
}

void FanButtonFeedback::ease(ScheduledTween &tween, double from, bool on)
{
    // Starting from the amount reached so far avoids a jump: a press released at 0.4 eases from
    // 0.4 to 0.
    tween.startOrJump(from, on ? 1 : 0, FanButtonLook::feedbackSeconds, QEasingCurve::OutQuad);
}
