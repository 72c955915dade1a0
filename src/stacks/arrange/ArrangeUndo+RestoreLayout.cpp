/*
 * Puts notes and stacks back as the last snapshot recorded them. restorePreviousLayout uses the
 * snapshot up, dissolves the stacks in the way, works out frames for windows still shown, rebuilds
 * the recorded stacks, moves the windows and then finishes each stack. rebuildStackFromGroup
 * creates and registers a stack without moving windows. finishRebuiltStack must follow it, since
 * it reads the layout the rebuild wrote before it sets titles, levels, badges and order.
 */
#include "stacks/arrange/ArrangeUndo.h"

#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackLifecycle.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/hover/PileHover.h"
#include "stacks/ordering/StackZOrder.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

void ArrangeUndo::restorePreviousLayout()
{
    if (!lastSnapshot)
        return;
    // Taken out and cleared in one step, so a second call returns at the top and a snapshot is
    // restored at most once.
    const ArrangeLayoutSnapshot snapshot = *std::exchange(lastSnapshot, std::nullopt);

    const QSet<QUuid> captured = snapshot.allNoteIDs();
    QList<NoteStack *> inTheWay;
    // Gathered first because dissolving may change room.stacks during the loop. A single captured
    // member puts a stack in the way, even if its other notes were never in the snapshot.
    for (NoteStack *stack : std::as_const(room.stacks)) {
        if (std::any_of(stack->orderedNoteIDs.cbegin(), stack->orderedNoteIDs.cend(),
                        [&captured](const QUuid &id) { return captured.contains(id); }))
            inTheWay.append(stack);
    }
    for (NoteStack *stack : std::as_const(inTheWay))
        room.registry.stackLifecycle().dissolveStack(stack, false, false, false);

    // Only shown windows go back; a note closed since is not reopened. The frames pass the
    // window's own rules first.
    const QList<quint32> connected = room.windows.displayFramesByNumber().keys();
    QList<std::pair<QUuid, Rect>> moves;
    QHash<QUuid, Rect> restoredFrames;
    // The entries are asked for by the displays connected now, so a display unplugged since the
    // capture is not among them.
    for (const ArrangeLayoutSnapshot::Entry &entry :
         snapshot.entriesOnScreens(QSet<quint32>(connected.cbegin(), connected.cend()))) {
        if (!room.windows.isNoteWindowVisible(entry.noteID))
            continue;
        const std::optional<Rect> frame =
            room.windows.sanitizedNoteWindowFrame(entry.noteID, entry.frame);
        if (!frame)
            continue;
        // The list keeps the order for the moves, and the hash answers lookups by id when the
        // stacks are rebuilt.
        moves.append({entry.noteID, *frame});
        restoredFrames.insert(entry.noteID, *frame);
    }
    // Runs even when no window can go back, as the snapshot is used up. When the monitor's own
    // handler led here, retire only marks it, and it leaves after the handler has returned.
    removeEscapeMonitor();

    const QList<QUuid> restoredIDs = restoredFrames.keys();
    QList<std::pair<NoteStack *, bool>> rebuilt;
    QSet<QUuid> collapsedNotes;
    for (const ArrangeLayoutSnapshot::StackGroup &group :
         snapshot.liveStackGroups(QSet<QUuid>(restoredIDs.cbegin(), restoredIDs.cend()))) {
        QHash<QUuid, Rect> frames = group.restingFrames;
        for (const QUuid &noteID : group.orderedNoteIDs) {
            // A recorded resting frame wins, and the restored window frame only fills a gap. If A
            // has a resting frame and B has none, B takes its restored frame. If B has neither,
            // the group is skipped and its notes stay loose.
            if (!frames.contains(noteID) && restoredFrames.contains(noteID))
                frames.insert(noteID, restoredFrames.value(noteID));
        }
        if (!std::all_of(group.orderedNoteIDs.cbegin(), group.orderedNoteIDs.cend(),
                         [&frames](const QUuid &id) { return frames.contains(id); }))
            continue;
        rebuilt.append({rebuildStackFromGroup(group, frames), group.isCollapsed});
        if (group.isCollapsed)
            collapsedNotes.unite(
                QSet<QUuid>(group.orderedNoteIDs.cbegin(), group.orderedNoteIDs.cend()));
    }

    // Members of a collapsed stack are hidden again at once: they must not fly first.
    for (const auto &[noteID, frame] : std::as_const(moves)) {
        if (collapsedNotes.contains(noteID)) {
            room.windows.placeNoteWindow(noteID, frame);
        } else if (QWidget *window = room.windows.noteWindowWidget(noteID)) {
            room.registry.frameFlights().animateWindowFrame(*window, std::nullopt, {}, frame, 0);
        }
    }
    for (const auto &[stack, collapsed] : std::as_const(rebuilt)) {
        // Finishing or collapsing one stack may end another, so each pointer is checked before it
        // is used.
        if (!room.registry.isLive(stack))
            continue;
        finishRebuiltStack(*stack);
        // Collapsed only after finishRebuiltStack, so the stack is complete when its windows are
        // hidden.
        if (collapsed)
            room.registry.stackCollapsing().collapseStack(*stack, false);
    }
}

