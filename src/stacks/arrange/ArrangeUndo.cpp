/*
 * Records the layout that an arranging command is about to change, so that it can be put back.
 * Stacks holding a touched note are copied first, then the frames and displays of the notes, and
 * the finished snapshot replaces the previous one whole before a new escape monitor is put up.
 * Frames come from the registry as it stands, so the capture has to run before the command moves
 * anything.
 */
#include "stacks/arrange/ArrangeUndo.h"

#include "model/values/ScreenLayout.h"
#include "platform/desktop/DisplayNumber.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/arrange/ArrangeEscapeMonitor.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

ArrangeUndo::ArrangeUndo(const StackRoom &room) : room(room) {}

void ArrangeUndo::captureArrangeSnapshot(const QSet<QUuid> &noteIDs, const ScreenInfo &screen)
{
    ArrangeLayoutSnapshot snapshot;
    QSet<QUuid> members;
    for (const NoteStack *stack : std::as_const(room.stacks)) {
        // One touched note pulls in its whole stack. With a stack of A, B and C and a command on A
        // alone, the group holds all three, and B and C get entries below as well.
        if (std::optional<ArrangeLayoutSnapshot::StackGroup> group =
                captureStackGroup(*stack, noteIDs)) {
            // The IDs are read here before the group is moved into the snapshot; after the move
            // its list can no longer be relied on.
            members.unite(
                QSet<QUuid>(group->orderedNoteIDs.cbegin(), group->orderedNoteIDs.cend()));
            snapshot.stackGroups.append(std::move(*group));
        }
    }
    const std::optional<quint32> commandScreen = DisplayNumber::forName(screen.name);
    // A set has no fixed order, so the entries follow none either; stacking order is kept only in
    // each group's list.
    for (const QUuid &noteID : noteIDs | members) {
        if (!room.windows.hasNoteWindow(noteID))
            continue;
        // A stack's members come back with it, also those it keeps hidden.
        if (!members.contains(noteID) && !room.windows.isNoteWindowShowing(noteID))
            continue;
        snapshot.entries.append(
            {noteID, *room.registry.restingFrame(noteID),
             room.windows.noteWindowDisplayNumber(noteID).or_else([&] { return commandScreen; })});
    }
    snapshot.timestamp = room.windows.scheduler().clock().now();
    snapshot.capturedAt = room.registry.mediaTime();
    // Read before the snapshot is moved from on the next line.
    snapshot.wasStacked = !snapshot.stackGroups.isEmpty();
    lastSnapshot = std::move(snapshot);

    // The earlier monitor goes first, so that a second arrangement does not leave two listening.
    removeEscapeMonitor();
    const QPointer<ArrangeUndo> undo(this);
    escapeMonitor = new ArrangeEscapeMonitor(
        [undo](const QEvent &event) { return undo && undo->handleEscapeMonitorEvent(event); },
        this);
}

std::optional<ArrangeLayoutSnapshot::StackGroup>
ArrangeUndo::captureStackGroup(const NoteStack &stack, const QSet<QUuid> &noteIDs) const
{
    const bool holdsOne = std::any_of(stack.orderedNoteIDs.cbegin(), stack.orderedNoteIDs.cend(),
                                      [&noteIDs](const QUuid &id) { return noteIDs.contains(id); });
    if (!holdsOne)
        return std::nullopt;
    ArrangeLayoutSnapshot::StackGroup group;
    // A member without a resting frame is missing from restingFrames but stays in orderedNoteIDs,
    // so the two can differ in size.
    for (const QUuid &noteID : stack.orderedNoteIDs) {
        if (const std::optional<Rect> frame = room.registry.restingFrame(noteID))
            group.restingFrames.insert(noteID, *frame);
    }
    group.stackID = stack.id;
    group.orderedNoteIDs = stack.orderedNoteIDs;
    group.preStackFrames = stack.preStackFrames;
    group.name = stack.name;
    group.ordinal = stack.ordinal;
    group.folderID = stack.folderID;
    group.isCollapsed = stack.isCollapsed;
    group.isCompressed = stack.isCompressed;
    group.compressedRestore = stack.compress.compressedRestore;
    group.compressedFrames = stack.compress.compressedFrames;
    group.peekSizes = stack.peekSizes;
    group.bubbleOrigin = stack.bubbleOrigin;
    group.membersFloatOnTop = stack.membersFloatOnTop;
    group.membersGluedToDesktop = stack.membersGluedToDesktop;
    group.membersShowOnAllSpaces = stack.membersShowOnAllSpaces;
    group.bubbleFloatsOnTop = stack.bubbleFloatsOnTop;
    group.bubbleShowsOnAllSpaces = stack.bubbleShowsOnAllSpaces;
    return group;
}
