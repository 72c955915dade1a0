/*
 * Takes a dropped note into a compressed stack, whose tucked members overlap in a tight cascade.
 * addNoteToCompressedStack takes the back member's resting frame as its anchor, admits the note,
 * works out a frame for each tucked member that has a window, and stores those frames before the
 * windows fly to them. Hover, window order, chrome and persistence are then brought up to date.
 * Without an anchor the stack stops being compressed and addDroppedNote takes over.
 */
#include "stacks/StackController.h"

#include "model/stacks/PileLayoutMath.h"
#include "model/stacks/StackMemberLists.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/hover/PileHover.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

namespace {

constexpr double joinFlightSeconds = 0.45;
// The joined note's text goes back to its top once it has landed.
constexpr double joinedTextResetDelay = joinFlightSeconds + 0.05;
// Windows flying in under a resting pointer do not lift.
constexpr double joinHoverPauseSeconds = 0.63;

} // namespace

void StackController::addNoteToCompressedStack(const QUuid &noteID, NoteStack &target,
                                               StackGlowPanel *glow, const Rect &preStackFrame)
{
    const std::optional<QUuid> back = lastTuckedMemberID(target);
    // Read before admitDroppedNote, so the cascade is measured from the pile as it stood before
    // the join.
    const std::optional<Rect> anchor = back ? restingFrame(*back) : std::nullopt;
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
    QHash<QUuid, Rect> layout = m_layout;
    QHash<QUuid, Rect> compressed;
    QList<std::pair<QWidget *, Rect>> moves;
    for (qsizetype i = 0; i < count; ++i) {
        const QUuid &member = tucked.at(i);
        QWidget *window = windows.noteWindowWidget(member);
        // A member without a window keeps its old layout entry but still uses up its step, because
        // count includes it.
        if (!window)
            continue;
        const Size size = member == noteID ? anchor->size
                                           : restingFrame(member).value_or(*anchor).size;
        // The last index sits at the anchor's top and each earlier one a step lower: with three
        // members the tops lie two, one and zero steps below anchor->maxY().
        const double top = anchor->maxY() - PileLayoutMath::compressedStep * double(count - 1 - i);
        const Rect frame(anchor->minX(), top - size.height, size.width, size.height);
        layout.insert(member, frame);
        compressed.insert(member, frame);
        if (windows.noteWindowFrame(member) != frame)
            moves.append({window, frame});
    }
    setLayout(std::move(layout));
    target.compress.compressedFrames = compressed;
    // The next expand lays the pile out afresh.
    target.compress.compressedRestore.reset();

    forceTitlesVisible(tucked);
    suppressMemberHover(target, joinHoverPauseSeconds);
    for (const QUuid &member : tucked)
        windows.applyWindowLevel(member);
    applyStackZOrder(target, false, false);
    frameFlights().flyFrames(moves, joinFlightSeconds, std::nullopt, {}, 0);

    // The controller may be gone when the timer fires 0.5 s later, so the callback holds it weakly
    // and looks the note's window up again by its ID.
    const QPointer<StackController> self(this);
    windows.scheduler().schedule(Clock::seconds(joinedTextResetDelay), this, [self, noteID] {
        if (!self)
            return;
        if (QWidget *window = self->windows.noteWindowWidget(noteID))
            FrameFlights::resetNoteEditorAfterFlight(*window);
    });

    pileHover().installHoverTrackers(target);
    scheduleChromeRefreshAfterMembershipChange(target);
    stackCollapsing().configureStackBubbleView(target);
    windows.bumpStateRevision(tucked);
    scheduleStackPersistence();
    showDropConfirmBridge(glow, target);
    endDropConfirmBridge(target);
}
