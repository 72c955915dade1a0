#include "stacks/spring/dock/SpringDock.h"

#include "model/stacks/SpringMemberRef.h"
#include "stacks/NoteStack.h"
#include "stacks/StackLifecycle.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/peek/ClosedStackSnapshotOfStack.h"
#include "stacks/peek/PeekController.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDockPeers.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

// "Remove Bubble": the bubble leaves the desktop and what it stood for closes, its records
// kept. A collapsed stack becomes the last closed stack with its saved entry kept; a note whose
// window is on screen besides its bubble stays open.
void SpringDock::removeBubble(const SpringMemberRef &member)
{
    SpringController &spring = room.registry.springState();
    // Should the Spring dissolve on the way, the fan bubble stays where it stands.
    spring.dissolveKeepsFanInPlace = true;
    if (!member.isStack()) {
        // A note without a bubble, such as a member the Spring's dissolve just expanded, is
        // left as it is.
        const bool hadBubble = room.bubbles.noteBubblePanels.contains(member.id());
        const QWidget *window = room.windows.noteWindowWidget(member.id());
        const bool windowShown = window && window->isVisible();
        room.registry.stackBubbles().removeNoteBubble(member.id(), true, true);
        if (hadBubble && !windowShown)
            room.windows.closeNoteNow(member.id());
    } else if (const QPointer<NoteStack> stack = member.stackObject()) {
        if (isSpringMember(member))
            removeSpringMember(member);
        if (stack && stack->bubblePanel) {
            StackBubblePanel *panel = stack->bubblePanel;
            panel->orderOut();
            room.bubbles.displacedBubbleHomes.remove(panel);
            stack->bubblePanel = nullptr;
            panel->deleteLater();
        }
        if (stack && stack->isCollapsed) {
            const QList<QUuid> memberIDs = stack->orderedNoteIDs;
            const QUuid stackID = stack->id;
            const std::optional<QUuid> representative = stack->dragAnchorMemberID();
            room.registry.peek().lastClosedStack = closedStackSnapshot(*stack, room.registry);
            room.registry.persistStacksNow();
            // Dissolving a stack for a removed bubble leaves its collapsed members hidden.
            StackLifecycle &lifecycle = room.registry.stackLifecycle();
            lifecycle.suppressCollapsedReshowOnDissolve = true;
            lifecycle.dissolveStack(stack, false, false, true);
            lifecycle.suppressCollapsedReshowOnDissolve = false;
            for (const QUuid &noteID : memberIDs)
                room.windows.closeNoteNow(noteID);
            if (representative)
                room.registry.peek().rememberClosedStack(stackID, *representative);
        }
        refreshSpringMembership();
        room.registry.scheduleStackPersistence();
    }
    spring.dissolveKeepsFanInPlace = false;
}
