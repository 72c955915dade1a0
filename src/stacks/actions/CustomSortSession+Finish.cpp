/*
 * Ends a sort by hand, whether done, cancelled, no longer fitting or torn down. Every route goes
 * through finishCustomSort, which resets the sort's state, redraws the notes it touched and can
 * send peeks back out. Done waits for a running swap to land, and a finish that restores peeks
 * waits for the pile to rest; the other routes end the sort at once.
 */
#include "stacks/actions/CustomSortSession.h"

#include "model/stacks/actions/CustomSortFit.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/actions/CustomSortSessionPeers.h"
#include "stacks/geometry/GeometryGuard.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>

void CustomSortSession::finishCustomSort(NoteStack &stack, bool cancelled, bool restorePeeks)
{
    NoteStackCustomSortState &sort = stack.customSort;
    // Makes a repeated call harmless: with no sort, selection or swap there is nothing to reset or
    // announce.
    if (!sort.isUnderWay() && sort.customSortSelectedNoteIDs.isEmpty() && !sort.isSwapInProgress())
        return;
    if (restorePeeks && !sort.customSortPeekFrames.isEmpty()) {
        // The peeks fly out of a pile at rest; until it is, the sort runs on.
        const QPointer<CustomSortSession> self(this);
        const QPointer<NoteStack> target(&stack);
        // The postponed finish runs only if the generation is unchanged. A swap begun or a finish
        // made in the meantime raises it, and the old request is dropped.
        const quint64 generation = sort.customSortGeneration;
        if (!room.registry.geometryGuard().runGeometryTransition(
                stack, QStringLiteral("custom-sort-finish"), [self, target, generation, cancelled] {
                    if (self && target && target->customSort.customSortGeneration == generation)
                        self->finishCustomSort(*target, cancelled, true);
                }))
            return;
    }
    // The peeks are taken out of the state before it is reset. When `restorePeeks` is false they
    // are simply discarded.
    const QHash<QUuid, Rect> peekFrames = std::exchange(sort.customSortPeekFrames, {});
    const QSet<QUuid> draggedPeekIDs = std::exchange(sort.customSortDraggedPeekIDs, {});
    sort.customSortFinishRequested = false;

    // Members that joined or left during the sort need a redraw too. With a snapshot of A, B, C
    // and a present order of B, C, D, all four are touched. Gathered before the sets are cleared
    // below.
    QSet<QUuid> touched = sort.customSortMembershipSnapshot;
    touched.unite(QSet<QUuid>(stack.orderedNoteIDs.cbegin(), stack.orderedNoteIDs.cend()));
    touched.unite(QSet<QUuid>(sort.customSortSelectedNoteIDs.cbegin(),
                              sort.customSortSelectedNoteIDs.cend()));

    // Cancelling stops only the delayed swap; the new generation also turns away a flight's
    // landing. One started at generation 5 finds 6 and leaves the state alone.
    ++sort.customSortGeneration;
    sort.customSortSwapWork.cancel();
    sort.customSortSwapWork = {};
    sort.customSortSwapFlying = false;
    sort.isCustomSortPreparing = false;
    sort.isCustomSortActive = false;
    sort.customSortSelectedNoteIDs.clear();
    sort.customSortMembershipSnapshot.clear();
    // Only a transition that the sort itself asked for is dropped; one pending for another feature
    // stays.
    if (const std::optional<QString> &pending = stack.pendingGeometryTransitionEvent;
        pending == QStringLiteral("custom-sort") || pending == QStringLiteral("custom-sort-finish"))
        stack.clearPendingGeometryTransition();

    // Comes after the reset, so that the notes redraw without their sort marks.
    room.windows.bumpStateRevision(touched.values());
    removeCustomSortEscapeMonitorIfIdle();
    if (restorePeeks)
        restoreCustomSortPeeks(peekFrames, draggedPeekIDs, stack);
    if (cancelled && !stack.orderedNoteIDs.isEmpty())
        room.registry.announceForAccessibility(tr("Canceled"), stack.orderedNoteIDs.constFirst());
}

void CustomSortSession::completeCustomSort(NoteStack &stack)
{
    if (!stack.customSort.isCustomSortActive)
        return;
    // A swap under way is not cut short: the request is noted, and customSortSwapDidLand calls
    // back here once the swap is over.
    if (stack.customSort.isSwapInProgress()) {
        stack.customSort.customSortFinishRequested = true;
        return;
    }
    const std::optional<QUuid> first = stack.orderedNoteIDs.isEmpty()
                                           ? std::nullopt
                                           : std::optional(stack.orderedNoteIDs.constFirst());
    finishCustomSort(stack, false, true);
    room.registry.announceForAccessibility(tr("Done Reordering"), first);
}

bool CustomSortSession::validateCustomSort(NoteStack &stack)
{
    // A stack without an active sort passes. A sort that no longer fits its snapshot, or the
    // pile's collapsed or compressed state, is ended without peeks or a "Canceled" announcement,
    // and on false the caller must stop working on it.
    if (!stack.customSort.isCustomSortActive ||
        customSortStillFits(stack.orderedNoteIDs, stack.customSort.customSortMembershipSnapshot,
                            stack.isCollapsed, stack.isCompressed))
        return true;
    finishCustomSort(stack, false, false);
    return false;
}

void CustomSortSession::tearDownCustomSort(NoteStack &stack)
{
    finishCustomSort(stack, false, false);
}
