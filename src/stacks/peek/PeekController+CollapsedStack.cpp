#include "stacks/peek/PeekController.h"

#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "widgets/bubbles/StackBubblePanel.h"

// Until peeking comes, the bubble only comes front as it stands.
void PeekController::showCollapsedStack(NoteStack &stack)
{
    if (!m_stacks.isLive(&stack) || !stack.isCollapsed)
        return;
    if (StackBubblePanel *panel = stack.chrome.bubblePanel) {
        panel->setAlpha(1);
        panel->orderFront();
    }
    m_stacks.configureStackBubbleView(stack);
}

