#include "stacks/chrome/StackActionRails.h"

#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverEnvironment.h"
#include "widgets/stackrail/StackActionRailPanel.h"

#include <QtWidgets/QWidget>

bool StackActionRails::beginActionRailMenuTracking(NoteStack &stack, const QWidget *anchorView)
{
    StackActionRailPanel *rail = stack.chrome.stackActionRailPanel;
    if (!rail || !rail->isVisible() || !anchorView || anchorView->window() != rail)
        return false;
    stack.chrome.stackActionRailMenuTracking = true;
    stackActionRailMenuIsOpen = true;
    // The pointer's way into the menu says nothing about the rail: its hover starts afresh.
    stack.chrome.stackActionRailHoverIntent.reset();
    cancelActionRailHide(stack);
    rail->setIgnoresMouseEvents(false);
    return true;
}

void StackActionRails::endActionRailMenuTracking(NoteStack *stack, bool began)
{
    if (!began)
        return;
    stackActionRailMenuIsOpen = false;
    stackActionRailMenuClosedAt = room.registry.mediaTime();
    if (!stack)
        return;
    stack->chrome.stackActionRailMenuTracking = false;
    // A stack collapsed or left with one member meanwhile shows no rail again.
    if (room.registry.isLive(stack) && !stack->isCollapsed && stack->orderedNoteIDs.size() >= 2)
        updateActionRailForPointer(*stack, std::nullopt,
                                   room.registry.pileHover().hoverEnvironment().pointer().location);
}
