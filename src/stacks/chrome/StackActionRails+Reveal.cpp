/*
 * Decides, for one pointer position at a time, whether a stack's rail appears, stays or goes. The
 * update first deals with the states in which the pointer has no say, then finds out whether the
 * pointer is over the pile or engaged with the rail, and lets the reveal decision judge. The
 * verdict ends in a scheduled hide or in presentActionRail, which calls off any hide before it
 * places the rail. Hover intent, edge suppression and the trusted title hit live in the stack's
 * chrome state and carry over from one call to the next.
 */
#include "stacks/chrome/StackActionRails.h"

#include "model/preferences/AppPreferences.h"
#include "model/stacks/hover/ActionRailEngagement.h"
#include "model/stacks/hover/ActionRailRevealDecision.h"
#include "model/values/Logging.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/ActionRailHide.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRailsPeers.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverEnvironment.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/peek/PeekController.h"
#include "store/NoteStore.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "widgets/stackrail/StackActionRailView.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

namespace {

// A live hit test that found the pointer on a title band is trusted this long.
constexpr double railValidatedHoverSeconds = 0.24;
// A shown rail below this is set back to full alpha; one within a hundredth of it is left alone.
constexpr double railFullyShownAlpha = 0.99;

bool railStrayedToOtherDesktop(const StackActionRails &rails, const StackActionRailPanel &rail)
{
    return rail.isOrderedIn() && rails.room.registry.stackChrome().isChromeOnOtherDesktop(rail);
}

// The user drags the pile's only open tucked member out of it: the shown rail stays with it.
bool isDraggingSoleMemberOut(const StackActionRails &rails, const NoteStack &stack)
{
    const std::optional<QUuid> dragged = rails.room.windows.noteBeingDragged();
    // The dragged note must still be a tucked member in the layout, with no drag of the stack
    // itself and no animation running apart from member lifts.
    if (!dragged || stack.peekedOutIDs.contains(*dragged) ||
        !rails.room.registry.layout().contains(*dragged) || stack.drag.dragSession ||
        stack.inFlightAnimations - stack.hover.memberLiftInFlight > 0)
        return false;
    // Peeked-out members and those without a window do not count as open. With A dragged, B peeked
    // out and C without a window, A is the sole open member; give C a window and it no longer is.
    const bool soleOpen = std::ranges::all_of(stack.orderedNoteIDs, [&](const QUuid &noteID) {
        return noteID == *dragged || stack.peekedOutIDs.contains(noteID) ||
               !rails.room.windows.hasNoteWindow(noteID);
    });
    return soleOpen && rails.room.windows.hasNoteWindow(*dragged) &&
           rails.room.registry.pileHover().hoverEnvironment().pointer().leftButtonPressed;
}

// Shows the rail beside the pile, or keeps a shown one there (forced: on the side it stands or
// heads for); schedules the hide when it has nothing to stand by.
void presentActionRail(StackActionRails &rails, NoteStack &stack, bool forced,
                       const std::optional<QUuid> &oldAnchor)
{
    rails.peers.ensureActionRailPanel(stack);
    StackActionRailPanel *rail = stack.chrome.stackActionRailPanel;
    // Each step needs the one before it, and an empty result passes down the chain. The single
    // check on the screen therefore also covers a missing panel, anchor, window or pile frame.
    const std::optional<QUuid> anchor =
        rail ? rails.chooseActionRailAnchor(stack, std::nullopt) : std::nullopt;
    QWidget *window = anchor ? rails.room.windows.noteWindowWidget(*anchor) : nullptr;
    const std::optional<Rect> pile = window ? rails.actionRailPileFrame(stack) : std::nullopt;
    const std::optional<ScreenInfo> screen =
        pile ? rails.screenForPile(*anchor, *pile) : std::nullopt;
    if (!screen) {
        rails.scheduleActionRailHide(stack);
        return;
    }

    rail->railView().applyAppearance();
    // Called off before the rail is placed, or a hide scheduled earlier would take away the rail
    // just presented.
    rails.cancelActionRailHide(stack);
    rail->anchorNoteID = anchor;
    rails.room.windows.matchNoteWindowLevel(*rail, *anchor);
    // When forced, the side a running transition heads for comes before the side the rail stands
    // on. Otherwise the rail takes the side opposite the chrome badges: badges on the left put it
    // on the right.
    const bool preferLeft = forced
                                ? rail->transitionTargetOnLeft().value_or(rail->displayedOnLeft())
                                : !rails.room.windows.store().preferences().chromeBadgesOnLeft;
    const auto [frame, onLeft] =
        rails.placeActionRail(stack, *rail, preferLeft, true, *pile, screen->visibleFrame);

    if (rail->isOrderedIn()) {
        // The rail is ordered by its anchor's window, so a new anchor calls for the stack's window
        // order to be applied again.
        if (anchor != oldAnchor)
            rails.room.registry.stackZOrder().applyStackZOrder(stack, false, true);
        // A rail still waiting for its reveal after a whole-stack drag gets its new place, but
        // neither its alpha nor its mouse handling is touched here.
        if (!rail->isAwaitingWholeStackDragReveal()) {
            rail->setIgnoresMouseEvents(false);
            rail->recoverFadedRail();
        }
    } else {
        // Ordered in still faded out, so that only the reveal shows it, then put in its place:
        // ordering in raises it.
        rail->setAlpha(0);
        rail->orderFront();
        // On failure the rail leaves the screen and the hover intent is kept, as nothing was
        // revealed.
        if (!rails.orderActionRail(*rail, *window, stack)) {
            rail->orderOut();
            return;
        }
        rail->setIgnoresMouseEvents(false);
        // The reveal starts nearer the pile and slides outward. Left of the pile that means a
        // start further right: for a final x of 100 and a distance of 8, it starts at 108; on the
        // right side it would be 92.
        const double towardPile =
            onLeft ? StackActionRailPanel::revealDistance : -StackActionRailPanel::revealDistance;
        rail->beginReveal(!rails.room.flights.reduceMotion(), frame.offsetBy(towardPile, 0));
    }
    stack.chrome.stackActionRailHoverIntent.reset();
}

} // namespace

