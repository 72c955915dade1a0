#include "stacks/bubbles/LooseBubbles.h"

#include "model/stacks/SpringMemberRef.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/bubbles/StackBubblePanel.h"

#include <QtCore/QPointer>

namespace {

// The Spring carries its docked members along; a member pinned to the desktop stands alone.
bool placedBySpring(const StackController &controller, const SpringMemberRef &member)
{
    if (!controller.springDock().isSpringMember(member))
        return false;
    const SpringController *spring = controller.springStateIfMade();
    return !spring || !spring->pinnedMembers.contains(member);
}

} // namespace

Point LooseBubble::origin() const
{
    return remembered.value_or(panel->origin());
}

QList<LooseBubble> looseBubbles(StackController &controller)
{
    QList<LooseBubble> bubbles;
    StackBubbleRegistry &registry = controller.bubbles;
    for (auto it = registry.noteBubblePanels.cbegin(); it != registry.noteBubblePanels.cend();
         ++it) {
        if (!*it || placedBySpring(controller, SpringMemberRef::note(it.key())))
            continue;
        const QUuid noteID = it.key();
        bubbles.append({it->data(), registry.rememberedOrigin(noteID),
                        [&registry, noteID](Point at) {
                            registry.noteBubbleOrigins.insert(noteID, at);
                        }});
    }
    for (NoteStack *stack : std::as_const(controller.stacks)) {
        StackBubblePanel *panel = stack->chrome.bubblePanel;
        if (!panel || placedBySpring(controller, SpringMemberRef::stack(*stack)))
            continue;
        bubbles.append({panel, stack->bubbleOrigin,
                        [held = QPointer<NoteStack>(stack)](Point at) {
                            if (held)
                                held->bubbleOrigin = at;
                        },
                        stack});
    }
    return bubbles;
}
