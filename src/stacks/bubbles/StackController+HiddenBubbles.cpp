/*
 * Asks and sets whether a note's bubble is on screen. Without a panel both methods answer false,
 * so false does not mean the bubble is visible.
 */
#include "stacks/StackController.h"

#include "widgets/bubbles/StackBubblePanel.h"

bool StackController::isNoteBubbleHidden(const QUuid &noteID) const
{
    const StackBubblePanel *panel = bubbles.noteBubblePanels.value(noteID);
    return panel && !panel->isVisible();
}

bool StackController::setNoteBubbleShown(const QUuid &noteID, bool shown)
{
    StackBubblePanel *panel = bubbles.noteBubblePanels.value(noteID);
    if (!panel)
        return false;
    if (shown) {
        // A panel left faded would otherwise come forward see-through.
        panel->setAlpha(1);
        panel->orderFront();
    } else {
        panel->orderOut();
    }
    return true;
}
