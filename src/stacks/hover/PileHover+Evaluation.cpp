/*
 * Decides which member's title lies under the pointer and asks for its lift, or ends a lift that
 * no longer holds. The poll tick calls evaluateMemberHover() with the pointer's place, then
 * sweepMemberHoverExit() on a new slot while no button is down. An evaluation first settles
 * whether the pointer is near a pile, then whether the present lift stays, and only then looks for
 * a new candidate. The steps share the hovered member's id in the room and, on each stack's
 * chrome, the time until which a live window test is trusted.
 */
#include "stacks/hover/PileHover.h"

#include "model/stacks/hover/BuriedTitleBands.h"
#include "model/stacks/hover/MemberHoverZones.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackHealth.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/press/StackTitleTaps.h"
#include "windows/services/StackWindowServices.h"

#include <optional>

namespace {

// A live window test that found the pile unobstructed is trusted this long.
constexpr double validatedHoverSeconds = 0.24;
// A pile's catchers are refitted on approach at most once in this many seconds.
constexpr double approachRefitInterval = 20;

// Where the member windows stand now, peeked-out members included; none without any window.
std::optional<Rect> memberWindowsUnion(const StackWindowServices &windows, const NoteStack &stack)
{
    std::optional<Rect> pile;
    for (const QUuid &member : stack.orderedNoteIDs) {
        if (const std::optional<Rect> frame = windows.noteWindowFrame(member))
            pile = pile ? pile->united(*frame) : *frame;
    }
    return pile;
}

// The negative inset grows the pile by the margin on all four sides.
bool isNearPile(const Rect &pile, Point point)
{
    const double margin = MemberHoverZones::pileNeighbourhood;
    return pile.insetBy(-margin, -margin).contains(point);
}

} // namespace

void PileHover::evaluateMemberHover(Point point, bool buttonPressed)
{
    if (buttonPressed)
        return;
    // While a title tap is pending no member may be lifted, and no new one is looked for.
    if (room.registry.stackTitleTaps().pendingStackTitleTapMember()) {
        if (room.hover.hoveredMemberID)
            clearMemberHoverLift(true, false, false);
        return;
    }
    const double now = room.registry.mediaTime();
    const QList<NoteStack *> all = room.stacks;
    for (NoteStack *stack : all) {
        // The suppression ends by itself once the pointer is over no member of the stack; until
        // then the candidate search below skips it.
        bool &suppressed = stack->customSort.customSortMemberHoverSuppressedUntilPointerExit;
        if (suppressed)
            suppressed = memberUnderPointer(*stack, point).has_value();
    }

    std::optional<Rect> piles;
    for (NoteStack *stack : all) {
        if (!room.registry.isLive(stack) || !isHoverChromeEligible(*stack))
            continue;
        const std::optional<Rect> pile = memberWindowsUnion(room.windows, *stack);
        if (!pile)
            continue;
        const bool near = isNearPile(*pile, point);
        // Only the step from far to near refits, so the old value is read before it is overwritten
        // below. A refit that is refused waits until the pointer has left and come back.
        if (near && !stack->chrome.pointerNearPile)
            refitCatchersOnApproach(*stack);
        stack->chrome.pointerNearPile = near;
        piles = piles ? piles->united(*pile) : *pile;
    }
    // A coarse test against one rectangle around all the piles: a point between two distant piles
    // passes it and is sorted out by the finer tests below.
    if (!piles || !isNearPile(*piles, point)) {
        if (room.hover.hoveredMemberID)
            clearMemberHoverLift(true, true, false);
        return;
    }

    // The lifted member keeps its lift while the pointer stays on its raised title.
    if (NoteStack *lifted = room.hover.hoveredMemberID
                                ? room.registry.stackHolding(*room.hover.hoveredMemberID)
                                : nullptr) {
        const QUuid liftedID = *room.hover.hoveredMemberID;
        // The window list may be a little old, so its "no" does not end the lift alone. The
        // pointer must also be off the members, or the live test must fail once its last pass has
        // run out.
        if (!pileHoverHitTestByWindowList(*lifted, point)) {
            const bool stillValidated = now < lifted->chrome.stackActionRailValidatedHoverUntil;
            if (!memberUnderPointer(*lifted, point) ||
                (!stillValidated && !hoverHitTest(*lifted, point))) {
                clearMemberHoverLift(true, true, false);
                return;
            }
            // A pass at 10.0 is trusted until 10.24: at 10.1 the live walk is spared, at 10.24 it
            // runs again.
            if (!stillValidated)
                lifted->chrome.stackActionRailValidatedHoverUntil = now + validatedHoverSeconds;
        }
        // Another flight than a hover lift moves the stack: its hover stays as it is.
        if (room.registry.stackZOrder().hasFlightsOtherThanLifts(*lifted))
            return;
        if (room.registry.layout().contains(liftedID)) {
            // Off the keep zone the lift is not cleared here: the search below may pass it
            // straight to another member.
            const std::optional<Rect> keep = MemberHoverZones::keepZone(
                room.registry.stackStrips().pileColumns(*lifted, false), liftedID,
                room.registry.memberChrome().memberHoverLiftAmount(*lifted));
            if (keep && keep->contains(point))
                return;
        }
    }

    // The first stack in the room's order with a reachable candidate wins, and the search ends
    // there, so one call asks for one lift at most.
    for (NoteStack *stack : all) {
        if (!room.registry.isLive(stack) || !isHoverChromeEligible(*stack) ||
            stack->drag.dragSession.has_value() || stack->drag.dragSettleWork.isPending() ||
            stack->customSort.customSortMemberHoverSuppressedUntilPointerExit ||
            now < stack->hover.memberHoverSuppressedUntil ||
            room.registry.stackZOrder().hasFlightsOtherThanLifts(*stack))
            continue;
        // Every strip lies inside the bounds of the members' resting frames.
        const std::optional<Rect> resting = room.registry.pileGeometry().pileFrame(*stack, false);
        if (!resting || !resting->contains(point))
            continue;
        const std::optional<QUuid> candidate = BuriedTitleBands::memberAt(
            room.registry.stackStrips().pileColumns(*stack, false), point, 0);
        if (!candidate)
            continue;
        // Cheapest first: the cached window list, then a live pass still trusted, and the live
        // walk over the desktop's windows only when both fail.
        if (!pileHoverHitTestByWindowList(*stack, point) &&
            now >= stack->chrome.stackActionRailValidatedHoverUntil) {
            // Another program's window covers the pile here.
            if (!hoverHitTest(*stack, point))
                continue;
            stack->chrome.stackActionRailValidatedHoverUntil = now + validatedHoverSeconds;
        }
        applyMemberHoverLift(stack, candidate);
        return;
    }
    // No stack offered a member, so the hover is told that nothing is under the pointer.
    applyMemberHoverLift(nullptr, std::nullopt);
}

