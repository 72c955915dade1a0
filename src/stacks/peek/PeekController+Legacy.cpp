/*
 * Records a stack as a ClosedStackSnapshot and raises a live stack's windows in order. Both read
 * the stack's member order and its peeked-out members, and neither changes those lists here.
 */
#include "stacks/peek/PeekController.h"

#include "model/stacks/StackMemberLists.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "windows/services/StackWindowServices.h"


ClosedStackSnapshot PeekController::snapshotOf(const NoteStack &stack) const
{
    ClosedStackSnapshot snapshot;
    snapshot.stackID = stack.id;
    snapshot.memberIDs = stack.orderedNoteIDs;
    snapshot.name = stack.name;
    snapshot.ordinal = stack.ordinal;
    snapshot.folderID = stack.folderID;
    snapshot.membersFloatOnTop = stack.membersFloatOnTop;
    snapshot.membersGluedToDesktop = stack.membersGluedToDesktop;
    snapshot.membersShowOnAllSpaces = stack.membersShowOnAllSpaces;
    // Where each member rests, not where a flight has it now.
    for (const QUuid &member : stack.orderedNoteIDs) {
        // A peeked-out member's saved frame comes before its resting frame. A member with neither
        // gets no entry, so readers of frames can't expect one for every id in memberIDs.
        if (const auto peeked = stack.peekedOutFrames.constFind(member);
            peeked != stack.peekedOutFrames.cend())
            snapshot.frames.insert(member, *peeked);
        else if (const std::optional<Rect> frame = m_stacks.restingFrame(member))
            snapshot.frames.insert(member, *frame);
    }
    snapshot.preStackFrames = stack.preStackFrames;
    snapshot.peekedOutIDs = stack.peekedOutIDs;
    snapshot.peekedOutSide = stack.peek.peekedOutSide;
    snapshot.peekSizes = stack.peekSizes;
    snapshot.dragPoppedIDs = stack.dragPoppedIDs;
    snapshot.isCompressed = stack.isCompressed;
    snapshot.compressedRestore = stack.compress.compressedRestore;
    snapshot.compressedFrames = stack.compress.compressedFrames;
    return snapshot;
}

void PeekController::showLiveStack(NoteStack &stack, bool quiet)
{
    // The live check comes first, so isCollapsed is read only from a stack that is still held.
    if (!m_stacks.isLive(&stack) || stack.isCollapsed)
        return;
    StackWindowServices &windows = m_stacks.windows;
    const std::optional<QUuid> front = stack.frontMemberID();
    // Peeked-out members are left out of the pile. With A, B and C in order and B peeked out, C is
    // opened first and A last, which puts A on top.
    const QList<QUuid> pile = uuidsRemovingMembers(stack.orderedNoteIDs, stack.peekedOutIDs);
    // Back to front, each shown and raised; the front member takes the keyboard unless quiet.
    for (auto member = pile.crbegin(); member != pile.crend(); ++member) {
        if (windows.hasNoteWindow(*member))
            windows.openNoteWindowActivating(*member, !quiet && *member == front);
    }
    m_stacks.applyStackZOrder(stack, false, false);
}

