#include "stacks/chrome/StackActionRails.h"

#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/ActionRailHide.h"
#include "stacks/chrome/ChromePanelUpkeep.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRailsPeers.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/ordering/StackZOrder.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "widgets/stackrail/StackActionRailView.h"
#include "windows/services/StackWindowServices.h"

#include <utility>

namespace {

// The rail's content comes back this long after the drop.
constexpr double dragRailRestoreDelay = 0.1;
// The rail stays shown through that wait, the content's return and its settling.
constexpr double dragRailRevealSeconds =
    dragRailRestoreDelay + StackActionRailPanel::dragReturnSeconds + 0.1;

bool dragRailHeadsLeft(const StackActionRailPanel &rail)
{
    return rail.transitionTargetOnLeft().value_or(rail.displayedOnLeft());
}

} // namespace

void StackActionRails::actionRailWholeStackDragBegan(NoteStack &stack)
{
    // Kept with the drag: an earlier drag settling meanwhile must not take it for its own.
    stack.drag.railOwnsDrag = stackActionRailOwnsActiveDrag;
    stack.chrome.stackActionRailHoverIntent.reset();
    stack.chrome.stackActionRailDragRevealUntil = 0;
    StackActionRailPanel *rail = stack.chrome.stackActionRailPanel;
    if (!rail || !rail->isOrderedIn() || !rail->anchorNoteID)
        return;
    rail->railView().hideChipTooltips();
    cancelActionRailHide(stack);
    ChromePanelUpkeep::detachUnlessParentIs(*rail);
    rail->cancelWholeStackDragReveal();
    rail->beginFollowingDrag();
    rail->setIgnoresMouseEvents(true);
    // The rail's own tray carries the pile: its chips stay in sight under the pointer.
    const bool railOwnsDrag = stack.drag.railOwnsDrag;
    rail->isSuppressedForWholeStackDrag = !railOwnsDrag;
    rail->setWholeStackDragFade(!railOwnsDrag && !room.flights.reduceMotion(),
                                railOwnsDrag ? 1 : 0);
}

void StackActionRails::followDraggedPileWithRail(NoteStack &stack, const Rect &pileFrame)
{
    StackActionRailPanel *rail = stack.chrome.stackActionRailPanel;
    if (!rail || !rail->isOrderedIn() || !rail->anchorNoteID)
        return;
    const QUuid anchorID = *rail->anchorNoteID;
    if (!room.windows.noteWindowWidget(anchorID))
        return;
    const std::optional<ScreenInfo> screen = screenForPile(anchorID, pileFrame);
    if (!screen)
        return;
    rail->requestRecallSlot(!stack.peekedOutIDs.isEmpty(), false);
    room.windows.matchNoteWindowLevel(*rail, anchorID);
    // The side holds for the drag while it still fits.
    placeActionRail(stack, *rail, dragRailHeadsLeft(*rail), false, pileFrame, screen->visibleFrame);
}

void StackActionRails::actionRailWholeStackDragEnded(NoteStack &stack)
{
    const bool railOwnedDrag = std::exchange(stack.drag.railOwnsDrag, false);
    stack.chrome.stackActionRailHoverIntent.reset();
    StackActionRailPanel *rail = stack.chrome.stackActionRailPanel;
    if (!rail || !rail->isOrderedIn())
        return;
    if (railOwnedDrag) {
        rail->stopFollowingDrag();
        rail->setIgnoresMouseEvents(false);
        rail->setWholeStackDragFade(false, 1);
    }
    const std::optional<Rect> pile = actionRailPileFrame(stack);
    if (!pile) {
        rail->endWholeStackDragSuppression(true, dragRailRestoreDelay);
        return;
    }
    std::optional<QUuid> anchorID;
    for (const std::optional<QUuid> &candidate :
         {rail->anchorNoteID, stack.frontMemberID(),
          room.registry.pileGeometry().lastTuckedMemberID(stack)}) {
        if (candidate && !stack.peekedOutIDs.contains(*candidate) &&
            room.windows.noteWindowWidget(*candidate)) {
            anchorID = candidate;
            break;
        }
    }
    const std::optional<ScreenInfo> screen =
        anchorID ? screenForPile(*anchorID, *pile) : std::nullopt;
    if (!screen) {
        // The pile the rail stood beside is gone (taken in by another, say).
        hideActionRail(stack, ActionRailHide::faded());
        rail->endWholeStackDragSuppression(false, dragRailRestoreDelay);
        return;
    }
    rail->anchorNoteID = anchorID;
    room.windows.matchNoteWindowLevel(*rail, *anchorID);
    placeActionRail(stack, *rail, dragRailHeadsLeft(*rail), false, *pile, screen->visibleFrame);
    cancelActionRailHide(stack);
    // Whatever the pointer does meanwhile, the rail stays for its content's return.
    stack.chrome.stackActionRailDragRevealUntil = room.registry.mediaTime() + dragRailRevealSeconds;
    room.registry.stackZOrder().applyStackZOrder(stack, false, true);
    rail->endWholeStackDragSuppression(true, dragRailRestoreDelay);
}
