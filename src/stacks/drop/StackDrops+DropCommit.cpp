/*
 * Carries out the release of a dragged note over another note. Once canCommitDrop agrees,
 * commitNoteDrop sends a note that already has a stack back to its own pile or nowhere, joins a
 * loose one to the target's stack through addDroppedNote, or registers a new stack of two.
 * Membership changes come before the relayout, which arranges the new member set, and the confirm
 * bridge comes last. The capacity helpers count saved and open members together.
 */
#include "stacks/drop/StackDrops.h"

#include "model/stacks/StackLimits.h"
#include "model/stacks/StackMemberLists.h"
#include "model/stacks/saved/SavedStackLibrary.h"
#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/arrange/ArrangeCommands.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackGlowPanel.h"
#include "stacks/chrome/StackGlowPlacement.h"
#include "stacks/drop/StackDropsPeers.h"
#include "stacks/geometry/GeometryGuard.h"
#include "stacks/geometry/PileLayout.h"
#include "stacks/hover/PileHover.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "stacks/ordering/StackWindowOrderingRuntime.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/peek/MemberPeeks.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>
#include <algorithm>

namespace {

const QString dropTargetEvent = QStringLiteral("drop-target");
const QString dropSourceEvent = QStringLiteral("drop-source");

} // namespace

// Each way out passes the glow on: a refusal takes it down, a commit hands it to the confirm
// bridge or to addDroppedNote.
void StackDrops::commitNoteDrop(const QUuid &draggedID, const QUuid &targetID, StackGlowPanel *glow,
                                const Rect &startFrame)
{
    // The window checks stand first because canCommitDrop can run geometry transitions, which
    // would be pointless for a missing window.
    if (!room.windows.hasNoteWindow(draggedID) || !room.windows.hasNoteWindow(targetID) ||
        !canCommitDrop(draggedID, targetID)) {
        StackGlowPlacement::takeDown(glow);
        return;
    }
    // Both outcomes return here, so a note that already has a stack never reaches the code below
    // that would enter it in a second one.
    if (NoteStack *source = room.registry.stackHolding(draggedID)) {
        // A peeked-out member can only go back to its own pile; a tucked one goes nowhere.
        if (source->peekedOutIDs.contains(draggedID) && source->orderedNoteIDs.contains(targetID))
            room.registry.memberPeeks().returnPeekedNoteIfOut(draggedID);
        StackGlowPlacement::takeDown(glow);
        return;
    }
    if (!room.windows.store().noteExists(draggedID)) {
        StackGlowPlacement::takeDown(glow);
        return;
    }
    if (NoteStack *target = room.registry.stackHolding(targetID)) {
        addDroppedNote(draggedID, *target, glow, startFrame);
        return;
    }
    // The target's frame is read before the stack is registered: it becomes the note's pre-stack
    // frame, and the fallback anchor should its window report none afterwards.
    const std::optional<ScreenInfo> screen = peers.screenOfNotes({targetID, draggedID});
    const std::optional<Rect> targetFrame = room.windows.noteWindowFrame(targetID);
    if (!isEligibleDropTargetWindow(targetID, false) || !screen || !targetFrame) {
        StackGlowPlacement::takeDown(glow);
        return;
    }
    // Popovers close only once the checks are behind us, so a refused drop leaves them open.
    room.windows.closeNoteContextPopover(draggedID);
    room.windows.closeNoteContextPopover(targetID);

    // The dragged note goes back to where its drag began when it leaves the stack again.
    NoteStack *stack = room.registry.arrangeCommands().registerNewStack(
        {draggedID, targetID}, {{draggedID, startFrame}, {targetID, *targetFrame}}, std::nullopt,
        {});
    stack->chrome.barRevealHeldForGlow = true;
    restoreDraggedWindowAlpha(draggedID);
    // Registering may have taken the target out of a bubble: the pile anchors where it is now.
    room.registry.pileLayout().relayoutAfterMembershipChange(
        *stack, *screen, {draggedID}, true, Size(),
        room.windows.noteWindowFrame(targetID).value_or(*targetFrame), true);
    showDropConfirmBridge(glow, *stack);
    endDropConfirmBridge(*stack);
}

void StackDrops::addDroppedNote(const QUuid &noteID, NoteStack &target, StackGlowPanel *glow,
                                const Rect &preStackFrame)
{
    // Filling the stack exactly to stackMemberLimit is allowed; only passing it refuses the drop.
    if (joinedCapacityCount(target, {noteID}) > stackMemberLimit) {
        StackGlowPlacement::takeDown(glow);
        showStackCapacityNotice(target, 1);
        return;
    }
    if (target.isCompressed) {
        addNoteToCompressedStack(noteID, target, glow, preStackFrame);
        return;
    }
    const QUuid first = target.orderedNoteIDs.value(0);
    const std::optional<ScreenInfo> screen =
        target.orderedNoteIDs.isEmpty() || !room.windows.hasNoteWindow(first)
            ? std::nullopt
            : peers.screenOfNotes({first, noteID});
    if (!screen) {
        StackGlowPlacement::takeDown(glow);
        return;
    }
    room.windows.closeNoteContextPopover(noteID);

    // The pile stays where its tucked members lie: at the back-most one's place, flush with
    // the leftmost of them.
    const QList<QUuid> tucked = uuidsRemovingMembers(target.orderedNoteIDs, target.peekedOutIDs);
    // Worked out before the note is admitted, while the list holds only the old members. With
    // tucked members resting at x 120, 100 and 140, front to back, the placement takes x 100 from
    // the second and y, width and height from the last.
    std::optional<Rect> anchor =
        tucked.isEmpty() ? std::nullopt : room.registry.restingFrame(tucked.last());
    // The front member stands in when every member is peeked out or the back-most has no resting
    // frame.
    if (!anchor)
        anchor = room.registry.restingFrame(first);
    std::optional<double> left;
    for (const QUuid &member : tucked) {
        if (const std::optional<Rect> frame = room.registry.restingFrame(member))
            left = std::min(left.value_or(frame->minX()), frame->minX());
    }
    const Rect placement(left.value_or(anchor->minX()), anchor->y(), anchor->width(),
                         anchor->height());

    admitDroppedNote(noteID, target, preStackFrame);
    room.registry.pileLayout().relayoutAfterMembershipChange(target, *screen, {noteID}, true,
                                                             Size(), placement, true);
    showDropConfirmBridge(glow, target);
    endDropConfirmBridge(target);
}