NoteStack *ArrangeUndo::rebuildStackFromGroup(const ArrangeLayoutSnapshot::StackGroup &group,
                                              const QHash<QUuid, Rect> &frames)
{
    // The old id keeps the stack's saved-stack links.
    auto *stack = new NoteStack(group.stackID, room.windows, this);
    stack->orderedNoteIDs = group.orderedNoteIDs;
    stack->name = group.name;
    stack->folderID = group.folderID;
    stack->preStackFrames = group.preStackFrames;
    stack->peekSizes = group.peekSizes;
    stack->bubbleOrigin = group.bubbleOrigin;
    stack->membersFloatOnTop = group.membersFloatOnTop;
    stack->membersGluedToDesktop = group.membersGluedToDesktop;
    stack->membersShowOnAllSpaces = group.membersShowOnAllSpaces;
    stack->bubbleFloatsOnTop = group.bubbleFloatsOnTop;
    stack->bubbleShowsOnAllSpaces = group.bubbleShowsOnAllSpaces;
    stack->isCompressed = group.isCompressed;
    stack->compress.compressedRestore = group.compressedRestore;
    stack->compress.compressedFrames = group.compressedFrames;
    // A number another stack took meanwhile is not shared: registering gives the next free one.
    const bool ordinalTaken =
        std::any_of(room.stacks.cbegin(), room.stacks.cend(),
                    [&group](const NoteStack *other) { return other->ordinal == group.ordinal; });
    stack->ordinal = group.ordinal >= 1 && !ordinalTaken ? group.ordinal : 0;

    QHash<QUuid, Rect> layout = room.registry.layout();
    for (const QUuid &noteID : std::as_const(stack->orderedNoteIDs)) {
        const auto frame = frames.constFind(noteID);
        if (frame == frames.cend())
            continue;
        // A member recorded without a frame to return to gets its window's current one.
        // restorePreviousLayout calls this before it moves the windows, so that is the place from
        // before the flight.
        if (!stack->preStackFrames.contains(noteID)) {
            if (const std::optional<Rect> current = room.windows.noteWindowFrame(noteID))
                stack->preStackFrames.insert(noteID, *current);
        }
        layout.insert(noteID, *frame);
    }
    // The copy keeps the frames of other stacks' notes. It is set before registerStack, so the
    // resting frames are in place once the stack is live.
    room.registry.setLayout(std::move(layout));
    room.registry.registerStack(stack);
    return stack;
}

void ArrangeUndo::finishRebuiltStack(NoteStack &stack, bool keepKey)
{
    for (const QUuid &noteID : std::as_const(stack.orderedNoteIDs)) {
        // Only a member with a resting frame in the layout gets its title forced, which is why the
        // rebuild has to come first.
        if (room.registry.layout().contains(noteID))
            room.windows.setForceTitleVisible(true, noteID);
    }
    for (const QUuid &noteID : std::as_const(stack.orderedNoteIDs)) {
        if (QWidget *window = room.windows.noteWindowWidget(noteID)) {
            room.windows.applyWindowLevel(noteID);
            room.registry.pileHover().updatePeekBadgeOverlay(noteID, *window, stack);
        }
    }
    room.registry.pileHover().installHoverTrackers(stack);
    room.registry.stackChrome().refreshStackChrome(stack, 0, false);
    // Applied last because changing a window's level above can also change its place among the
    // others. keepKey is handed on unchanged.
    room.registry.stackZOrder().applyStackZOrder(stack, false, keepKey);
}
