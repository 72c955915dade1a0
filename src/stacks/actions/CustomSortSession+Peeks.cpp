/*
 * Sends the members that were peeking before a sort back out to their old frames. Each is moved
 * from the pile's layout to the stack's peek records and flown out, then the pile is laid out once
 * without them. The landing of each flight takes down the chrome flag raised for it.
 */
#include "stacks/actions/CustomSortSession.h"

#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/actions/CustomSortSessionPeers.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/geometry/PileLayout.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace {

// Shared by the flights and the pile's new layout, so that the pile closes up while the peeks fly
// out.
constexpr double customSortPeekSeconds = 0.22;

} // namespace

void CustomSortSession::restoreCustomSortPeeks(const QHash<QUuid, Rect> &peekFrames,
                                               const QSet<QUuid> &draggedPeekIDs, NoteStack &stack)
{
    if (peekFrames.isEmpty() || !room.registry.isLive(&stack) || stack.isCollapsed ||
        stack.isCompressed)
        return;
    // Candidates follow the pile's order and leave out members that have left it or have no
    // window. In a pile of three, two candidates go out, but three would stop the whole restore.
    QList<QUuid> candidates;
    for (const QUuid &noteID : std::as_const(stack.orderedNoteIDs)) {
        if (peekFrames.contains(noteID) && room.windows.noteWindowWidget(noteID))
            candidates.append(noteID);
    }
    // A stack whose every member was out would leave no pile to peek from.
    if (candidates.isEmpty() || candidates.size() == stack.orderedNoteIDs.size())
        return;

    const QPointer<CustomSortSession> self(this);
    const QPointer<NoteStack> target(&stack);
    for (const QUuid &noteID : std::as_const(candidates)) {
        const QPointer<QWidget> window(room.windows.noteWindowWidget(noteID));
        // Looked at again for each member, since handling an earlier one may have changed the
        // stack or its windows.
        if (stack.peekedOutIDs.contains(noteID) || !window)
            continue;
        const Rect frame = peekFrames.value(noteID);
        // The rail's anchor is handed on while the member still counts as part of the pile.
        room.registry.stackActionRails().handOffActionRailAnchor(stack, noteID);
        stack.peekedOutIDs.append(noteID);
        stack.peekedOutFrames.insert(noteID, frame);
        // A peek that was dragged out before the sort is marked so again.
        if (draggedPeekIDs.contains(noteID))
            stack.dragPoppedIDs.insert(noteID);
        // The frame now lives in `peekedOutFrames`, so the layout must not keep a place for the
        // member as well.
        QHash<QUuid, Rect> layout = room.registry.layout();
        layout.remove(noteID);
        room.registry.setLayout(std::move(layout));
        room.windows.setForceTitleVisible(false, noteID);
        room.windows.applyWindowLevel(noteID);
        room.windows.bumpStackMembershipRevision(noteID);
        // Stays raised for the flight; customSortPeekDidLand lowers it.
        room.registry.memberChrome().setNoteChromeFlag(true, noteID);
        room.registry.frameFlights().animateWindowFrame(
            *window, customSortPeekSeconds,
            [self, target, window, noteID] { customSortPeekDidLand(self, target, window, noteID); },
            frame, 0);
    }
    // Done once after the loop, so the pile closes all its gaps in one movement.
    room.registry.pileLayout().relayoutPile(stack, std::nullopt, customSortPeekSeconds, 0);
}

void CustomSortSession::customSortPeekDidLand(const QPointer<CustomSortSession> &session,
                                              const QPointer<NoteStack> &stack,
                                              const QPointer<QWidget> &window, const QUuid &noteID)
{
    if (!session || !stack || !window)
        return;
    // During the flight the note may have changed stacks, got another window or gone back into the
    // pile. The landing then no longer applies and leaves its chrome and title alone.
    if (session->room.registry.stackHolding(noteID) != stack ||
        session->room.windows.noteWindowWidget(noteID) != window ||
        !stack->peekedOutIDs.contains(noteID))
        return;
    session->room.registry.memberChrome().setNoteChromeFlag(false, noteID);
    // Out of its pile, its title is no longer forced.
    session->room.windows.setForceTitleVisible(false, noteID);
}
