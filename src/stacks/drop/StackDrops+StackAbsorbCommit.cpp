/*
 * Carries out a dragged stack's absorb from the candidate, arming and refusal that the last scan
 * left in its absorb state. An armed candidate held by another stack goes on to mergeStacks; a
 * loose note is taken into the dragged stack instead. The scan's findings may be stale, so
 * windows, order and capacity are tested again before a note is admitted.
 */
#include "stacks/drop/StackDrops.h"

#include "model/stacks/StackLimits.h"
#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/StackGlowPanel.h"
#include "stacks/chrome/StackGlowPlacement.h"
#include "stacks/drop/StackDropsPeers.h"
#include "stacks/geometry/PileLayout.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <algorithm>

std::optional<QUuid> StackDrops::representativeMember(const NoteStack &stack) const
{
    const auto showing = std::ranges::find_if(stack.orderedNoteIDs, [this](const QUuid &noteID) {
        return room.windows.hasNoteWindow(noteID) && room.windows.isNoteWindowVisible(noteID);
    });
    if (showing != stack.orderedNoteIDs.cend())
        return *showing;
    if (stack.orderedNoteIDs.isEmpty())
        return std::nullopt;
    return stack.orderedNoteIDs.constFirst();
}

void StackDrops::commitStackAbsorb(NoteStack &stack)
{
    NoteStackAbsorbState &absorb = stack.absorb;
    if (!absorb.absorbCandidateID || !absorb.absorbArmed) {
        // Copied first, because the clear resets the refusal along with the candidate.
        const std::optional<QUuid> refused = absorb.absorbCapacityRefusalTargetID;
        clearStackAbsorbState(stack);
        NoteStack *target = refused ? room.registry.stackHolding(*refused) : nullptr;
        // A refused loose note says nothing; a refused stack is told of the dragged notes.
        if (target && target != &stack)
            showStackCapacityNotice(*target, stackCapacityCount(stack));
        return;
    }
    const QUuid candidate = *absorb.absorbCandidateID;
    // One member answers for the whole pile in the drop checks; a stack without members has none
    // and ends here.
    const std::optional<QUuid> source = representativeMember(stack);
    if (!source || !room.windows.hasNoteWindow(*source) || !room.windows.hasNoteWindow(candidate) ||
        !canCommitDrop(*source, candidate)) {
        clearStackAbsorbState(stack);
        return;
    }
    // The glow becomes the join's confirmation instead of fading.
    const QPointer<StackGlowPanel> glow = absorb.absorbGlowPanel;
    // Emptied before the clear, which would otherwise find the panel and fade it. From here on
    // each path must take the glow down or pass it on.
    absorb.absorbGlowPanel.clear();
    clearStackAbsorbState(stack);

    if (NoteStack *target = room.registry.stackHolding(candidate)) {
        if (target == &stack)
            StackGlowPlacement::takeDown(glow);
        else
            mergeStacks(stack, *target, glow);
        return;
    }
    const std::optional<ScreenInfo> screen = peers.screenOfNotes({candidate});
    const std::optional<Rect> candidateFrame = room.windows.noteWindowFrame(candidate);
    // Unlike the scan, which waives occlusion while the front window exists, this check does not.
    if (!isEligibleDropTargetWindow(candidate, false) || !screen || !candidateFrame) {
        StackGlowPlacement::takeDown(glow);
        return;
    }
    if (joinedCapacityCount(stack, {candidate}) > stackMemberLimit) {
        showStackCapacityNotice(stack, 1);
        StackGlowPlacement::takeDown(glow);
        return;
    }
    room.windows.closeNoteContextPopover(candidate);
    // The note joins at the back, and its own frame is handed to the relayout as the anchor, as
    // mergeStacks does with its target's.
    admitDroppedNote(candidate, stack, *candidateFrame, true);
    room.registry.pileLayout().relayoutAfterMembershipChange(stack, *screen, {}, true, Size(),
                                                             *candidateFrame, true);
    showDropConfirmBridge(glow, stack);
    endDropConfirmBridge(stack);
}
