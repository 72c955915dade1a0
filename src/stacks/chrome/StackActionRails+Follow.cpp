/*
 * Keeps a shown action rail beside its pile. followPileWithRail starts a reflow alongside the
 * pile's flights, and while that lasts syncActionRailWithPile stands back and repositionActionRail
 * does the placing. Outside a reflow or a drag, the sync places the rail itself.
 */
#include "stacks/chrome/StackActionRails.h"

#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/flight/StackFlights.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "windows/services/StackWindowServices.h"

void StackActionRails::followPileWithRail(NoteStack &stack, double duration)
{
    // Until the pile's flights end the rail stands against the resting layout, shown or not.
    stack.chrome.stackActionRailPileTransitionPending = true;
    StackActionRailPanel *rail = stack.chrome.stackActionRailPanel;
    // A rail on its way out is not drawn into the reflow, but the pending mark above stays set.
    if (!rail || stack.chrome.stackActionRailIsHiding || !rail->isOrderedIn())
        return;
    const bool reduceMotion = room.flights.reduceMotion();
    // With reduced motion a 0.3 s move becomes 0, so the reflow still begins but takes no time.
    const double seconds = reduceMotion ? 0 : duration;
    rail->beginPileReflow(seconds);
    rail->requestRecallSlot(!stack.peekedOutIDs.isEmpty(), !reduceMotion, seconds);
}

void StackActionRails::syncActionRailWithPile(NoteStack &stack,
                                              const std::optional<Rect> &pileFrame, bool animated)
{
    // A whole-stack drag keeps the rail beside the pile itself, and a reflow flies it there.
    if (stack.drag.dragSession)
        return;
    StackActionRailPanel *rail = stack.chrome.stackActionRailPanel;
    if (!rail || !rail->isOrderedIn() || stack.chrome.stackActionRailIsHiding ||
        rail->isCoordinatingPileReflow())
        return;
    const std::optional<QUuid> anchor = chooseActionRailAnchor(stack, std::nullopt);
    QWidget *anchorWindow = anchor ? room.windows.noteWindowWidget(*anchor) : nullptr;
    if (!anchorWindow)
        return;
    // The caller's frame wins; the pile is measured only when none is given.
    const std::optional<Rect> pile = pileFrame ? pileFrame : actionRailPileFrame(stack);
    if (!pile)
        return;
    const std::optional<ScreenInfo> screen = screenForPile(*anchor, *pile);
    if (!screen)
        return;
    // The slot is wanted while at least one member is peeked out of the pile.
    rail->requestRecallSlot(!stack.peekedOutIDs.isEmpty(), false, 0);
    rail->anchorNoteID = anchor;
    room.windows.matchNoteWindowLevel(*rail, *anchor);
    // A side change already under way wins over the side now displayed, so a sync halfway through
    // does not turn the rail back.
    placeActionRail(stack, *rail, rail->transitionTargetOnLeft().value_or(rail->displayedOnLeft()),
                    animated, *pile, screen->visibleFrame);
}
