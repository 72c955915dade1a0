/*
 * Starts a custom sort on a stack and carries the preparation through to the active state.
 * beginCustomSort stamps a new generation and calls prepareCustomSort, which performs one
 * conversion, posts itself for a later turn and looks again until nothing is left to convert. The
 * state lives in stack.customSort, and the generation carried by posted work tells a current
 * preparation from a stale one. A conversion that leaves its condition in place ends the sort
 * through finishCustomSort.
 */
#include "stacks/actions/CustomSortSession.h"

#include "platform/time/Scheduler.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/actions/CustomSortSessionPeers.h"
#include "stacks/actions/StackMenus.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/chrome/ActionRailHide.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/chrome/StackTitleEditing.h"
#include "stacks/geometry/GeometryGuard.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/hover/PileHover.h"
#include "stacks/press/StackTitleTaps.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>

CustomSortSession::CustomSortSession(const StackRoom &room, CustomSortSessionPeers &peers)
    : room(room), m_peers(peers)
{}

void CustomSortSession::actionToggleCustomSort(const QAction &item)
{
    NoteStack *stack = room.registry.stackMenus().stackForMenuItem(item);
    if (!stack)
        return;
    if (stack->customSort.isUnderWay())
        finishCustomSort(*stack, false, false);
    else
        beginCustomSort(*stack);
}

bool CustomSortSession::beginCustomSort(NoteStack &stack)
{
    // A sort needs two members to exchange, so a stack of one or none is refused, as is one
    // already preparing or active.
    if (!room.registry.isLive(&stack) || stack.orderedNoteIDs.size() < 2 ||
        stack.customSort.isUnderWay())
        return false;
    // One stack is sorted at a time.
    for (NoteStack *other : QList(room.stacks)) {
        // The loop walks a copy of the list, so a finish that alters room.stacks cannot disturb
        // the iteration. Liveness is tested at each step because an earlier finish may have
        // changed what is live.
        if (other != &stack && room.registry.isLive(other) && other->customSort.isUnderWay())
            finishCustomSort(*other, false, true);
    }
    if (!stack.chrome.titleEditorPanel.isNull())
        room.registry.stackTitleEditing().finishTitleEditing(stack);
    room.registry.stackTitleTaps().cancelPendingStackTitleTap();

    // Outdates preparation still queued from an earlier start: if the count goes from 4 to 5, a
    // posted turn carrying 4 fails the generation check and returns.
    const quint64 generation = ++stack.customSort.customSortGeneration;
    stack.customSort.isCustomSortPreparing = true;
    installCustomSortEscapeMonitor();
    prepareCustomSort(stack, generation);
    // True means the sort was started. It may still be waiting for a later turn, or have ended
    // during preparation.
    return true;
}

void CustomSortSession::prepareCustomSort(NoteStack &stack, quint64 generation)
{
    NoteStackCustomSortState &sort = stack.customSort;
    // Every re-entry passes here, since the stack can die, lose members or have its sort ended
    // between turns. Such a turn returns without touching the state.
    if (!room.registry.isLive(&stack) || !sort.isCustomSortPreparing ||
        sort.customSortGeneration != generation || stack.orderedNoteIDs.size() < 2)
        return;
    const QPointer<CustomSortSession> self(this);
    const QPointer<NoteStack> target(&stack);
    // On false this turn stops before any conversion, and the callback re-enters with the same
    // generation.
    if (!room.registry.geometryGuard().runGeometryTransition(
            stack, QStringLiteral("custom-sort"), [self, target, generation] {
                if (self && target)
                    self->prepareCustomSort(*target, generation);
            }))
        return;

    // Each conversion gets its own turn; the next step looks at the stack again.
    if (stack.isCollapsed) {
        // The flag is read back after the call: still collapsed means the expansion did not take,
        // and the sort ends instead of retrying forever.
        room.registry.stackCollapsing().expandStack(stack, true, true);
        if (stack.isCollapsed)
            finishCustomSort(stack, false, false);
        else
            scheduleCustomSortPreparation(stack, generation);
        return;
    }
    if (!stack.peekedOutIDs.isEmpty()) {
        for (const QUuid &noteID : std::as_const(stack.peekedOutIDs)) {
            // Frames are noted before the recall moves the windows. The window's present frame
            // wins over the recorded one, and with neither, an older entry is dropped so that no
            // stale position remains.
            std::optional<Rect> frame = room.windows.noteWindowFrame(noteID);
            if (!frame && stack.peekedOutFrames.contains(noteID))
                frame = stack.peekedOutFrames.value(noteID);
            if (frame)
                sort.customSortPeekFrames.insert(noteID, *frame);
            else
                sort.customSortPeekFrames.remove(noteID);
        }
        // United rather than assigned, so ids gathered on an earlier turn survive if this branch
        // runs again.
        sort.customSortDraggedPeekIDs.unite(stack.dragPoppedIDs);
        m_peers.recallPeekedNotesFromChrome(stack, *this);
        if (!room.registry.isLive(&stack))
            return;
        if (!stack.peekedOutIDs.isEmpty())
            finishCustomSort(stack, false, false);
        else
            scheduleCustomSortPreparation(stack, generation);
        return;
    }
    // Reached once the stack is expanded and has no peeked members. A stack needing all three
    // conversions takes four turns: expand, recall, decompress, activate.
    if (stack.isCompressed) {
        room.registry.stackCompression().decompressStack(stack, true);
        if (stack.isCompressed)
            finishCustomSort(stack, false, false);
        else
            scheduleCustomSortPreparation(stack, generation);
        return;
    }

    sort.customSortSwapWork.cancel();
    sort.customSortSwapWork = {};
    sort.customSortSwapFlying = false;
    // Preparing gives way to active here, after the last early return, so taps are not handled as
    // sort taps during conversion.
    sort.isCustomSortPreparing = false;
    sort.isCustomSortActive = true;
    sort.customSortSelectedNoteIDs.clear();
    // A set holds membership without order, so swaps leave it equal to the stack while an added or
    // removed note does not.
    sort.customSortMembershipSnapshot =
        QSet<QUuid>(stack.orderedNoteIDs.cbegin(), stack.orderedNoteIDs.cend());
    room.registry.memberChrome().forceTitlesVisible(stack.orderedNoteIDs);
    room.registry.pileHover().hideBuriedCloseButtons(stack);
    room.registry.stackActionRails().hideActionRail(stack, ActionRailHide::atOnce());
    room.windows.bumpStateRevision(stack.orderedNoteIDs);
    installCustomSortEscapeMonitor();
    room.registry.announceForAccessibility(tr("Select multiple notes"),
                                           stack.orderedNoteIDs.constFirst());
}

void CustomSortSession::scheduleCustomSortPreparation(NoteStack &stack, quint64 generation)
{
    // Weak pointers let the session or the stack go before the turn comes, and the generation lets
    // prepareCustomSort reject a superseded one.
    room.windows.scheduler().post(this, [self = QPointer<CustomSortSession>(this),
                                         target = QPointer<NoteStack>(&stack), generation] {
        if (self && target)
            self->prepareCustomSort(*target, generation);
    });
}
