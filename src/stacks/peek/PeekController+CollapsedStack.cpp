#include "stacks/peek/PeekController.h"

#include "model/stacks/SpringMemberRef.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "windows/services/StackWindowServices.h"

namespace {

// Above this the bubble already counts as fully in view.
constexpr double collapsedBubbleOpaqueAlpha = 0.99;

} // namespace

// A collapsed stack's members stay hidden: the peek brings its bubble into view, or opens a
// folded Spring whose column holds the bubble.
void PeekController::showCollapsedStack(NoteStack &stack)
{
    if (!m_stacks.isLive(&stack))
        return;
    if (const SpringController *spring = m_stacks.springStateIfMade();
        spring && spring->exists() && spring->isCollapsed) {
        // Opening the Spring does nothing while it is snoozed, and so neither does the peek.
        if (!spring->pinnedMembers.contains(SpringMemberRef::stack(stack)) ||
            m_stacks.springReveal().isSpringSnoozed()) {
            m_stacks.springDock().expandSpring();
            return;
        }
    }

    // Pending steps of an earlier hide or show of the stack go stale.
    changeWholeStackPeek([&stack](WholeStackPeeks &peeks) {
        const auto previous = peeks.constFind(stack.id);
        WholeStackPeekState record;
        if (previous != peeks.cend()) {
            record.originalOpacities = previous->originalOpacities;
            record.transitionGeneration = previous->transitionGeneration + 1;
        } else {
            record.transitionGeneration = 1;
        }
        peeks.insert(stack.id, record);
    });

    // A collapse builds the bubble a collapsed stack has lost.
    if (!stack.bubblePanel) {
        stack.isCollapsed = false;
        m_stacks.stackCollapsing().collapseStack(stack, false);
    }
    StackBubblePanel *panel = stack.bubblePanel;
    if (!panel)
        return;
    if (panel->isVisible() && panel->alpha() > collapsedBubbleOpaqueAlpha) {
        m_stacks.stackCollapsing().configureStackBubbleView(stack);
        return;
    }
    windows().setWindowAlpha(*panel, 0);
    panel->orderFront();
    m_stacks.stackCollapsing().configureStackBubbleView(stack);
    fadeWindow(*panel, PeekFade::in());
}
