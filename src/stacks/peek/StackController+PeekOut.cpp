/*
 * Moves one note out of its pile to a place beside it. requestPeek first brings the stack into a
 * state that allows this, by expanding, raising or decompressing it, and then calls peekMemberOut
 * at once or, after an unfold, through the scheduled peekAfterUnfold. peekMemberOut records the
 * note as peeked out, starts its flight and closes up the remaining pile; the end of the flight
 * leads on to the settle step. The stack's presentationTransitionGeneration ties the delayed steps
 * to the state they were started from.
 */
#include "stacks/StackController.h"

#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/chrome/StackTitleEditing.h"
#include "stacks/hover/PileHover.h"
#include "stacks/peek/PeekController.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace {

// An expansion or decompression lands in 0.26 s; its ordering follows 0.12 s later.
constexpr double peekAfterUnfoldDelay = 0.26 + 0.12;
constexpr double peekFlightSeconds = 0.22;

// The last member of a pile is never peeked out.
qsizetype visibleTuckedMemberCount(const NoteStack &stack, const StackWindowServices &windows)
{
    qsizetype count = 0;
    for (const QUuid &id : stack.orderedNoteIDs) {
        if (!stack.peekedOutIDs.contains(id) && windows.hasNoteWindow(id))
            ++count;
    }
    return count;
}

// The peek a request put off until the unfold has landed; any change of the stack meanwhile
// cancels it, and a note peeked out by then only completes.
void peekAfterUnfold(const QPointer<StackController> &controller, const QPointer<NoteStack> &stack,
                     quint64 generation, const QUuid &noteID, bool makeKey,
                     const std::function<void()> &completion)
{
    // A cancelled peek also drops its completion uncalled.
    if (!controller || !stack || !controller->isLive(stack) ||
        stack->presentationTransitionGeneration != generation ||
        !stack->orderedNoteIDs.contains(noteID) || stack->isCollapsed || stack->isCompressed)
        return;
    if (!stack->peekedOutIDs.contains(noteID))
        controller->peekMemberOut(noteID, *stack, makeKey, completion);
    else if (completion)
        completion();
}

} // namespace

void StackController::requestPeek(const QUuid &noteID, bool makeKey,
                                  std::function<void()> completion)
{
    NoteStack *stack = stackHolding(noteID);
    if (!stack)
        return;
    const QPointer<StackController> self(this);
    // On false this call ends here, and the callback carries the request on. It starts over from
    // the note ID, so the stack is looked up afresh and may be a different one by then. The
    // callback holds its own copy of completion, which leaves the original free to be moved
    // further down.
    if (!runGeometryTransition(*stack, QStringLiteral("request-peek"),
                               [self, noteID, makeKey, completion] {
                                   if (self)
                                       self->requestPeek(noteID, makeKey, completion);
                               }))
        return;
    if (stack->isCollapsed) {
        stackBubbles().expandStack(*stack, true, makeKey);
        // Expanding can end the stack's life or leave it compressed, so liveness is tested before
        // the pointer is read.
        if (isLive(stack) && stack->isCompressed)
            decompressStack(*stack, true);
    } else {
        raiseStackFront(*stack, makeKey);
        if (!isLive(stack))
            return;
        // Nothing has to unfold here, so the peek starts without the 0.38 s wait.
        if (!stack->isCompressed) {
            peekMemberOut(noteID, *stack, makeKey, std::move(completion));
            return;
        }
        decompressStack(*stack, true);
    }
    if (!isLive(stack))
        return;
    // Taken after the unfold, so that only a later change of the stack cancels the peek.
    const quint64 generation = stack->presentationTransitionGeneration;
    windows.scheduler().schedule(Clock::seconds(peekAfterUnfoldDelay), this,
                                 [self, target = QPointer<NoteStack>(stack), generation, noteID,
                                  makeKey, completion = std::move(completion)] {
                                     peekAfterUnfold(self, target, generation, noteID, makeKey,
                                                     completion);
                                 });
}

void StackController::peekMemberOut(const QUuid &noteID, NoteStack &stack, bool makeKey,
                                    std::function<void()> completion)
{
    if (stack.customSort.isCustomSortActive)
        return;
    const QPointer<StackController> self(this);
    const QPointer<NoteStack> target(&stack);
    if (!runGeometryTransition(stack, QStringLiteral("peek"),
                               [self, target, noteID, makeKey, completion] {
                                   if (self && target && self->isLive(target))
                                       self->peekMemberOut(noteID, *target, makeKey, completion);
                               }))
        return;
    if (!stack.chrome.titleEditorPanel.isNull())
        stackTitleEditing().finishTitleEditing(stack);
    if (stack.isCollapsed || (peekIfMade() && peekIfMade()->isWholeStackPeekedOut(stack)))
        return;
    // Only the decompression happens on this path; the peek itself is not queued, unlike in
    // requestPeek.
    if (stack.isCompressed) {
        decompressStack(stack, true);
        return;
    }
    const QPointer<QWidget> window(windows.noteWindowWidget(noteID));
    const auto pileFrame = m_layout.constFind(noteID);
    if (!window || pileFrame == m_layout.cend())
        return;
    if (stack.peekedOutIDs.contains(noteID)) {
        returnPeekedNote(noteID, stack, false);
        return;
    }
    // The note itself still counts here. With three tucked windows and none out, the first peek
    // sees 3 and the second 2, and both go ahead; a third sees 1 and is refused.
    if (visibleTuckedMemberCount(stack, windows) < 2)
        return;

    // pileFrame points into m_layout, so it is read before setLayout replaces the layout below.
    const auto [frame, side] =
        peekOutPlacement(noteID, stack, stack.memberRememberedSize(noteID), *pileFrame);
    windows.pinPeekedTitleCloseButton(noteID);
    if (hover.hoveredMemberID == noteID)
        pileHover().clearMemberHoverLift(true, false, false);
    stackActionRails().handOffActionRailAnchor(stack, noteID);
    // The side is one value for the whole stack: the latest peek sets it for every member that is
    // out.
    stack.peek.peekedOutSide = side;
    stack.peekedOutIDs.append(noteID);
    stack.peekedOutFrames.insert(noteID, frame);
    windows.applyWindowLevel(noteID);
    // Stays set during the flight; settlePeekedMember clears it again.
    setNoteChromeFlag(true, noteID);
    windows.setForceTitleVisible(false, noteID);

    // If the generation has moved on by the time of the settle, the flag and forced title are
    // still cleared, but raising, ordering and completion are skipped.
    const quint64 generation = stack.presentationTransitionGeneration;
    stack.ordering.lastZOrderPassSignature.reset();
    applyStackZOrder(stack, false, true);
    // Tested again because the calls since the first check may have destroyed the window.
    if (window)
        animateWindowFrame(
            *window, peekFlightSeconds,
            [settle = PeekSettle{self, window, target, noteID, generation, std::move(completion),
                                 makeKey}] {
                if (settle.controller)
                    settle.controller->schedulePostPeekSettle(settle);
            },
            frame, 0);
    announceForAccessibility(QCoreApplication::translate("Stacks", "Peeked note out of stack"),
                             noteID);
    // The note leaves the layout before the pile is laid out again, so the remaining members close
    // up without it, over the same 0.22 s as its flight.
    QHash<QUuid, Rect> layout = m_layout;
    layout.remove(noteID);
    setLayout(std::move(layout));
    relayoutPile(stack, std::nullopt, peekFlightSeconds, 0);
}
