/*
 * Turns repeated readings into one callback per change; m_inside already holds the new value when
 * it runs.
 */
#include "widgets/bubbles/BubbleHoverArea.h"

#include "model/values/AssignIfChanged.h"

void BubbleHoverArea::track(bool inside)
{
    if (!assignIfChanged(m_inside, inside))
        return;
    if (inside)
        m_entered();
    else
        m_left();
}
