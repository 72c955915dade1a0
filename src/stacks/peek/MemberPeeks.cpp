/*
 * Takes a note out of its pile and flies it to a place beside it. requestPeek unfolds a collapsed
 * or compressed stack first and peeks after a delay, while an ordinary pile is peeked at once.
 * peekMemberOut records the note as out, starts the flight and closes the gap in the pile; the
 * flight's end schedules the settling. The stack's transition generation is carried along both
 * waits, so a stack changed in between drops the steps still to come.
 */
#include "stacks/peek/MemberPeeks.h"

#include "platform/time/Scheduler.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/chrome/StackTitleEditing.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/geometry/GeometryGuard.h"
#include "stacks/geometry/PileLayout.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/peek/MemberPeeksPeers.h"
#include "stacks/peek/NoteStackPeekState.h"
#include "stacks/peek/PeekController.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace {

// An expansion or decompression lands in 0.26 s; its ordering follows 0.12 s later.
constexpr double peekAfterUnfoldDelay = 0.26 + 0.12;
// Used for the note's flight and for the pile's closing up, so that both end together.
constexpr double peekFlightSeconds = 0.22;

// The last member of a pile is never peeked out.
qsizetype visibleTuckedMemberCount(const NoteStack &stack, const StackWindowServices &windows)
{
    qsizetype count = 0;
    // Members without a window do not count: of three, with one out and one windowless, the result
    // is 1.
    for (const QUuid &id : stack.orderedNoteIDs) {
        if (!stack.peekedOutIDs.contains(id) && windows.hasNoteWindow(id))
            ++count;
    }
    return count;
}

// The peek a request put off until the unfold has landed; any change of the stack meanwhile
// cancels it, and a note peeked out by then only completes.
void peekAfterUnfold(const QPointer<MemberPeeks> &peeks, const QPointer<NoteStack> &stack,
                     quint64 generation, const QUuid &noteID, bool makeKey,
                     const std::function<void()> &completion)
{
    if (!peeks || !stack || !peeks->room.registry.isLive(stack) ||
        stack->presentationTransitionGeneration != generation ||
        !stack->orderedNoteIDs.contains(noteID) || stack->isCollapsed || stack->isCompressed)
        return;
    // The check matters because peekMemberOut sends a note that is already out back into the pile,
    // the opposite of what was asked.
    if (!stack->peekedOutIDs.contains(noteID))
        peeks->peekMemberOut(noteID, *stack, makeKey, completion);
    else if (completion)
        completion();
}

} // namespace

MemberPeeks::MemberPeeks(const StackRoom &room, MemberPeeksPeers &peers) : room(room), peers(peers)
{}

// An unfolded stack peeks within this call; the other two states go through the timer at the end,
// 0.38 s later.
void MemberPeeks::requestPeek(const QUuid &noteID, bool makeKey, std::function<void()> completion)
{
    NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack)
        return;
    const QPointer<MemberPeeks> self(this);
    // The completion is copied into the closure, not moved, because the code below still needs it
    // when the transition goes ahead at once.
    if (!room.registry.geometryGuard().runGeometryTransition(
            *stack, QStringLiteral("request-peek"), [self, noteID, makeKey, completion] {
                if (self)
                    self->requestPeek(noteID, makeKey, completion);
            }))
        return;
    if (stack->isCollapsed) {
        room.registry.stackCollapsing().expandStack(*stack, true, makeKey);
        // Expanding can end the stack or bring it back compressed, so both are looked at again
        // before the second unfolding step.
        if (room.registry.isLive(stack) && stack->isCompressed)
            room.registry.stackCompression().decompressStack(*stack, true);
    } else {
        room.registry.stackZOrder().raiseStackFront(*stack, makeKey);
        if (!room.registry.isLive(stack))
            return;
        if (!stack->isCompressed) {
            peekMemberOut(noteID, *stack, makeKey, std::move(completion));
            return;
        }
        room.registry.stackCompression().decompressStack(*stack, true);
    }
    // Covers both branches above, since either unfolding may have ended the stack.
    if (!room.registry.isLive(stack))
        return;
    // Taken after the unfold, so that only a later change of the stack cancels the peek.
    const quint64 generation = stack->presentationTransitionGeneration;
    room.windows.scheduler().schedule(Clock::seconds(peekAfterUnfoldDelay), this,
                                      [self, target = QPointer<NoteStack>(stack), generation,
                                       noteID, makeKey, completion = std::move(completion)] {
                                          peekAfterUnfold(self, target, generation, noteID, makeKey,
                                                          completion);
                                      });
}

