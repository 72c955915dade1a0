/*
 * Takes a peeked-out note back into its pile. returnPeekedNote does the work behind a row of
 * gates: an open popover, text input in use or a busy geometry each end the run and hand on a
 * closure that starts the return again from the top. Past the gates the note either leaves the
 * stack or has its peek records cleared, and only then is the pile laid out, since layout and
 * chrome read those records. A silent return stops after the records. Later steps hold their
 * objects weakly and check them again when they run.
 */
#include "stacks/peek/MemberPeeks.h"

#include "model/stacks/PileColumns.h"
#include "platform/time/Scheduler.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/geometry/GeometryGuard.h"
#include "stacks/geometry/PileLayout.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/PileHover.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/monitoring/ChromeAroundMoves.h"
#include "stacks/opening/SavedStackOpening.h"
#include "stacks/ordering/StackWindowInspector.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/peek/MemberPeeksPeers.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <cmath>

namespace {

// Both delays below build on this: at 0.26 s the desktop hold lasts 0.56 s and the text reset
// comes after 0.42 s, so a change here moves all three.
constexpr double returnSeconds = 0.26;
constexpr double returnRecoil = 1.5;
// A desktop change right after the return must not take the note out of its stack.
constexpr double spaceDetachHoldSeconds = returnSeconds + 0.3;
// The text goes back to its start once the note has settled in the pile.
constexpr double textResetDelay = returnSeconds + 0.16;

// Looks at the windows of all stacks and notes alike, so a sheet on an unrelated window counts
// too.
bool anySheetShown()
{
    const QList<QWidget *> all = StackWindowInspector::windows();
    return std::any_of(all.cbegin(), all.cend(), [](const QWidget *window) {
        return StackWindowInspector::isSheet(*window);
    });
}

// An input-method or completion window of the note's text, not one of the stack's panels.
bool hasForeignChildWindow(const QWidget &window)
{
    const QList<QWidget *> children = StackWindowInspector::childWindows(window);
    return std::any_of(children.cbegin(), children.cend(), [](const QWidget *child) {
        return !StackWindowInspector::isStackChrome(*child);
    });
}

} // namespace

