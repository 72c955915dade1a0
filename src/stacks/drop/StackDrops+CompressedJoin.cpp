/*
 * Joins a dropped note to a compressed pile and closes the cascade up around it. The frames are
 * worked out in one pass over the tucked members and go to three places: the registry's layout,
 * the stack's compressedFrames and the list of flights. The layout is stored first, then levels
 * and window order are applied, and only then do the windows fly. The last two calls hand the glow
 * panel to the confirmation, which waits for the flight to end.
 */
#include "stacks/drop/StackDrops.h"

#include "model/stacks/PileLayoutMath.h"
#include "model/stacks/StackMemberLists.h"
#include "platform/time/Scheduler.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/drop/StackDropsPeers.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/geometry/PileLayout.h"
#include "stacks/hover/PileHover.h"
#include "stacks/ordering/StackZOrder.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

namespace {

constexpr double joinFlightSeconds = 0.45;
// The joined note's text goes back to its top once it has landed.
constexpr double joinedTextResetDelay = joinFlightSeconds + 0.05;
// Windows flying in under a resting pointer do not lift.
constexpr double joinHoverPauseSeconds = 0.63;

} // namespace

void StackDrops::addNoteToCompressedStack(const QUuid &noteID, NoteStack &target,
                                          StackGlowPanel *glow, const Rect &preStackFrame)
{
    const std::optional<QUuid> back = room.registry.pileGeometry().lastTuckedMemberID(target);
    // No tucked member, or one without a resting frame, leaves the anchor empty. The anchor is a
    // copy, so admitting the note below cannot move it.
    const std::optional<Rect> anchor = back ? room.registry.restingFrame(*back) : std::nullopt;
    if (!anchor) {
        // Nothing to build the cascade on: the stack takes the note as an ordinary pile.
        target.isCompressed = false;
        // Both saved sets of frames go with the flag, so that no compressed frames outlast the
        // compressed state.
        target.compress.compressedRestore.reset();
        target.compress.compressedFrames.reset();
        addDroppedNote(noteID, target, glow, preStackFrame);
        return;
    }
    room.windows.closeNoteContextPopover(noteID);
    admitDroppedNote(noteID, target, preStackFrame);

    // The back-most member keeps its top; the new front member takes its size.
    const QList<QUuid> tucked = uuidsRemovingMembers(target.orderedNoteIDs, target.peekedOutIDs);
    const qsizetype count = tucked.size();
    QHash<QUuid, Rect> layout = room.registry.layout();
    QHash<QUuid, Rect> compressed;
    QList<std::pair<QWidget *, Rect>> moves;
    for (qsizetype i = 0; i < count; ++i) {
        const QUuid &member = tucked.at(i);
        QWidget *window = room.windows.noteWindowWidget(member);
        if (!window)
            continue;
        // Only the new note takes the anchor's size. Other members keep their own, and one without
        // a resting frame falls back to the anchor's.
        const Size size = member == noteID
                              ? anchor->size
                              : room.registry.restingFrame(member).value_or(*anchor).size;
        // Tops are aligned, not origins, so members of different heights still show even steps.
        // With a count of 4, index 0 hangs three steps below the anchor's top and index 3 level
        // with it; subtracting the height then gives the origin.
        const double top = anchor->maxY() - PileLayoutMath::compressedStep * double(count - 1 - i);
        const Rect frame(anchor->minX(), top - size.height, size.width, size.height);
        layout.insert(member, frame);
        compressed.insert(member, frame);
        // The frame is recorded either way, but a window already in place needs no flight.
        if (room.windows.noteWindowFrame(member) != frame)
            moves.append({window, frame});
    }
    room.registry.setLayout(std::move(layout));
    target.compress.compressedFrames = compressed;
    // The next expand lays the pile out afresh.
    target.compress.compressedRestore.reset();

    room.registry.memberChrome().forceTitlesVisible(tucked);
    // The pause of 0.63 s outlasts the 0.45 s flight by 0.18 s.
    room.registry.pileHover().suppressMemberHover(target, joinHoverPauseSeconds);
    for (const QUuid &member : tucked)
        room.windows.applyWindowLevel(member);
    room.registry.stackZOrder().applyStackZOrder(target, false, false);
    room.registry.frameFlights().flyFrames(moves, joinFlightSeconds, std::nullopt, {}, 0);

    const QPointer<StackDrops> self(this);
    room.windows.scheduler().schedule(Clock::seconds(joinedTextResetDelay), this, [self, noteID] {
        if (!self)
            return;
        if (QWidget *window = self->room.windows.noteWindowWidget(noteID))
            FrameFlights::resetNoteEditorAfterFlight(*window);
    });

    room.registry.pileHover().installHoverTrackers(target);
    room.registry.pileLayout().scheduleChromeRefreshAfterMembershipChange(target);
    room.registry.stackCollapsing().configureStackBubbleView(target);
    room.windows.bumpStateRevision(tucked);
    room.registry.scheduleStackPersistence();
    showDropConfirmBridge(glow, target);
    endDropConfirmBridge(target);
}