void PileHover::sweepMemberHoverExit(const QList<NoteStack *> &eligible, Point point)
{
    if (room.hover.hoveredMemberID) {
        const NoteStack *lifted = room.registry.stackHolding(*room.hover.hoveredMemberID);
        const std::optional<Rect> pile =
            lifted ? memberWindowsUnion(room.windows, *lifted) : std::nullopt;
        // Ends a lift whose member is in no stack any more, or whose pile the pointer has left. A
        // pile without any member window gives no frame to measure against, so its lift stays.
        if (!lifted || (pile && !isNearPile(*pile, point)))
            clearMemberHoverLift(true, true, false);
    }
    // Looked up again, as the clearing above may have ended the lift; that stack's title then
    // needs its refresh too.
    const NoteStack *lifted = room.hover.hoveredMemberID
                                  ? room.registry.stackHolding(*room.hover.hoveredMemberID)
                                  : nullptr;
    for (NoteStack *stack : eligible) {
        if (stack != lifted && room.registry.isLive(stack))
            refreshColumnHeadTitleHover(*stack);
    }
}

void PileHover::refitCatchersOnApproach(NoteStack &stack)
{
    if (room.registry.stackChrome().representOffSpaceCatchers(stack))
        return;
    const double now = room.registry.mediaTime();
    // 0: never refitted.
    const double last = stack.chrome.catcherApproachRefitAt;
    // After a refit at 100, an approach at 120 is still refused; one just later goes through.
    if (last != 0 && now - last <= approachRefitInterval)
        return;
    // These refusals come before the time is noted, so they do not use up the interval and the
    // next approach may try again.
    if (now < room.monitors.activeSpaceOrderingSuppressedUntil ||
        room.registry.stackZOrder().hasFlightsOtherThanLifts(stack) ||
        !room.registry.stackHealth().isPileOnActiveSpace(stack))
        return;
    stack.chrome.catcherApproachRefitAt = now;
    room.registry.stackStrips().updateStripsUnlessDragged(stack, 0, true);
}
