/*
 * Hides the action rail, places it during a pile reflow and passes its anchor on when a member
 * leaves. A hide either fades, with finishActionRailHide called at the end, or completes before
 * hideActionRail returns. The hiding flag, the generation and the anchor in the shared state tie
 * these paths together.
 */
#include "stacks/chrome/StackActionRails.h"

#include "stacks/NoteStack.h"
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

namespace {

constexpr double railHideDefaultSeconds = 0.24;

} // namespace

void StackActionRails::hideActionRail(NoteStack &stack, const ActionRailHide &how)
{
    NoteStackChromeState &chrome = stack.chrome;
    // Cleared before the rail is looked up, so that no hold or scheduled hide lingers for a stack
    // without a panel.
    chrome.stackActionRailDragRevealUntil = 0;
    chrome.stackActionRailHoverIntent.reset();
    chrome.stackActionRailValidatedHoverUntil = 0;
    chrome.stackActionRailHideWork.cancel();
    chrome.stackActionRailHideWork = {};
    StackActionRailPanel *rail = chrome.stackActionRailPanel;
    if (!rail)
        return;

    // Both conditions are needed: a rail kept ordered at alpha 0 still takes the full path below,
    // which can order it out.
    if (!rail->isOrderedIn() && rail->alpha() <= StackActionRailPanel::fadedOutAlpha) {
        // Already out of sight: only its transient state is put back.
        rail->cancelWholeStackDragReveal();
        rail->settleAtRest(false);
        rail->railView().hideChipTooltips();
        rail->cancelRevealMotion();
        rail->resetTransientState();
        rail->setIgnoresMouseEvents(true);
        rail->anchorNoteID.reset();
        chrome.stackActionRailIsHiding = false;
        return;
    }

    // A running fade already takes it away.
    if (how.animated && chrome.stackActionRailIsHiding)
        return;
    // A hide at once gets here even during a fade. If the fade began as 4, this one is 5, and the
    // fade's completion still carries 4.
    const quint64 generation = ++chrome.stackActionRailHideGeneration;
    chrome.stackActionRailIsHiding = true;
    rail->setIgnoresMouseEvents(true);
    // Reduced motion turns a fade into a hide at once, unless the caller asked for it not to be
    // honoured.
    const bool animated = how.animated && !(how.honourReduceMotion && room.flights.reduceMotion());
    const double seconds = how.duration.value_or(railHideDefaultSeconds);
    rail->prepareHide(animated, how.fadeOnly, seconds);
    if (animated) {
        // The rails, the panel or the stack may be deleted before the fade ends, hence guarded
        // pointers for all three.
        rail->fadeOut(seconds, [self = QPointer<StackActionRails>(this),
                                panel = QPointer<StackActionRailPanel>(rail),
                                target = QPointer<NoteStack>(&stack), generation] {
            finishActionRailHide(self, panel, target, generation);
        });
        return;
    }
    rail->setAlpha(0);
    // A rail kept in the window list stays attached to its parent, transparent and deaf to the
    // mouse.
    if (!how.keepOrdered) {
        ChromePanelUpkeep::detachUnlessParentIs(*rail);
        rail->orderOut();
    }
    rail->anchorNoteID.reset();
    chrome.stackActionRailIsHiding = false;
}

void StackActionRails::repositionActionRail(NoteStack &stack)
{
    StackActionRailPanel *rail = stack.chrome.stackActionRailPanel;
    // The reverse of the sync's condition: this acts only while a reflow is running.
    if (stack.chrome.stackActionRailIsHiding || !rail || !rail->isOrderedIn() ||
        !rail->isCoordinatingPileReflow())
        return;
    const std::optional<QUuid> anchor = chooseActionRailAnchor(stack, std::nullopt);
    QWidget *window = anchor ? room.windows.noteWindowWidget(*anchor) : nullptr;
    const std::optional<Rect> pile = room.registry.pileGeometry().pileFrame(stack, false);
    const std::optional<ScreenInfo> screen =
        window && pile ? screenForPile(*anchor, *pile) : std::nullopt;
    // The screen is empty too when the anchor, its window or the pile is missing, so this one
    // check covers the dereferences below.
    if (!screen) {
        rail->settleAtRest(true);
        return;
    }
    rail->anchorNoteID = anchor;
    room.windows.matchNoteWindowLevel(*rail, *anchor);
    placeActionRail(stack, *rail, rail->transitionTargetOnLeft().value_or(rail->displayedOnLeft()),
                    true, *pile, screen->visibleFrame);
}

void StackActionRails::handOffActionRailAnchor(NoteStack &stack, const QUuid &departingNoteID)
{
    StackActionRailPanel *rail = stack.chrome.stackActionRailPanel;
    if (!rail || !rail->isOrderedIn())
        return;
    // Any hide is called off even if another member is the anchor.
    cancelActionRailHide(stack);
    // A rail without an anchor also returns here, since an empty optional equals no id.
    if (rail->anchorNoteID != departingNoteID)
        return;
    const std::optional<QUuid> replacement = chooseActionRailAnchor(stack, departingNoteID);
    // With no replacement window the old anchor stays recorded.
    if (!replacement || !room.windows.noteWindowWidget(*replacement))
        return;
    rail->anchorNoteID = replacement;
    room.windows.matchNoteWindowLevel(*rail, *replacement);
    rail->settleAtRest(true);
    // The stack's order is applied again once the rail has its new anchor and level.
    room.registry.stackZOrder().applyStackZOrder(stack, false, true);
}