// Call it with the member under the pointer when that is known; without one, the hit tests below
// look for it. The early returns are ordered: states that rule the rail out come before those that
// keep it in place.
void StackActionRails::updateActionRailForPointer(NoteStack &stack,
                                                  const std::optional<QUuid> &hoveredNoteID,
                                                  Point point)
{
    NoteStackChromeState &chrome = stack.chrome;
    const double now = room.registry.mediaTime();
    if (stack.customSort.isCustomSortActive) {
        hideActionRail(stack, ActionRailHide::atOnce());
        return;
    }
    // A desktop switch is settling.
    if (now < room.monitors.activeSpaceOrderingSuppressedUntil)
        return;
    if (stack.orderedNoteIDs.isEmpty() || !room.registry.pileHover().hasTuckedMemberInView(stack)) {
        hideActionRail(stack, {.keepOrdered = true});
        return;
    }
    // The pass goes on after this hide instead of returning, so the rail can come back beside its
    // pile within the same call.
    if (const StackActionRailPanel *rail = chrome.stackActionRailPanel;
        rail && railStrayedToOtherDesktop(*this, *rail)) {
        qCInfo(lcWindows).noquote()
            << "Stack rail was on another desktop; presenting it again with its pile";
        hideActionRail(stack, ActionRailHide::atOnce());
        room.registry.stackChrome().representOffSpaceCatchers(stack);
    }
    // A fade already running is not turned back by pointer movement here; the rail can be revealed
    // again once the fade is over.
    if ((room.registry.peekIfMade() && room.registry.peekIfMade()->isWholeStackPeekedOut(stack)) ||
        stack.drag.dragSession || chrome.stackActionRailIsHiding)
        return;

    // Read only now, because the desktop check above may have ordered the rail out.
    StackActionRailPanel *rail = chrome.stackActionRailPanel;
    const bool railShown = rail && rail->isOrderedIn();
    if (railShown && isDraggingSoleMemberOut(*this, stack)) {
        cancelActionRailHide(stack);
        if (!rail->isSuppressedForWholeStackDrag) {
            if (rail->alpha() < railFullyShownAlpha)
                rail->setAlpha(1);
            rail->setIgnoresMouseEvents(false);
        }
        return;
    }
    // Pressed against the screen edge by the rail: no rail until the pointer leaves the pile.
    const bool atRailEdge = railShown && isPointerAtRailScreenEdge(*rail, point);
    if (atRailEdge)
        chrome.barRevealSuppressedUntilPointerExit = true;
    // The suppression lasts while the pointer is inside the pile's hover rectangle and ends once
    // it is outside or there is no rectangle. A press at the edge outside that rectangle is
    // therefore set and lifted in the same pass, and the checks below go on.
    if (chrome.barRevealSuppressedUntilPointerExit) {
        const std::optional<Rect> region = room.registry.pileGeometry().pileHoverRect(stack);
        chrome.barRevealSuppressedUntilPointerExit = region && region->contains(point);
        if (chrome.barRevealSuppressedUntilPointerExit) {
            scheduleActionRailHide(stack);
            return;
        }
    }
    // While the rail moves along with a reflow, it must neither hide nor be placed anew by the
    // pointer.
    if (railShown && rail->isCoordinatingPileReflow()) {
        cancelActionRailHide(stack);
        rail->setIgnoresMouseEvents(false);
        return;
    }

    // Taken before presenting, which overwrites the rail's anchor; the comparison there needs the
    // old one.
    const std::optional<QUuid> oldAnchor = railShown ? rail->anchorNoteID : std::nullopt;
    const bool dragReveal = railShown && now < chrome.stackActionRailDragRevealUntil;
    const bool titleHit = room.registry.pileHover().memberUnderPointer(stack, point).has_value();
    ActionRailEngagement::Sample engagement{.point = point,
                                            .railShown = railShown,
                                            .titleHit = titleHit,
                                            .menuTracking =
                                                railShown && chrome.stackActionRailMenuTracking,
                                            .dragReveal = dragReveal};
    // A hidden rail has no meaningful frame on screen, so the edge, zone and frame are sampled
    // only for a shown one.
    if (railShown) {
        engagement.atRailScreenEdge = atRailEdge;
        engagement.inRailZone = isPointerInRailZone(*rail, point);
        engagement.railFrame = rail->visualFrame();
    }
    const bool engaged =
        ActionRailEngagement::isEngaged(engagement, chrome.stackActionRailCorridorOrigin,
                                        chrome.stackActionRailTitleClaimedLastSample);

    // Shortly after a drag the shown rail may stay without the pointer being over the pile, so the
    // whole test is skipped.
    if (!dragReveal) {
        // Any one of three signs is enough: a member given by the caller, a hit by window list, or
        // a title hit that was confirmed recently. One confirmed at 10.00 is trusted until just
        // before 10.24, but only while the pointer still hits a title.
        bool over = hoveredNoteID ||
                    room.registry.pileHover().pileHoverHitTestByWindowList(stack, point) ||
                    (titleHit && chrome.stackActionRailValidatedHoverUntil > now);
        // The live hit test is the last resort, asked only when the other signs fail and the
        // pointer is engaged with the rail or pile.
        if (!over && engaged) {
            over = room.registry.pileHover().hoverHitTest(stack, point);
            if (over && titleHit)
                chrome.stackActionRailValidatedHoverUntil = now + railValidatedHoverSeconds;
        }
        if (!over) {
            // Off the pile the pointer is no candidate: a hidden rail's gate starts again when
            // it comes back, and the poll may slow down meanwhile.
            if (!railShown)
                chrome.stackActionRailHoverIntent.reset();
            scheduleActionRailHide(stack);
            return;
        }
    }

    // Member lifts alone do not make the stack busy, but a drag still settling does, even after
    // its session has ended.
    const bool busy = stack.hover.memberLiftInFlight < stack.inFlightAnimations ||
                      stack.drag.dragSession || stack.drag.dragSettleWork.isPending();
    const ActionRailRevealDecision::Verdict verdict = ActionRailRevealDecision::decide(
        {.point = point,
         .now = now,
         .railShown = railShown,
         .dragReveal = dragReveal,
         .engaged = engaged,
         .memberGiven = hoveredNoteID.has_value(),
         .applicationPresent = room.registry.pileHover().isApplicationPresent(),
         .busy = busy,
         // Only a hidden rail minds the buttons.
         .buttonHeld =
             !railShown && room.registry.pileHover().hoverEnvironment().pointer().anyButtonPressed},
        chrome.stackActionRailHoverIntent);
    if (verdict == ActionRailRevealDecision::Verdict::scheduleHide) {
        scheduleActionRailHide(stack);
        return;
    }
    // Only the keepShown verdict forces the side, so a rail that is merely kept does not jump
    // across when the preference points the other way.
    presentActionRail(*this, stack, verdict == ActionRailRevealDecision::Verdict::keepShown,
                      oldAnchor);
}
