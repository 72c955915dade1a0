/*
 * Moves the hover lift from one stack member to another. The old member is released first: its
 * title hover ends and it flies back to its resting frame. The new one is then recorded in the
 * hover registry, and flies up by an amount worked out from that state.
 */
#include "stacks/StackController.h"

#include "model/stacks/hover/MemberHoverFlightMath.h"
#include "stacks/NoteStack.h"
#include "windows/services/StackWindowServices.h"

#include <utility>

namespace {

// Lifts this small move nothing.
constexpr double negligibleMemberLift = 0.01;
constexpr double memberCloseButtonRevealSeconds = 0.18;

} // namespace

void StackController::applyMemberHoverLift(NoteStack *stack, const std::optional<QUuid> &memberID)
{
    // A null stack counts as no target, so the call then only lowers the current member.
    const std::optional<QUuid> target = stack ? memberID : std::nullopt;
    if (target)
        cancelActionRailHide(*stack);
    if (target == hover.hoveredMemberID)
        return;

    if (const std::optional<QUuid> old = std::exchange(hover.hoveredMemberID, std::nullopt)) {
        const double oldLift = std::exchange(hover.hoveredMemberAppliedLift, 0);
        setMemberTitleHover(*old, false, false);
        if (NoteStack *holder = stackHolding(*old)) {
            const std::optional<Rect> current = windows.noteWindowFrame(*old);
            // A member peeked out meanwhile stays where the peek put it.
            if (oldLift > negligibleMemberLift && current && !holder->peekedOutIDs.contains(*old)) {
                // Rest comes from m_layout; failing that, the lift is taken back off the current
                // frame.
                const Rect rest = m_layout.value(*old, current->offsetBy(0, -oldLift));
                flyMemberHoverFrame(*old, rest,
                                    MemberHoverFlightMath::lowerSeconds(holder->isCompressed));
            }
            syncMemberStripFrame(*old, *holder);
        }
    }

    if (!target)
        return;
    // A refused target leaves the registry empty, so the next call for the same member tries again
    // instead of returning early.
    const auto resting = m_layout.constFind(*target);
    if (!windows.hasNoteWindow(*target) || resting == m_layout.cend() ||
        stack->peekedOutIDs.contains(*target) || isColumnHeadMember(*target, *stack))
        return;
    const Rect rest = *resting;
    hover.hoveredMemberID = target;
    syncMemberStripFrame(*target, *stack);
    setMemberTitleHover(*target, true, false);
    // Read once the member is the hovered one: the amount depends on where it stands.
    const double lift = memberHoverLiftAmount(*stack);
    // Stored even when too small to fly, so the later drop knows how much to take back.
    hover.hoveredMemberAppliedLift = lift;
    if (lift > negligibleMemberLift)
        flyMemberHoverFrame(*target, rest.offsetBy(0, lift),
                            MemberHoverFlightMath::liftSeconds(stack->isCompressed));
}

void StackController::setMemberTitleHover(const QUuid &noteID, bool hovered, bool keepCloseButton)
{
    windows.updateStackTitleHover(hovered, noteID);
    if (hovered)
        windows.revealNoteTitleCloseButton(noteID, memberCloseButtonRevealSeconds);
    else if (!keepCloseButton)
        windows.hideNoteTitleCloseButton(noteID);
}