// Apart from the deferred rerun, which passes it on, every early exit here leaves the completion
// uncalled. A note found already out is returned instead.
void MemberPeeks::peekMemberOut(const QUuid &noteID, NoteStack &stack, bool makeKey,
                                std::function<void()> completion)
{
    if (stack.customSort.isCustomSortActive)
        return;
    const QPointer<MemberPeeks> self(this);
    const QPointer<NoteStack> target(&stack);
    if (!room.registry.geometryGuard().runGeometryTransition(
            stack, QStringLiteral("peek"), [self, target, noteID, makeKey, completion] {
                if (self && target && self->room.registry.isLive(target))
                    self->peekMemberOut(noteID, *target, makeKey, completion);
            }))
        return;
    if (!stack.chrome.titleEditorPanel.isNull())
        room.registry.stackTitleEditing().finishTitleEditing(stack);
    if (stack.isCollapsed ||
        (room.registry.peekIfMade() && room.registry.peekIfMade()->isWholeStackPeekedOut(stack)))
        return;
    // A direct call on a compressed stack only decompresses it; the peek that follows an unfolding
    // is scheduled by requestPeek.
    if (stack.isCompressed) {
        room.registry.stackCompression().decompressStack(stack, true);
        return;
    }
    const QPointer<QWidget> window(room.windows.noteWindowWidget(noteID));
    const QHash<QUuid, Rect> &layout = room.registry.layout();
    const auto pileFrame = layout.constFind(noteID);
    // Without a window there is nothing to fly, and without a pile frame there is no source to
    // place the note from.
    if (!window || pileFrame == layout.cend())
        return;
    if (stack.peekedOutIDs.contains(noteID)) {
        returnPeekedNote(noteID, stack, false);
        return;
    }
    // At least one member must stay behind: with two tucked notes one may go, with one left the
    // peek is refused.
    if (visibleTuckedMemberCount(stack, room.windows) < 2)
        return;

    // Worked out before any record changes, while the stack still counts the note as tucked.
    const auto [frame, side] =
        peekOutPlacement(noteID, stack, stack.memberRememberedSize(noteID), *pileFrame);
    room.windows.pinPeekedTitleCloseButton(noteID);
    if (room.hover.hoveredMemberID == noteID)
        room.registry.pileHover().clearMemberHoverLift(true, false, false);
    room.registry.stackActionRails().handOffActionRailAnchor(stack, noteID);
    stack.peek.peekedOutSide = side;
    // The id and its frame are entered together, and before the level, chrome and title calls; the
    // return clears them in the same order, ahead of its own calls.
    stack.peekedOutIDs.append(noteID);
    stack.peekedOutFrames.insert(noteID, frame);
    room.windows.applyWindowLevel(noteID);
    // Stays set during the flight; the settling clears it, as does a return that comes first.
    room.registry.memberChrome().setNoteChromeFlag(true, noteID);
    room.windows.setForceTitleVisible(false, noteID);

    // Read before the flight starts, so that a change of the stack during flight or delay shows as
    // a mismatch when the note settles.
    const quint64 generation = stack.presentationTransitionGeneration;
    // Leaves the pass below no earlier signature to match.
    stack.ordering.lastZOrderPassSignature.reset();
    room.registry.stackZOrder().applyStackZOrder(stack, false, true);
    // Asked again because the calls above may have closed the window. Then there is no flight,
    // settling or completion, but the pile is still laid out anew.
    if (window)
        room.registry.frameFlights().animateWindowFrame(
            *window, peekFlightSeconds,
            [settle = PeekSettle{self, window, target, noteID, generation, std::move(completion),
                                 makeKey}] {
                // Settling comes 0.1 s after the landing, about 0.32 s after the start.
                if (settle.peeks)
                    settle.peeks->schedulePostPeekSettle(settle);
            },
            frame, 0);
    room.registry.announceForAccessibility(
        QCoreApplication::translate("Stacks", "Peeked note out of stack"), noteID);
    // The note gives up its pile frame before the relayout. The layout is const here, so a copy is
    // changed and handed back.
    QHash<QUuid, Rect> remaining = layout;
    remaining.remove(noteID);
    room.registry.setLayout(std::move(remaining));
    // No returning note and no recoil: the remaining members just close up.
    room.registry.pileLayout().relayoutPile(stack, std::nullopt, peekFlightSeconds, 0);
}
