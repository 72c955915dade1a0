/*
 * Works out where a rail stands, in steps that feed each other: the member it is anchored to, the
 * pile's frame, the screen that frame lies on, and at last the rail's own frame and side. An empty
 * answer at an early step leaves the rail nothing to stand by. The placement also moves the rail
 * outward to clear a shown title rail and remembers that distance on the panel for the next
 * placement.
 */
#include "stacks/chrome/StackActionRails.h"

#include "model/stacks/hover/ActionRailAnchorCandidates.h"
#include "model/stacks/hover/ActionRailPlacement.h"
#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRailsPeers.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "widgets/chips/StackChromePanel.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "widgets/stackrail/StackActionRailView.h"
#include "windows/services/ShownTitleRail.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/NoteWindowScreens.h"

#include <algorithm>

// The first eligible candidate wins, so the order of the list is the order of preference. Empty
// means that no member can carry the rail.
std::optional<QUuid>
StackActionRails::chooseActionRailAnchor(const NoteStack &stack,
                                         const std::optional<QUuid> &excluded) const
{
    const StackActionRailPanel *rail = stack.chrome.stackActionRailPanel;
    const QList<QUuid> candidates = actionRailAnchorCandidates(
        rail ? rail->anchorNoteID : std::nullopt, stack.frontMemberID(),
        room.registry.pileGeometry().lastTuckedMemberID(stack), stack.orderedNoteIDs);
    for (const QUuid &noteID : candidates) {
        // The present anchor may have left the stack.
        if (stack.orderedNoteIDs.contains(noteID) && isEligibleRailAnchor(noteID, excluded, stack))
            return noteID;
    }
    return std::nullopt;
}

bool StackActionRails::isEligibleRailAnchor(const QUuid &noteID,
                                            const std::optional<QUuid> &excluded,
                                            const NoteStack &stack) const
{
    // An empty excluded never equals an id, so passing std::nullopt rules out no member.
    // Peeked-out members are refused because they no longer stand in the pile.
    return noteID != excluded && !stack.peekedOutIDs.contains(noteID) &&
           room.windows.hasNoteWindow(noteID) && room.windows.isNoteWindowVisible(noteID);
}

std::optional<Rect> StackActionRails::actionRailPileFrame(const NoteStack &stack) const
{
    // Live frames only while members fly on their own: a reflow the rail follows, a transition
    // just announced or a lifted member would pull the rail away from where the pile rests.
    const StackActionRailPanel *rail = stack.chrome.stackActionRailPanel;
    // Lifts are counted among the animations, so they are weighed against them: with 3 in flight
    // and 1 of them a lift, members fly; with 1 and 1 only the lift moves and the resting frame is
    // used.
    const bool membersFly = stack.inFlightAnimations > stack.hover.memberLiftInFlight;
    const bool live = membersFly && !(rail && rail->isCoordinatingPileReflow()) &&
                      !stack.chrome.stackActionRailPileTransitionPending;
    return room.registry.pileGeometry().pileFrame(stack, live);
}

// The pile's own rectangle decides first. If it overlaps no connected screen, the anchor note's
// screen is taken, and after that the main one, so the result is empty only when there is no main
// screen either.
std::optional<ScreenInfo> StackActionRails::screenForPile(const QUuid &anchorNoteID,
                                                          const Rect &rect) const
{
    if (std::optional<ScreenInfo> most =
            screenOverlappedMost(room.windows.connectedScreens(), rect, std::nullopt))
        return most;
    if (std::optional<ScreenInfo> own = room.windows.screens().noteWindowScreen(anchorNoteID))
        return own;
    return room.windows.screens().mainScreen();
}

std::optional<ScreenInfo>
StackActionRails::screenOverlappedMost(const QList<ScreenInfo> &screens, const Rect &rect,
                                       std::optional<qsizetype> hint) const
{
    // The index that comes back counts in this list, so it must keep the order of screens.
    QList<Rect> frames;
    for (const ScreenInfo &screen : screens)
        frames.append(screen.frame);
    const std::optional<qsizetype> index = room.windows.screenIndexForFrame(frames, hint, rect);
    return index ? std::optional(screens.at(*index)) : std::nullopt;
}

// Returns the frame and side after the outward move, so the caller can start its reveal from the
// rail's final place.
std::pair<Rect, bool> StackActionRails::placeActionRail(const NoteStack &stack,
                                                        StackActionRailPanel &rail, bool preferLeft,
                                                        bool animated, const Rect &pile,
                                                        const Rect &visibleFrame)
{
    const bool shown = rail.isOrderedIn();
    const double height = StackActionRailView::railHeight(rail.railView().presentedChipCount());
    // Only a shown rail passes on the side it stands on; for a hidden one that side is out of date
    // and the preference counts alone.
    ActionRailPlacement::Placement placement =
        ActionRailPlacement::place(pile, visibleFrame, height, preferLeft,
                                   shown ? std::optional(rail.displayedOnLeft()) : std::nullopt);
    // A visible rail that stays on its side keeps the clearance it has, so it does not creep back
    // and forth: with 12 kept and 8 needed now, it stays at 12. A hidden or faded rail, or one
    // that changes sides, starts again from 0.
    const bool keepsClearance = shown && rail.alpha() > StackChromePanel::fadedOutAlpha &&
                                rail.displayedOnLeft() == placement.onLeft;
    double clearance = keepsClearance ? rail.titleRailClearance : 0;
    // A title rail matters here only when it belongs to a member still tucked in this pile; other
    // stacks' and peeked-out notes' titles are ignored.
    if (const std::optional<StackWindowServices::ShownTitleRail> title =
            room.windows.shownTitleRail();
        title && stack.orderedNoteIDs.contains(title->noteID) &&
        !stack.peekedOutIDs.contains(title->noteID))
        clearance = std::max(clearance, ActionRailPlacement::clearance(
                                            placement.frame, placement.onLeft, title->frame));
    rail.titleRailClearance = clearance;
    placement = ActionRailPlacement::movedOutward(placement, clearance);
    // A hidden rail is put in place without motion, since its reveal brings its own. A shown one
    // travels there, unless reduced motion is asked for.
    if (shown)
        rail.place(placement.onLeft, animated && !room.flights.reduceMotion(), placement.frame,
                   placement.shownSideFrame);
    else
        rail.placeImmediately(placement.onLeft, placement.frame);
    return {placement.frame, placement.onLeft};
}

// The call does not say whose title rail appeared, so every stack in the room has its rail brought
// in line with its pile again.
void StackActionRails::noteTitleRailPresented()
{
    for (NoteStack *stack : std::as_const(room.stacks))
        syncActionRailWithPile(*stack, std::nullopt, true);
}
