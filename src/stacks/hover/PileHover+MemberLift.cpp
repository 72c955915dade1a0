/*
 * Moves the hover lift from one buried member to another. The old member's record is cleared and
 * its window flown down before the new one is checked, recorded and flown up, so at most one
 * member in the room is lifted. Resting frames come from the registry's layout, and title hover
 * and the close button change along with the lift.
 */
#include "stacks/hover/PileHover.h"

#include "model/stacks/hover/MemberHoverFlightMath.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "windows/services/StackWindowServices.h"

#include <utility>

namespace {

// Lifts this small move nothing.
constexpr double negligibleMemberLift = 0.01;
constexpr double memberCloseButtonRevealSeconds = 0.18;

} // namespace

// Passing no stack or no member just lowers the current one. A null stack also voids memberID,
// which is why the code below may use the stack whenever there is a target.
void PileHover::applyMemberHoverLift(NoteStack *stack, const std::optional<QUuid> &memberID)
{
    const std::optional<QUuid> target = stack ? memberID : std::nullopt;
    const QHash<QUuid, Rect> &layout = room.registry.layout();
    // Comes before the unchanged check, so resting on the same member keeps holding off the rail's
    // hide.
    if (target)
        room.registry.stackActionRails().cancelActionRailHide(*stack);
    if (target == room.hover.hoveredMemberID)
        return;

    if (const std::optional<QUuid> old = std::exchange(room.hover.hoveredMemberID, std::nullopt)) {
        const double oldLift = std::exchange(room.hover.hoveredMemberAppliedLift, 0);
        setMemberTitleHover(*old, false, false);
        if (NoteStack *holder = room.registry.stackHolding(*old)) {
            const std::optional<Rect> current = room.windows.noteWindowFrame(*old);
            // A member peeked out meanwhile stays where the peek put it.
            if (oldLift > negligibleMemberLift && current && !holder->peekedOutIDs.contains(*old)) {
                // A member no longer in the layout goes down by the lift it was given, measured
                // from where its window stands now.
                const Rect rest = layout.value(*old, current->offsetBy(0, -oldLift));
                flyMemberHoverFrame(*old, rest,
                                    MemberHoverFlightMath::lowerSeconds(holder->isCompressed));
            }
            room.registry.stackStrips().syncMemberStripFrame(*old, *holder);
        }
    }

    if (!target)
        return;
    // A refused target leaves no member hovered, so the next call with it passes the unchanged
    // check and tries again. Column heads are refused because their title already shows in full.
    const auto resting = layout.constFind(*target);
    if (!room.windows.hasNoteWindow(*target) || resting == layout.cend() ||
        stack->peekedOutIDs.contains(*target) || isColumnHeadMember(*target, *stack))
        return;
    // Copied out of the layout, so the target frame does not depend on the iterator after the
    // calls below.
    const Rect rest = *resting;
    room.hover.hoveredMemberID = target;
    room.registry.stackStrips().syncMemberStripFrame(*target, *stack);
    setMemberTitleHover(*target, true, false);
    // Read once the member is the hovered one: the amount depends on where it stands.
    const double lift = room.registry.memberChrome().memberHoverLiftAmount(*stack);
    // Recorded even when too small to fly, since dropping the lift later reads this amount. For a
    // rest at y 100 and a lift of 12, the window flies to 112.
    room.hover.hoveredMemberAppliedLift = lift;
    if (lift > negligibleMemberLift)
        flyMemberHoverFrame(*target, rest.offsetBy(0, lift),
                            MemberHoverFlightMath::liftSeconds(stack->isCompressed));
}

// keepCloseButton matters only when hover ends; a hovered member's button is revealed regardless.
void PileHover::setMemberTitleHover(const QUuid &noteID, bool hovered, bool keepCloseButton)
{
    room.windows.updateStackTitleHover(hovered, noteID);
    if (hovered)
        room.windows.revealNoteTitleCloseButton(noteID, memberCloseButtonRevealSeconds);
    else if (!keepCloseButton)
        room.windows.hideNoteTitleCloseButton(noteID);
}
