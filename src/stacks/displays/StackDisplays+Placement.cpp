/*
 * Carries out a placement that the display code has worked out: it updates the stored frames,
 * moves the windows, then brings strips and window order into line. The stored frames change
 * before any window moves, and the strips follow last. Callers pass the complete column and peek
 * frames, because both replace what the stack had.
 */
#include "stacks/displays/StackDisplays.h"

#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackHealth.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/ordering/StackZOrder.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

namespace {

// The desktop-switch handling leaves the members alone this long after they were placed.
constexpr double spaceDetachHoldSeconds = 0.4;

// Notes without a window frame, and those already in place, are skipped. The sanitized frame is
// the one applied, and a frame that sanitizing turns down leaves the window where it is.
void placeWindows(StackWindowServices &windows, const QHash<QUuid, Rect> &frames)
{
    for (auto it = frames.cbegin(); it != frames.cend(); ++it) {
        const std::optional<Rect> current = windows.noteWindowFrame(it.key());
        if (!current || *current == it.value())
            continue;
        if (const std::optional<Rect> frame =
                windows.sanitizedNoteWindowFrame(it.key(), it.value()))
            windows.placeNoteWindow(it.key(), *frame);
    }
}

} // namespace

void StackDisplays::applyStackPlacement(const QHash<QUuid, Rect> &columnFrames,
                                        const QHash<QUuid, Rect> &peekFrames, NoteStack &stack)
{
    // Every member's old entry goes first, so a member missing from columnFrames does not keep a
    // stale resting frame. Entries of other stacks stay.
    QHash<QUuid, Rect> layout = room.registry.layout();
    for (const QUuid &member : std::as_const(stack.orderedNoteIDs))
        layout.remove(member);
    for (auto it = columnFrames.cbegin(); it != columnFrames.cend(); ++it)
        layout.insert(it.key(), it.value());
    room.registry.setLayout(std::move(layout));
    stack.peekedOutFrames = peekFrames;
    // The later time wins: at media time 10 the hold runs to 10.4, but one already set to 12 stays
    // at 12.
    stack.ordering.spaceDetachSuppressedUntil =
        std::max(stack.ordering.spaceDetachSuppressedUntil,
                 room.registry.mediaTime() + spaceDetachHoldSeconds);

    placeWindows(room.windows, columnFrames);
    placeWindows(room.windows, peekFrames);
    // The moves just made would otherwise come back as the user's.
    stack.ordering.pendingMovedIDs.clear();
    stack.ordering.pendingMoveBatchWork.cancel();
    stack.ordering.pendingMoveBatchWork = {};

    // Immediate and without duration, because the windows have just jumped as well.
    room.registry.stackStrips().updateHandleStrip(stack, 0, true);
    room.registry.stackStrips().updateMemberStrips(stack, 0, true);
    // The order is applied only while the pile is on the active desktop.
    if (room.registry.stackHealth().isPileOnActiveSpace(stack))
        room.registry.stackZOrder().applyStackZOrder(stack, false, true);
}
