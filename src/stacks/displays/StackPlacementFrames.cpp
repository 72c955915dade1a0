/*
 * Sorts a stack's members into the pile that moves as one and the peeked-out members dragged
 * elsewhere, then lists the pile's frames and shifts them together. The constructor copies the
 * peek frames and the member order, so a move changes only these copies and not the stack. The
 * anchor keeps the value read at construction, whatever movePile does later.
 */
#include "stacks/displays/StackPlacementFrames.h"

#include "stacks/NoteStack.h"

#include <algorithm>

StackPlacementFrames::StackPlacementFrames(const NoteStack &stack, QHash<QUuid, Rect> columnFrames)
    : columns(std::move(columnFrames)), peeks(stack.peekedOutFrames),
      m_memberOrder(stack.orderedNoteIDs)
{
    for (const QUuid &noteID : stack.peekedOutIDs) {
        // A travelling member is listed even when it has no peek frame, so pileGroup and movePile
        // look each one up before using it.
        if (!stack.dragPoppedIDs.contains(noteID))
            travellingPeekIDs.append(noteID);
        else if (peeks.contains(noteID))
            draggedAwayPeekIDs.append(noteID);
    }
    QList<QUuid> unlisted;
    for (const QUuid &noteID : stack.dragPoppedIDs) {
        if (peeks.contains(noteID) && !draggedAwayPeekIDs.contains(noteID))
            unlisted.append(noteID);
    }
    // Sorting makes the result independent of the order in which the ids were met.
    std::sort(unlisted.begin(), unlisted.end());
    draggedAwayPeekIDs += unlisted;
    for (const QUuid &noteID : std::as_const(m_memberOrder)) {
        if (const auto frame = columns.constFind(noteID); frame != columns.cend()) {
            anchor = *frame;
            break;
        }
    }
}

QList<Rect> StackPlacementFrames::pileGroup() const
{
    QList<Rect> group;
    for (const QUuid &noteID : m_memberOrder) {
        if (const auto frame = columns.constFind(noteID); frame != columns.cend())
            group.append(*frame);
    }
    for (const QUuid &noteID : travellingPeekIDs) {
        if (const auto frame = peeks.constFind(noteID); frame != peeks.cend())
            group.append(*frame);
    }
    return group;
}

void StackPlacementFrames::movePile(Point offset)
{
    for (Rect &frame : columns)
        frame = frame.offsetBy(offset.x, offset.y);
    for (const QUuid &noteID : std::as_const(travellingPeekIDs)) {
        if (const auto frame = peeks.find(noteID); frame != peeks.end())
            *frame = frame->offsetBy(offset.x, offset.y);
    }
}
