#include "stacks/bubbles/StackBubbles.h"

#include "model/preferences/AppPreferences.h"
#include "model/stacks/BubbleOrigin.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/BubbleDragHighlight.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/spring/dock/SpringDock.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "windows/services/StackWindowServices.h"

// The Spring sees the release first: it finishes a placement drag, docks a bubble dropped on
// its anchor or puts a member back in its slot. Dropped on the fan bubble, the bubble forms the
// Spring around it.
bool StackBubbles::performBubbleDrop(const std::optional<QUuid> &draggedNoteID,
                                     NoteStack *draggedStack)
{
    const std::optional<BubbleDropTarget> target = m_dragHighlight->target;
    switchBubbleDragHighlight(std::nullopt);
    std::optional<SpringMemberRef> dragged;
    if (draggedNoteID)
        dragged = SpringMemberRef::note(*draggedNoteID);
    else if (draggedStack)
        dragged = SpringMemberRef::stack(*draggedStack);
    const bool droppedOnSpring = target && target->kind() == BubbleDropTarget::Kind::Spring;
    if (dragged &&
        room.registry.springDock().finishSpringBubblePlacement(*dragged, droppedOnSpring))
        return true;
    if (!target)
        return false;
    const bool stackDragged = !draggedNoteID && draggedStack && draggedStack->isCollapsed;
    switch (target->kind()) {
    case BubbleDropTarget::Kind::Note: {
        if (draggedNoteID)
            return stackNoteOntoNoteBubble(*draggedNoteID, target->noteID());
        if (!stackDragged)
            return false;
        // The stack's bubble takes the place of the note bubble it took in.
        const auto origin = room.bubbles.noteBubbleOrigins.constFind(target->noteID());
        const bool hadOrigin = origin != room.bubbles.noteBubbleOrigins.cend();
        const Point place = hadOrigin ? *origin : Point();
        if (!addNoteToCollapsedStack(target->noteID(), *draggedStack))
            return false;
        if (hadOrigin) {
            draggedStack->bubbleOrigin = place;
            if (StackBubblePanel *panel = draggedStack->bubblePanel)
                panel->setOrigin(place);
        }
        return true;
    }
    case BubbleDropTarget::Kind::Stack: {
        NoteStack *stack = target->stackObject();
        if (!stack)
            return false;
        if (draggedNoteID)
            return addNoteToCollapsedStack(*draggedNoteID, *stack);
        return stackDragged && mergeCollapsedStacks(*draggedStack, *stack);
    }
    case BubbleDropTarget::Kind::FanBubble:
        if (!dragged)
            return false;
        // Refused, the bubble stays where it was let go.
        room.registry.springDock().startSpringWithFan(*dragged);
        return isSpringFormed();
    case BubbleDropTarget::Kind::Spring:
        return false;
    }
    return false;
}

void StackBubbles::dropNoteOnBubbleTarget(const QUuid &noteID, const BubbleDropTarget &target)
{
    if (target.kind() == BubbleDropTarget::Kind::Note) {
        stackNoteOntoNoteBubble(noteID, target.noteID());
    } else if (target.kind() == BubbleDropTarget::Kind::FanBubble) {
        collapseNoteToBubble(noteID, std::nullopt, true);
        room.registry.springDock().startSpringWithFan(SpringMemberRef::note(noteID));
    } else if (target.kind() == BubbleDropTarget::Kind::Spring) {
        collapseNoteToBubble(noteID, std::nullopt, true);
        room.registry.springDock().dockBubbleInSpring(SpringMemberRef::note(noteID), 0, false,
                                                      SpringDock::SpringDockPlacement::relayout);
    } else if (NoteStack *stack = target.stackObject()) {
        if (stack->isCollapsed)
            addNoteToCollapsedStack(noteID, *stack);
    }
}

// The bubble stays where it was let go, unless that is off every screen; the user placed it,
// so it no longer waits to go back to a display that went away. A Spring member let go there
// is pinned to the desktop.
void StackBubbles::finishNoteBubbleMove(const QUuid &noteID)
{
    StackBubblePanel *panel = room.bubbles.noteBubblePanels.value(noteID);
    if (!panel)
        return;
    const Point origin = validBubbleOrigin(bubbleScreenLayout(), panel->origin(),
                                           room.windows.store().preferences().fanBubbleCorner);
    if (origin != panel->origin())
        panel->setOrigin(origin);
    room.bubbles.noteBubbleOrigins.insert(noteID, origin);
    room.bubbles.displacedBubbleHomes.remove(panel);
    if (isSpringFormed() &&
        room.registry.springDock().isSpringMember(SpringMemberRef::note(noteID)))
        room.registry.springDock().pinSpringBubbleToDesktop(SpringMemberRef::note(noteID));
    room.registry.scheduleStackPersistence();
}