void MemberPeeks::returnPeekedNote(const QUuid &noteID, NoteStack &stack, bool silent)
{
    QWidget *window = room.windows.noteWindowWidget(noteID);
    // Reruns come through here as well: a note that was returned or closed in the meantime ends
    // the matter, so a second rerun does no harm.
    if (!window || !stack.peekedOutIDs.contains(noteID))
        return;
    // The closures below may run after this object or the stack is gone, so they carry weak
    // pointers and never `this` or the reference.
    const QPointer<MemberPeeks> self(this);
    const QPointer<NoteStack> target(&stack);
    if (room.windows.isNoteContextPopoverShown(noteID)) {
        room.windows.closeNoteContextPopoverThen(noteID, [self, target, noteID, silent] {
            rerunReturnPeek(self, target, noteID, silent);
        });
        return;
    }
    if (dismissTextInputBeforeReturn(noteID, stack, silent))
        return;
    // A false result ends this run; the closure repeats the whole return, so the popover and
    // keyboard checks above are made afresh and not assumed to hold still.
    if (!room.registry.geometryGuard().runGeometryTransition(
            stack, QStringLiteral("return-peek"),
            [self, target, noteID, silent] { rerunReturnPeek(self, target, noteID, silent); }))
        return;
    room.windows.hideNoteTitleRail(noteID);
    room.windows.closeNoteContextPopover(noteID);
    // A stack shown on every desktop is on the one in view too: its members rejoin the pile.
    const bool cannotRejoin = room.registry.stackZOrder().isOrderingSuppressed() ||
                              !room.windows.isNoteWindowVisible(noteID) ||
                              !room.windows.isNoteWindowOnActiveDesktop(noteID);
    // A silent return skips this branch: its caller wants the records restored and the note kept
    // as a member, whatever desktop is in view.
    if (!silent && cannotRejoin) {
        leaveStackInsteadOfReturning(noteID);
        return;
    }
    room.windows.endNoteFloatingObjectEditing(noteID);

    // Must stay ahead of the removals below, because the anchor is chosen while the note still
    // counts as peeked out.
    const std::optional<CompressedReturnAnchor> anchor = compressedReturnAnchor(stack, silent);
    if (stack.isCompressed && !anchor)
        leaveCompressedState(stack);
    // The id, the frame and the drag mark go together; one left behind would have the note half in
    // and half out of the pile.
    stack.peekedOutIDs.removeAll(noteID);
    stack.peekedOutFrames.remove(noteID);
    stack.dragPoppedIDs.remove(noteID);
    room.registry.memberChrome().setNoteChromeFlag(false, noteID);
    // Read after the removals: with the id still listed as out, the title would not be forced. A
    // note that no stack holds gets no forced title either.
    const NoteStack *holder = room.registry.stackHolding(noteID);
    room.windows.setForceTitleVisible(holder && !holder->peekedOutIDs.contains(noteID), noteID);
    room.windows.bumpStackMembershipRevision(noteID);
    room.windows.applyWindowLevel(noteID);
    if (silent)
        return;

    room.registry.chromeAroundMoves().hideStackBarAndRail(stack);
    // Only ever extends the hold: at media time 100.0 the new end is 100.56, but an end already
    // set to 100.9 stays.
    stack.ordering.spaceDetachSuppressedUntil =
        std::max(stack.ordering.spaceDetachSuppressedUntil,
                 room.registry.mediaTime() + spaceDetachHoldSeconds);
    // The strip form needs an anchor and a stack that is still compressed. Without an anchor the
    // state was left above, so the plain layout runs here.
    if (anchor && stack.isCompressed)
        retuckIntoCompressedStack(noteID, stack, anchor->noteID, anchor->frame);
    else
        room.registry.pileLayout().relayoutPile(stack, noteID, returnSeconds, returnRecoil);
    // The layout calls may end the stack, and everything below still reads it.
    if (!room.registry.isLive(&stack))
        return;
    room.registry.announceForAccessibility(
        QCoreApplication::translate("Stacks", "Returned note to stack"), noteID);
    if (stack.isCollapsed)
        return;
    // The lowest member of a column gets no tracker here. A note without a pile frame yields an
    // empty optional, which differs from every id, so it does get one.
    if (!stack.hover.hoverTrackers.contains(noteID) && lowestAlignedMember(noteID, stack) != noteID)
        room.registry.pileHover().installHoverTracker(noteID, stack);
    room.windows.scheduler().schedule(Clock::seconds(textResetDelay), this,
                                      [self, window = QPointer<QWidget>(window), target, noteID] {
                                          resetReturnedNoteText(self, window, target, noteID);
                                      });
    room.windows.scheduleUserBoundarySync();
}

// True means a return was started, not that the note is back: it may still be waiting at a gate or
// have left the stack instead. For a note in no open stack the answer is that of the saved stack's
// opening.
bool MemberPeeks::returnPeekedNoteIfOut(const QUuid &noteID)
{
    NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack)
        return room.registry.savedStackOpening().openSavedStackContainingNote(noteID);
    if (room.windows.noteBeingDragged() == noteID)
        return false;
    if (!stack->peekedOutIDs.contains(noteID) || room.registry.stackDrag().hasOpenStackDrag(*stack))
        return false;
    returnPeekedNote(noteID, *stack, false);
    return true;
}

// Three answers: empty for a note in no stack, false for one tucked in the pile, true for one
// peeked out.
std::optional<bool> MemberPeeks::peekedOutState(const QUuid &noteID) const
{
    const NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack)
        return std::nullopt;
    return stack->peekedOutIDs.contains(noteID);
}

