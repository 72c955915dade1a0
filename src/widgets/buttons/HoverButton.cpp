/*
 * Keeps a hover flag in step with enter and leave events, repainting on both.
 */
#include "widgets/buttons/HoverButton.h"

void HoverButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void HoverButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}
