/*
 * Moves a pile back into order without choosing a new place for it. The tucked members' stored
 * frames, with the front window's frame beside them, go into the layout math; the resulting frames
 * go to the registry, and the windows that stand elsewhere are flown to them. Window order is
 * settled before the flight starts, and the chrome refresh gets the same duration as the flight. A
 * collapsed stack takes only the new layout and refreshes its covers and bubble, with no flight.
 */
#include "stacks/geometry/PileLayout.h"

#include "model/stacks/PileLayoutMath.h"
#include "model/stacks/StackMemberLists.h"
#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/ordering/StackZOrder.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/NoteWindowScreens.h"

#include <QtWidgets/QWidget>

PileLayout::PileLayout(const StackRoom &room) : room(room) {}

// The pile is laid out again where its lowest member stands and only windows that are not
// there already fly; the layout takes every frame in one assignment.
void PileLayout::relayoutPile(NoteStack &stack, const std::optional<QUuid> &focusNoteID,
                              double duration, double recoil)
{
    if (!room.registry.isLive(&stack))
        return;
    const QList<QUuid> tucked = uuidsRemovingMembers(stack.orderedNoteIDs, stack.peekedOutIDs);
    if (tucked.isEmpty())
        return;
    const QUuid &front = tucked.constFirst();
    const std::optional<Rect> frontFrame = room.windows.noteWindowFrame(front);
    if (!frontFrame)
        return;
    // A lift is cleared before the windows' frames are compared with their targets; a hovered
    // member of another stack is left alone.
    if (room.hover.hoveredMemberID && stack.orderedNoteIDs.contains(*room.hover.hoveredMemberID))
        room.registry.pileHover().clearMemberHoverLift(true, false, false);

    // A member without a stored frame leaves an empty entry, so that indexes here, in the anchor
    // and in the relaid frames stay those of the tucked list.
    QList<std::optional<Rect>> laidOut;
    for (const QUuid &noteID : tucked) {
        const auto frame = room.registry.layout().constFind(noteID);
        laidOut.append(frame == room.registry.layout().cend() ? std::nullopt
                                                              : std::optional(*frame));
    }
    const std::optional<qsizetype> anchor = PileLayoutMath::pileAnchorIndex(laidOut);
    // The anchor member's screen comes first, then the front's, then the main one; with none of
    // them there is no visible frame to lay out in.
    std::optional<ScreenInfo> screen =
        anchor ? room.windows.screens().noteWindowScreen(tucked.at(*anchor)) : std::nullopt;
    if (!screen)
        screen = room.windows.screens().noteWindowScreen(front);
    if (!screen)
        screen = room.windows.screens().mainScreen();
    if (!screen)
        return;
    const QList<Rect> frames = PileLayoutMath::relaidPile(
        laidOut, *frontFrame, screen->visibleFrame, room.windows.titleBandHeight(front));

    QHash<QUuid, Rect> layout = room.registry.layout();
    QList<std::pair<QWidget *, Rect>> moves;
    for (qsizetype i = 0; i < tucked.size(); ++i) {
        const QUuid &noteID = tucked.at(i);
        const Rect &target = frames.at(i);
        // Stored even for a member without a window, which is then skipped for the flight.
        layout.insert(noteID, target);
        QWidget *window = room.windows.noteWindowWidget(noteID);
        const std::optional<Rect> current = room.windows.noteWindowFrame(noteID);
        if (!window || !current)
            continue;
        // The focus still gets its flight so that its recoil shows.
        if (!PileLayoutMath::sameToHalfPoint(*current, target) ||
            (recoil > 0 && focusNoteID == noteID))
            moves.append({window, target});
    }
    room.registry.setLayout(std::move(layout));

    if (stack.isCollapsed) {
        room.registry.stackCollapsing().refreshBuriedContentCovers(stack);
        room.registry.stackCollapsing().configureStackBubbleView(stack);
        room.registry.scheduleStackPersistence();
        return;
    }
    // Nothing moves under the pointer when no window flies, so hover is not paused then.
    if (!moves.isEmpty())
        room.registry.pileHover().suppressMemberHover(stack, duration);
    room.registry.stackZOrder().applyStackZOrder(stack, false, false);
    room.registry.frameFlights().flyFrames(moves, duration, focusNoteID, {}, recoil);
    room.registry.stackChrome().refreshStackChrome(stack, duration, false);
}