std::optional<QUuid> MemberPeeks::lowestAlignedMember(const QUuid &noteID,
                                                      const NoteStack &stack) const
{
    const QHash<QUuid, Rect> frames = room.registry.memberFrames(stack);
    const auto own = frames.constFind(noteID);
    if (own == frames.cend())
        return std::nullopt;
    std::optional<QUuid> lowest;
    double lowestMinY = 0;
    // In the stack's order, so that of equal frames the front one wins on every run.
    for (const QUuid &member : stack.orderedNoteIDs) {
        // The note itself passes without the column test. For the others the difference must be
        // strictly below the tolerance; one exactly at it belongs to another column.
        const auto frame = frames.constFind(member);
        if (frame == frames.cend() || (member != noteID && !(std::abs(frame->minX() - own->minX()) <
                                                             PileColumns::columnTolerance)))
            continue;
        // Lowest means the smallest minY. With minY 40, 10 and 10 in stack order the second member
        // wins, as the third is not strictly lower.
        if (!lowest || frame->minY() < lowestMinY) {
            lowest = member;
            lowestMinY = frame->minY();
        }
    }
    return lowest;
}

// True means the return is parked in the stack's pending transition and the caller must stop;
// false lets it go on at once. It waits only if the note's text has the keyboard, a foreign child
// window is open and no sheet is shown.
bool MemberPeeks::dismissTextInputBeforeReturn(const QUuid &noteID, NoteStack &stack, bool silent)
{
    QWidget *window = room.windows.noteWindowWidget(noteID);
    if (!window || !room.windows.noteTextViewHasKeyboard(noteID) || anySheetShown() ||
        !hasForeignChildWindow(*window))
        return false;
    // Resigning may fail (nothing takes the keyboard from the editor); the return then goes on.
    if (!room.windows.blurNoteEditor(noteID))
        return false;
    // There is a single slot for a pending transition, so whatever waited there is dropped before
    // the return takes its place.
    stack.clearPendingGeometryTransition();
    stack.pendingGeometryTransitionEvent = QStringLiteral("return-peek-input-dismissal");
    // The window is kept beside the id so that the rerun can tell whether the note still has the
    // same one; with another window it does nothing.
    stack.pendingGeometryTransition = [self = QPointer<MemberPeeks>(this),
                                       target = QPointer<NoteStack>(&stack),
                                       weakWindow = QPointer<QWidget>(window), noteID, silent] {
        rerunReturnPeekAfterInputDismissal(self, target, weakWindow, noteID, silent);
    };
    // Requested last, when the closure is already in its slot.
    room.registry.stackZOrder().requestStackOrderingRefresh(stack, 0);
    return true;
}

void MemberPeeks::leaveStackInsteadOfReturning(const QUuid &noteID)
{
    NoteStack *holder = room.registry.stackHolding(noteID);
    // A stack dissolved meanwhile leaves nothing to leave; its saved entry stays as it is.
    if (!holder)
        return;
    // The announcement takes just the id, so the holder is not touched again after the removal.
    room.registry.memberMoves().removeNoteFromStack(noteID, *holder, false, false);
    room.registry.memberMoves().announceRemovedFromStack(noteID);
}

// Drops the flag together with all that was kept for the strip form, but moves no window: the
// caller's layout, or that of a silent return's caller, has to follow.
void MemberPeeks::leaveCompressedState(NoteStack &stack)
{
    stack.isCompressed = false;
    stack.compress.compressedRestore.reset();
    stack.compress.compressedFrames.reset();
    stack.compress.compressedContentRevisions.clear();
    // Cancelled before the handle is overwritten; the other way round the scheduled work could no
    // longer be reached through it.
    stack.compress.pendingCompressWork.cancel();
    stack.compress.pendingCompressWork = {};
    room.registry.pileHover().hideBuriedCloseButtons(stack);
    room.windows.bumpStateRevision(stack.orderedNoteIDs);
}