// Makes the note a member without checking capacity, screen or desktop and without laying out the
// pile, so callers do the first beforehand and the second afterwards. Index 0 is the front:
// prepending puts the note on top, appending puts it underneath.
void StackDrops::admitDroppedNote(const QUuid &noteID, NoteStack &stack, const Rect &preStackFrame,
                                  bool atBack)
{
    stack.preStackFrames.insert(noteID, preStackFrame);
    if (atBack)
        stack.orderedNoteIDs.append(noteID);
    else
        stack.orderedNoteIDs.prepend(noteID);
    room.registry.stackBubbles().absorbBubbledNoteIntoStack(noteID, stack);
    // A member shows at its own alpha, not at the drag's.
    restoreDraggedWindowAlpha(noteID);
    // A note belongs to one stack at a time, and its title chrome now draws as a member's.
    room.savedStacks.removeNotesFromOtherEntries({noteID}, stack.id);
    room.windows.bumpStackMembershipRevision(noteID);
    // Laid out again for the new member set.
    room.registry.pileHover().removeAllHoverTrackers(stack);
    room.registry.stackMonitoring().installMouseDownMonitor();
    room.registry.stackMonitoring().observeMemberWindows(stack);
}

// Not a plain query: it can run geometry transitions on both stacks and ask for a reordering, so
// it belongs at the moment of release, not in a hover check.
bool StackDrops::canCommitDrop(const QUuid &draggedID, const QUuid &targetID)
{
    NoteStack *source = room.registry.stackHolding(draggedID);
    NoteStack *target = room.registry.stackHolding(targetID);
    if (!room.windows.isNoteWindowOnActiveDesktop(draggedID) ||
        !room.windows.isNoteWindowOnActiveDesktop(targetID))
        return false;
    // Nothing is put off: a refused drop is not retried, the user drags again.
    if (target &&
        !room.registry.geometryGuard().runGeometryTransition(*target, dropTargetEvent, {}))
        return false;
    // Source and target are the same stack when a member is dropped on its own pile; the
    // comparison keeps the transition from running twice.
    if (source && source != target &&
        !room.registry.geometryGuard().runGeometryTransition(*source, dropSourceEvent, {}))
        return false;

    QWidget *dragged = room.windows.noteWindowWidget(draggedID);
    QWidget *anchor = room.windows.noteWindowWidget(targetID);
    if (!dragged || !anchor)
        return false;
    // Both windows are listed by hand because a loose note has no stack to bring its window in.
    QList<QWidget *> involved{dragged, anchor};
    if (source)
        involved.append(room.registry.stackZOrder().memberWindows(*source));
    if (target)
        involved.append(room.registry.stackZOrder().memberWindows(*target));
    const StackWindowOrderingRuntime::Verdict verdict =
        StackWindowOrderingRuntime::validateRelativeOrder(room.windows.windowStacking(), *dragged,
                                                          *anchor, involved);
    // A deferred verdict asks for a fresh ordering of the stacks concerned, once if they are the
    // same. The answer still comes from isAllowed, and no drop is queued.
    if (verdict.kind == StackWindowOrderingRuntime::Verdict::Kind::deferred) {
        if (source)
            room.registry.stackZOrder().requestStackOrderingRefresh(*source,
                                                                    stackOrderingRetryDelay);
        if (target && target != source)
            room.registry.stackZOrder().requestStackOrderingRefresh(*target,
                                                                    stackOrderingRetryDelay);
    }
    return verdict.isAllowed();
}

// Closed members the saved entry still lists count as much as the open ones.
QList<QUuid> StackDrops::stackCapacityMembers(const NoteStack &stack) const
{
    QList<QUuid> ids;
    // A stack with no saved entry counts by its open members alone. With A, B, C saved and C, A
    // open, the result is A, B, C.
    if (const std::optional<StackPersistenceFile::Entry> entry =
            room.savedStacks.entryWithID(stack.id))
        ids = entry->orderedNoteIDs;
    ids.append(stack.orderedNoteIDs);
    return uuidsUniquedPreservingOrder(ids);
}

int StackDrops::stackCapacityCount(const NoteStack &stack) const
{
    return int(stackCapacityMembers(stack).size());
}

// An incoming note that the saved entry already lists takes no new place: with A, B, C saved and
// A, B open, bringing C back gives 3, not 4.
int StackDrops::joinedCapacityCount(const NoteStack &stack, const QList<QUuid> &incoming) const
{
    return int(uuidsUniquedPreservingOrder(stackCapacityMembers(stack) + incoming).size());
}

void StackDrops::showStackCapacityNotice(NoteStack &stack, int incoming)
{
    room.registry.arrangeCommands().showStackCapacityNotice(stackCapacityCount(stack) + incoming,
                                                            stack.frontMemberID(), stack.id);
}
