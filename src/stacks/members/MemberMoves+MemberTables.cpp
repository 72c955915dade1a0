/*
 * Clears what a stack and the registry keep about one member, for the code that takes members out.
 * Placement, peek state, decorations, saved entry and compressed state each have their own helper,
 * so a caller picks those that apply. None of them takes the note out of orderedNoteIDs; that is
 * left to the caller, and recordDepartureInSavedStacks has to run before it.
 */
#include "stacks/members/MemberMoves.h"

#include "model/stacks/saved/SavedStackLibrary.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackLifecycle.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/StackHoverTracker.h"
#include "stacks/peek/NoteStackPeekState.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QObject>
#include <QtWidgets/QWidget>

void MemberMoves::forgetPeekedOutMember(NoteStack &stack, const QUuid &noteID)
{
    stack.peekedOutIDs.removeAll(noteID);
    stack.peekedOutFrames.remove(noteID);
    stack.dragPoppedIDs.remove(noteID);
}

void MemberMoves::removeMemberDecorations(NoteStack &stack, const QUuid &noteID)
{
    for (QHash<QUuid, QMetaObject::Connection> *observers :
         {&stack.ordering.moveObservers, &stack.ordering.occlusionObservers,
          &stack.ordering.keyObservers})
        QObject::disconnect(observers->take(noteID));
    // The tracker pops a cursor it pushed as it goes.
    delete stack.hover.hoverTrackers.take(noteID).data();
    // take() drops the table entry and hands over the pointer in one step. Deleting null does
    // nothing, so a member without a badge needs no test.
    delete stack.peek.peekBadgeOverlays.take(noteID).data();
}

void MemberMoves::forgetMemberPlacement(NoteStack &stack, const QUuid &noteID)
{
    // The layout is copied, changed and set back as a whole. The test avoids setting an unchanged
    // layout when the note has no frame in it.
    if (room.registry.layout().contains(noteID)) {
        QHash<QUuid, Rect> layout = room.registry.layout();
        layout.remove(noteID);
        room.registry.setLayout(std::move(layout));
    }
    stack.preStackFrames.remove(noteID);
    stack.peekSizes.remove(noteID);
    room.registry.memberChrome().setNoteChromeFlag(false, noteID);
    room.registry.stackLifecycle().clearForcedTitleVisibility({noteID});
}

void MemberMoves::recordDepartureInSavedStacks(const QUuid &noteID, bool asClosedMember)
{
    // Written while the stack still lists the note, so the file knows where it came from.
    room.registry.persistStacksNow();
    // A closed member is marked as such, while one that has left is removed from the entries. The
    // fresh UUID passed there names no existing entry.
    if (asClosedMember)
        room.savedStacks.markMemberClosed(noteID);
    else
        room.savedStacks.removeNotesFromOtherEntries({noteID}, QUuid::createUuid());
}

void MemberMoves::dropCompressedState(NoteStack &stack, const QList<QUuid> &remaining)
{
    if (!stack.isCompressed)
        return;
    // The flag and both stored sets of frames are cleared together, so no old compressed frames
    // can be picked up later by a stack that is no longer compressed.
    stack.isCompressed = false;
    stack.compress.compressedRestore.reset();
    stack.compress.compressedFrames.reset();
    room.windows.bumpStateRevision(remaining);
}
