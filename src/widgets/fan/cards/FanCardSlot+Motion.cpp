#include "widgets/fan/cards/FanCardSlot.h"

bool FanCardSlot::hoverFeedbackOn() const
{
    return m_isHovered && !m_inputs.suppressHoverEffects;
}

void FanCardSlot::updateTransform()
{
}
