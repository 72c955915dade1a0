#include "stacks/drop/StackDrops.h"

#include "model/stacks/PileLayoutMath.h"
#include "model/stacks/StackMemberLists.h"
#include "platform/time/Scheduler.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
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
    const std::optional<QUuid> back = registry.pileGeometry().lastTuckedMemberID(target);
    const std::optional<Rect> anchor = back ? registry.restingFrame(*back) : std::nullopt;
    if (!anchor) {
        // Nothing to build the cascade on: the stack takes the note as an ordinary pile.
        target.isCompressed = false;
        target.compress.compressedRestore.reset();
        target.compress.compressedFrames.reset();
        addDroppedNote(noteID, target, glow, preStackFrame);
        return;
    }
    windows.closeNoteContextPopover(noteID);
    admitDroppedNote(noteID, target, preStackFrame);

    // The back-most member keeps its top; the new front member takes its size.
    const QList<QUuid> tucked = uuidsRemovingMembers(target.orderedNoteIDs, target.peekedOutIDs);
    const qsizetype count = tucked.size();
    QHash<QUuid, Rect> layout = registry.layout();
    QHash<QUuid, Rect> compressed;
    QList<std::pair<QWidget *, Rect>> moves;
    for (qsizetype i = 0; i < count; ++i) {
        const QUuid &member = tucked.at(i);
        QWidget *window = windows.noteWindowWidget(member);
        if (!window)
            continue;
        const Size size =
            member == noteID ? anchor->size : registry.restingFrame(member).value_or(*anchor).size;
        const double top = anchor->maxY() - PileLayoutMath::compressedStep * double(count - 1 - i);
        const Rect frame(anchor->minX(), top - size.height, size.width, size.height);
        layout.insert(member, frame);
        compressed.insert(member, frame);
        if (windows.noteWindowFrame(member) != frame)
            moves.append({window, frame});
    }
    registry.setLayout(std::move(layout));
    target.compress.compressedFrames = compressed;
    // The next expand lays the pile out afresh.
    target.compress.compressedRestore.reset();

    registry.memberChrome().forceTitlesVisible(tucked);
    registry.pileHover().suppressMemberHover(target, joinHoverPauseSeconds);
    for (const QUuid &member : tucked)
        windows.applyWindowLevel(member);
    registry.stackZOrder().applyStackZOrder(target, false, false);
    registry.frameFlights().flyFrames(moves, joinFlightSeconds, std::nullopt, {}, 0);

    const QPointer<StackDrops> self(this);
    windows.scheduler().schedule(Clock::seconds(joinedTextResetDelay), this, [self, noteID] {
        if (!self)
            return;
        if (QWidget *window = self->windows.noteWindowWidget(noteID))
            FrameFlights::resetNoteEditorAfterFlight(*window);
    });

    registry.pileHover().installHoverTrackers(target);
    registry.pileLayout().scheduleChromeRefreshAfterMembershipChange(target);
    registry.stackCollapsing().configureStackBubbleView(target);
    windows.bumpStateRevision(tucked);
    registry.scheduleStackPersistence();
    showDropConfirmBridge(glow, target);
    endDropConfirmBridge(target);
}
