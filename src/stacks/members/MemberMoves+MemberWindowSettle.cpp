/*
 * Brings a stack's stored frames and its real windows back into agreement. If the tucked windows
 * have moved as one, the layout is shifted to follow them; otherwise each stray window is put back
 * where the layout has it. Peeked-out members take no part in that choice and are returned to
 * their own peek frames either way.
 */
#include "stacks/members/MemberMoves.h"

#include "model/stacks/actions/PileMoveOffset.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "windows/services/StackWindowServices.h"

void MemberMoves::settleMemberWindows(NoteStack &stack)
{
    const QHash<QUuid, Rect> stored = room.registry.memberFrames(stack);
    const double lift = room.registry.memberChrome().memberHoverLiftAmount(stack);
    // Only the hovered member is lifted; for the others this is 0.
    const auto liftOf = [&](const QUuid &member) {
        return room.hover.hoveredMemberID == member ? lift : 0.0;
    };
    // In stack order, so that the same member always gives the reference offset.
    QList<QUuid> tucked;
    QList<Point> offsets;
    for (const QUuid &member : std::as_const(stack.orderedNoteIDs)) {
        const auto frame = stored.constFind(member);
        const std::optional<Rect> window = room.windows.noteWindowFrame(member);
        if (frame == stored.cend() || stack.peekedOutIDs.contains(member) || !window)
            continue;
        tucked.append(member);
        // The lift is taken out so that a hovered window does not count as moved. With a lift of
        // 6, a window at y 106 over a stored y of 100 gives 106 - 100 - 6 = 0.
        offsets.append(
            {window->minX() - frame->minX(), window->minY() - frame->minY() - liftOf(member)});
    }
    if (const std::optional<Point> offset = PileMoveOffset::wholePileOffset(offsets)) {
        // The user moved the whole pile: the layout follows it.
        QHash<QUuid, Rect> layout = room.registry.layout();
        // Goes through the stored frames rather than the tucked list, so a member without a window
        // shifts along with the pile too.
        for (auto frame = stored.cbegin(); frame != stored.cend(); ++frame) {
            if (!stack.peekedOutIDs.contains(frame.key()))
                layout.insert(frame.key(), frame->offsetBy(offset->x, offset->y));
        }
        room.registry.setLayout(std::move(layout));
        room.registry.stackChrome().refreshStackChrome(stack, 0, false);
    } else {
        for (const QUuid &member : std::as_const(tucked)) {
            // The lift is added back here, or the hovered window would be dropped to its resting
            // place while still hovered.
            const Rect target = stored.value(member).offsetBy(0, liftOf(member));
            if (room.windows.noteWindowFrame(member) != target)
                room.windows.placeNoteWindow(member, target);
        }
    }
    for (const QUuid &member : std::as_const(stack.peekedOutIDs)) {
        const std::optional<Rect> window = room.windows.noteWindowFrame(member);
        const auto peekFrame = stack.peekedOutFrames.constFind(member);
        // A member without a recorded peek frame is left where it stands.
        if (window && peekFrame != stack.peekedOutFrames.cend() && *window != *peekFrame)
            room.windows.placeNoteWindow(member, *peekFrame);
    }
}
