/*
 * Copies a live stack's membership, settings, peek state and compression state into one value,
 * changing neither the stack nor the registry. Frames are looked up member by member, because the
 * place where a frame is remembered depends on whether the member is peeked out.
 */
#include "stacks/peek/ClosedStackSnapshotOfStack.h"

#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/peek/NoteStackPeekState.h"
#include "windows/services/StackWindowServices.h"

namespace {

std::optional<Rect> closedStackMemberFrame(const QUuid &noteID, const NoteStack &stack,
                                           const StackRegistry &stacks)
{
    const bool peekedOut = stack.peekedOutIDs.contains(noteID);
    if (peekedOut) {
        if (const auto frame = stack.peekedOutFrames.constFind(noteID);
            frame != stack.peekedOutFrames.cend())
            return *frame;
    } else if (const auto frame = stacks.layout().constFind(noteID);
               frame != stacks.layout().cend()) {
        // The layout frame comes before the window's own, which can differ from it while the
        // window is still flying to its place.
        return *frame;
    }
    // A peeked-out member without a remembered frame sits where its window is, not in the pile.
    return stacks.stackWindows().noteWindowFrame(noteID);
}

} // namespace

ClosedStackSnapshot closedStackSnapshot(const NoteStack &stack, const StackRegistry &stacks)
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
    for (const QUuid &member : stack.orderedNoteIDs) {
        if (const std::optional<Rect> frame = closedStackMemberFrame(member, stack, stacks))
            snapshot.frames.insert(member, *frame);
    }
    snapshot.preStackFrames = stack.preStackFrames;
    snapshot.peekedOutIDs = stack.peekedOutIDs;
    snapshot.peekedOutSide = stack.peek.peekedOutSide;
    snapshot.peekSizes = stack.peekSizes;
    snapshot.dragPoppedIDs = stack.dragPoppedIDs;
    snapshot.isCompressed = stack.isCompressed;
    // The restore data and the compressed frames go along with the flag that gives them meaning.
    // They are copied as they stand, so either may be unset.
    snapshot.compressedRestore = stack.compress.compressedRestore;
    snapshot.compressedFrames = stack.compress.compressedFrames;
    return snapshot;
}
