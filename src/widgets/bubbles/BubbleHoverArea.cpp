#include "widgets/bubbles/BubbleHoverArea.h"

void BubbleHoverArea::track(bool inside)
{
    if (inside == m_inside)
        return;
    m_inside = inside;
    if (inside)
        m_entered();
    else
        m_left();
}
