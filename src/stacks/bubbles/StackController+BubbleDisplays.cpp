#include "stacks/StackController.h"

#include "model/values/ScreenLayout.h"
#include "widgets/bubbles/StackBubblePanel.h"

void StackController::displaceOffscreenBubbles() {}
void StackController::returnDisplacedBubbles() {}
void StackController::gatherBubblesOnScreen(const ScreenInfo &) {}
QList<StackBubblePanel *> StackController::visibleBubblePanels() const
{
    return {};
}
