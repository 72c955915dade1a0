/*
 * Gathers the bubbles that stand on the desktop by themselves into one list, so that callers can
 * move note and stack bubbles alike. Each entry pairs a panel with its remembered origin and a
 * callback that writes a new origin back to where that kind of bubble keeps it: the registry's map
 * for a note, the stack itself for a stack.
 */
#include "stacks/bubbles/LooseBubbles.h"

#include "model/stacks/SpringMemberRef.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/bubbles/StackBubblesPeers.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/bubbles/StackBubblePanel.h"

#include <QtCore/QPointer>

namespace {

// The Spring carries its docked members along; a member pinned to the desktop stands alone.
bool placedBySpring(const StackBubbles &bubbles, const SpringMemberRef &member)
{
    // Membership is settled first: a bubble outside the Spring is loose whatever the pinned set
    // holds.
    if (!bubbles.room.registry.springDock().isSpringMember(member))
        return false;
    const SpringController *spring = bubbles.room.registry.springStateIfMade();
    // A member with no Spring state made yet has no pin to consult and counts as carried.
    return !spring || !spring->pinnedMembers.contains(member);
}

} // namespace

Point LooseBubble::origin() const
{
    // The panel is asked even when an origin is remembered, so it must still be alive.
    return remembered.value_or(panel->origin());
}

QList<LooseBubble> looseBubbles(StackBubbles &owner)
{
    QList<LooseBubble> bubbles;
    StackBubbleRegistry &registry = owner.room.bubbles;
    for (auto it = registry.noteBubblePanels.cbegin(); it != registry.noteBubblePanels.cend();
         ++it) {
        // A map entry can outlive its panel; the guarded pointer is then null.
        if (!*it || placedBySpring(owner, SpringMemberRef::note(it.key())))
            continue;
        // Copied because the callback may run after the iterator is gone.
        const QUuid noteID = it.key();
        bubbles.append({it->data(), registry.rememberedOrigin(noteID),
                        [&registry, noteID](Point at) {
                            // Writes to the origins map, not the panels map walked here.
                            registry.noteBubbleOrigins.insert(noteID, at);
                        }});
    }
    for (NoteStack *stack : std::as_const(owner.room.stacks)) {
        StackBubblePanel *panel = stack->bubblePanel;
        if (!panel || placedBySpring(owner, SpringMemberRef::stack(*stack)))
            continue;
        bubbles.append({panel, stack->bubbleOrigin,
                        [held = QPointer<NoteStack>(stack)](Point at) {
                            // The callback may outlast the stack, in which case the new origin is
                            // dropped.
                            if (held)
                                held->bubbleOrigin = at;
                        },
                        stack});
    }
    return bubbles;
}
