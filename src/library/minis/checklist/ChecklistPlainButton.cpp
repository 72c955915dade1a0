/*
 * Leaves layout to the label and sends both a release inside and an accessibility activation
 * through the same action.
 */
#include "library/minis/checklist/ChecklistPlainButton.h"

ChecklistPlainButton::ChecklistPlainButton(std::unique_ptr<CardNode> label, Setup setup)
    : m_setup(std::move(setup))
{
    addChild(std::move(label));
}

QSizeF ChecklistPlainButton::layout(double offeredWidth)
{
    return layoutFirstChild(offeredWidth);
}

void ChecklistPlainButton::pointerReleased(QPointF, bool inside)
{
    if (inside)
        accessibleActivate();
}

void ChecklistPlainButton::accessibleActivate()
{
    // The owner may rebuild the body, and this node with it.
    const std::function<void()> action = m_setup.action;
    // Without an action the button still takes the click but does nothing.
    if (action)
        action();
}
