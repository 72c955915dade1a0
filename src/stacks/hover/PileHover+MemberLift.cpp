#include "stacks/hover/PileHover.h"

#include "model/stacks/hover/MemberHoverFlightMath.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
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

void PileHover::applyMemberHoverLift(NoteStack *stack, const std::optional<QUuid> &memberID)
{
    const std::optional<QUuid> target = stack ? memberID : std::nullopt;
    const QHash<QUuid, Rect> &layout = registry.layout();
    if (target)
        registry.stackActionRails().cancelActionRailHide(*stack);
    if (target == hover.hoveredMemberID)
        return;

    if (const std::optional<QUuid> old = std::exchange(hover.hoveredMemberID, std::nullopt)) {
        const double oldLift = std::exchange(hover.hoveredMemberAppliedLift, 0);
        setMemberTitleHover(*old, false, false);
        if (NoteStack *holder = registry.stackHolding(*old)) {
            const std::optional<Rect> current = windows.noteWindowFrame(*old);
            // A member peeked out meanwhile stays where the peek put it.
            if (oldLift > negligibleMemberLift && current && !holder->peekedOutIDs.contains(*old)) {
                const Rect rest = layout.value(*old, current->offsetBy(0, -oldLift));
                flyMemberHoverFrame(*old, rest,
                                    MemberHoverFlightMath::lowerSeconds(holder->isCompressed));
            }
            registry.stackStrips().syncMemberStripFrame(*old, *holder);
        }
    }

    if (!target)
        return;
    const auto resting = layout.constFind(*target);
    if (!windows.hasNoteWindow(*target) || resting == layout.cend() ||
        stack->peekedOutIDs.contains(*target) || isColumnHeadMember(*target, *stack))
        return;
    const Rect rest = *resting;
    hover.hoveredMemberID = target;
    registry.stackStrips().syncMemberStripFrame(*target, *stack);
    setMemberTitleHover(*target, true, false);
    // Read once the member is the hovered one: the amount depends on where it stands.
    const double lift = registry.memberChrome().memberHoverLiftAmount(*stack);
    hover.hoveredMemberAppliedLift = lift;
    if (lift > negligibleMemberLift)
        flyMemberHoverFrame(*target, rest.offsetBy(0, lift),
                            MemberHoverFlightMath::liftSeconds(stack->isCompressed));
}

void PileHover::setMemberTitleHover(const QUuid &noteID, bool hovered, bool keepCloseButton)
{
    windows.updateStackTitleHover(hovered, noteID);
    if (hovered)
        windows.revealNoteTitleCloseButton(noteID, memberCloseButtonRevealSeconds);
    else if (!keepCloseButton)
        windows.hideNoteTitleCloseButton(noteID);
}
