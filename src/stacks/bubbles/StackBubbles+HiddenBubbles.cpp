/*
 * Reads and sets whether a note's bubble is visible; hiding keeps the panel registered, and a note
 * without a panel is not reported as hidden and cannot be shown from here.
 */
#include "stacks/bubbles/StackBubbles.h"

#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "widgets/bubbles/StackBubblePanel.h"

bool StackBubbles::isNoteBubbleHidden(const QUuid &noteID) const
{
    const StackBubblePanel *panel = room.bubbles.noteBubblePanels.value(noteID);
    return panel && !panel->isVisible();
}

bool StackBubbles::setNoteBubbleShown(const QUuid &noteID, bool shown)
{
    StackBubblePanel *panel = room.bubbles.noteBubblePanels.value(noteID);
    if (!panel)
        return false;
    if (shown) {
        panel->setAlpha(1);
        panel->orderFront();
    } else {
        panel->orderOut();
    }
    return true;
}
