/*
 * Lays a screen's notes out apart, falling back to one stack when no layout fits.
 * arrangeVisibleNotes takes the visible notes and captures an undo snapshot; arrangeOpenedNotes
 * takes a given list and captures none. Both end in arrangeOnScreen, which reads the notes' own
 * sizes while their stacks exist, computes the frames, and only then releases the stacks and flies
 * the windows.
 */
#include "stacks/arrange/ArrangeCommands.h"

#include "model/arrange/ArrangeShelfGrid.h"
#include "model/values/ScreenLayout.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/arrange/ArrangeCommandsPeers.h"
#include "stacks/arrange/ArrangeUndo.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/peek/PeekController.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/ScreenStackingWindows.h"

// Both arguments are kept as references, so they must outlive this object.
ArrangeCommands::ArrangeCommands(const StackRoom &room, ArrangeCommandsPeers &peers)
    : room(room), m_peers(peers)
{}

void ArrangeCommands::arrangeVisibleNotes()
{
    const std::optional<ScreenInfo> screen = room.windows.arrangeTargetScreen();
    if (!screen)
        return;
    const QList<QUuid> members = room.windows.screenStacking().visibleNoteIDsOnScreen(*screen);
    if (members.isEmpty())
        return;
    const QSet<QUuid> memberSet(members.begin(), members.end());
    // Taken before anything moves, and kept even when nothing below can.
    room.registry.arrangeUndo().captureArrangeSnapshot(memberSet, *screen);
    arrangeOnScreen(members, *screen);
}

void ArrangeCommands::arrangeOpenedNotes(const QList<QUuid> &noteIDs, const ScreenInfo &screen)
{
    QList<QUuid> members;
    for (const QUuid &id : noteIDs) {
        // A repeated id would take up a second place in the layout, since frames are matched to
        // members by index.
        if (room.windows.noteWindowWidget(id) && !members.contains(id))
            members.append(id);
    }
    if (!members.isEmpty())
        arrangeOnScreen(members, screen);
}

void ArrangeCommands::arrangeOnScreen(const QList<QUuid> &members, const ScreenInfo &screen)
{
    const QSet<QUuid> memberSet(members.begin(), members.end());
    // A stacked note is laid out with its own size, not the one it has in the pile.
    const QHash<QUuid, Size> editSizes = room.registry.memberMoves().memberRememberedSizes(members);
    QList<Size> sizes;
    sizes.reserve(members.size());
    for (const QUuid &id : members) {
        const auto edit = editSizes.constFind(id);
        // A note with neither a remembered size nor a window frame still adds a default size, so
        // sizes and members stay in step index by index.
        sizes.append(edit != editSizes.cend()
                         ? *edit
                         : room.windows.noteWindowFrame(id).value_or(Rect()).size);
    }

    // Computed before any release: without frames the old stacks are still intact, and stay so if
    // canStackNotes refuses too.
    if (const std::optional<QList<Rect>> frames =
            ArrangeShelfGrid::arrangedFrames(sizes, screen.visibleFrame)) {
        releaseNotesFromStacks(memberSet);
        QList<std::pair<QUuid, Rect>> targets;
        // The peek brings these notes back as a group while they stay where they were put.
        QHash<QUuid, Rect> placed;
        for (qsizetype i = 0; i < members.size(); ++i) {
            targets.append({members[i], frames->at(i)});
            placed.insert(members[i], frames->at(i));
        }
        flyArrangedWindows(targets);
        // Replaces any earlier group whole, once the old stacks are gone and the windows are on
        // their way.
        room.registry.peek().arrangedPeekGroup = placed;
        return;
    }
    // Too many for the smallest grid cells: one stack, or the notice that they do not fit.
    if (canStackNotes(members))
        stackNotes(members, screen, std::nullopt, false, std::nullopt, editSizes);
}

void ArrangeCommands::flyArrangedWindows(const QList<std::pair<QUuid, Rect>> &targets)
{
    QList<QUuid> moved;
    for (const auto &[id, frame] : targets) {
        if (QWidget *window = room.windows.noteWindowWidget(id)) {
            room.registry.frameFlights().animateWindowFrame(*window, std::nullopt, {}, frame, 0);
            moved.append(id);
        }
    }
    room.windows.activateApplication();
    // Raised after the application is activated, in list order, and only those that had a window
    // to move.
    for (const QUuid &id : std::as_const(moved))
        room.windows.orderNoteWindowFront(id);
}
