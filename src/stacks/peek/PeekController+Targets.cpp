/*
 * Works out which note a peek acts on and looks after what that depends on: the last bubble used,
 * the last dragged stack, the arranged group and the opacities to put back. resolvePeekTarget
 * tries its sources in a fixed order and takes the first that still holds. recordBubbleInteraction
 * writes the memory that reopenLastBubbleTarget reads later. Remembered targets are checked
 * against the live stacks, panels and store before use, since these may have changed in between.
 */
#include "stacks/peek/PeekController.h"

#include "model/stacks/SpringMemberRef.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/opening/SavedStackOpening.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/peek/PeekWindowServices.h"

#include <cmath>

namespace {

// How far an arranged note may stand from where the arrangement put it, on each of its
// left edge, bottom edge, width and height.
constexpr double arrangedGroupTolerance = 2;

// Each measure is compared on its own and the limit itself still passes: a note arranged at x 100
// is in place at 102 but not at 103. Left edge and width may both be off by 2, so the right edge
// can differ by up to 4.
bool isWithinArrangedTolerance(const Rect &now, const Rect &arranged)
{
    return std::abs(now.minX() - arranged.minX()) <= arrangedGroupTolerance &&
           std::abs(now.minY() - arranged.minY()) <= arrangedGroupTolerance &&
           std::abs(now.width() - arranged.width()) <= arrangedGroupTolerance &&
           std::abs(now.height() - arranged.height()) <= arrangedGroupTolerance;
}

} // namespace

std::optional<QUuid> PeekController::resolvePeekTarget(const std::optional<QUuid> &candidate)
{
    NoteStore &store = windows().store();
    if (candidate && store.noteExists(*candidate))
        return candidate;
    // Asked only when the candidate fails, because this lookup is not a plain read: it forgets the
    // dragged stack if that no longer holds.
    if (const std::optional<QUuid> dragged = resolveStackDragPeekTarget())
        return dragged;
    if (singleNoteID && store.noteExists(*singleNoteID))
        return singleNoteID;
    return peekWindows().lastViewedNoteOrNewUnderPointer();
}

bool PeekController::recordBubbleInteraction(const BubblePeekTarget &target, const QUuid &noteID)
{
    // Compared before the new target is stored; afterwards the answer would be true for every
    // call.
    const bool sameAsLast = lastBubbleInteractionTarget == target;
    peekWindows().recordLastViewed(noteID);
    lastBubbleInteractionTarget = target;
    lastBubbleInteractionNoteID = noteID;
    singleNoteID = noteID;
    return sameAsLast;
}

bool PeekController::reopenLastBubbleTarget(const QUuid &noteID)
{
    // The memory serves only the note it was recorded for. A stack target also needs that stack to
    // hold the note still and to have a bubble panel; a note target needs the note's own panel. On
    // false nothing has been changed, so the caller can show the note another way.
    if (lastBubbleInteractionNoteID != noteID || !lastBubbleInteractionTarget)
        return false;
    const BubblePeekTarget target = *lastBubbleInteractionTarget;
    if (target.kind == BubblePeekTarget::Kind::Stack) {
        // Only the first stack holding the note counts.
        NoteStack *stack = m_stacks.stackHolding(noteID);
        if (!stack || stack->id != target.id || !stack->bubblePanel)
            return false;
        m_stacks.stackBubbles().toggleStackCollapse(*stack);
        return true;
    }
    if (target.id != noteID || !m_stacks.bubbles.noteBubblePanels.value(noteID))
        return false;
    m_stacks.stackBubbles().expandBubbledNote(noteID);
    return true;
}

bool PeekController::openSavedStackForNote(const QUuid &noteID, bool immediate)
{
    // A note in a live stack or already in view needs no saved stack opened. A saved entry with
    // one note is no stack to open either, so the caller gets false and handles the note by
    // itself.
    if (m_stacks.stackHolding(noteID) || windows().isNoteWindowVisible(noteID))
        return false;
    const std::optional<StackPersistenceFile::Entry> entry =
        m_stacks.savedStacks.entryContainingNote(noteID);
    if (!entry || entry->orderedNoteIDs.size() <= 1)
        return false;
    m_stacks.savedStackOpening().openSavedStack(entry->id, immediate, std::nullopt);
    return true;
}

QList<QUuid> PeekController::peekCandidateNoteIDs() const
{
    StackWindowServices &services = windows();
    QList<QUuid> candidates;
    for (const NoteRecord &record : services.store().notes()) {
        // A note glued to another desktop stays there; one without a window may still come.
        if (record.isGluedToDesktop && services.hasNoteWindow(record.id) &&
            !services.isNoteWindowOnActiveDesktop(record.id))
            continue;
        candidates.append(record.id);
    }
    return candidates;
}

void PeekController::closeAllContextPopovers()
{
    // A sheet, prompt or tour step on a note keeps its popover.
    windows().closeEveryContextPopover(false);
}

std::optional<QUuid> PeekController::resolveStackDragPeekTarget()
{
    if (lastStackDragPeekTarget &&
        windows().store().noteExists(lastStackDragPeekTarget->representativeNoteID)) {
        const StackDragPeekTarget target = *lastStackDragPeekTarget;
        // Held by the same stack, the note stands for it. Held by a different one, it falls
        // through to the reset even if the saved stack still lists it.
        const NoteStack *holder = m_stacks.stackHolding(target.representativeNoteID);
        if (holder && holder->id == target.stackID)
            return target.representativeNoteID;
        // Dragged out of its live stack into none, it still stands for the saved stack.
        const std::optional<StackPersistenceFile::Entry> saved =
            m_stacks.savedStacks.entryWithID(target.stackID);
        if (!holder && saved && saved->orderedNoteIDs.size() > 1 &&
            saved->orderedNoteIDs.contains(target.representativeNoteID))
            return target.representativeNoteID;
    }
    // Also drops the stored values a failed restore left behind.
    lastStackDragPeekTarget.reset();
    persistStackDragPeekTarget();
    return std::nullopt;
}

bool PeekController::isArrangedPeekGroupIntact() const
{
    if (arrangedPeekGroup.isEmpty())
        return false;
    StackWindowServices &services = windows();
    // One failing note breaks the whole group: deleted, without a window, on another desktop, no
    // longer loose, or moved or resized past the tolerance.
    for (auto arranged = arrangedPeekGroup.cbegin(); arranged != arrangedPeekGroup.cend();
         ++arranged) {
        const QUuid &noteID = arranged.key();
        if (!services.store().noteExists(noteID) || !services.hasNoteWindow(noteID) ||
            !services.isNoteWindowOnActiveDesktop(noteID) || !isLooseNote(noteID))
            return false;
        const std::optional<Rect> frame = services.noteWindowFrame(noteID);
        if (!frame || !isWithinArrangedTolerance(*frame, *arranged))
            return false;
    }
    return true;
}

void PeekController::restoreAllOriginalOpacities()
{
    // The map is emptied before the first write, so anything that looks at it meanwhile finds no
    // originals, and a second call writes nothing.
    const QHash<QUuid, double> originals = std::exchange(allOriginalOpacities, {});
    for (auto original = originals.cbegin(); original != originals.cend(); ++original)
        writeBackOpacity(original.key(), original.value());
}

void PeekController::reshowNoteBubbles()
{
    peekWindows().userHiddenBubbleNotes().clear();
    const SpringController *spring = m_stacks.springStateIfMade();
    const bool springCollapsed = spring && spring->isCollapsed;
    // A copy: a fade may change the panels.
    const QHash<QUuid, QPointer<StackBubblePanel>> panels = m_stacks.bubbles.noteBubblePanels;
    for (auto bubble = panels.cbegin(); bubble != panels.cend(); ++bubble) {
        StackBubblePanel *panel = bubble->data();
        if (!panel || panel->isVisible())
            continue;
        // A folded Spring keeps its docked bubbles; only the pinned ones stand on the desktop.
        if (springCollapsed &&
            (!spring->pinnedMembers.contains(SpringMemberRef::note(bubble.key())) ||
             m_stacks.springReveal().isSpringSnoozed()))
            continue;
        // Clear before it is ordered front, or the bubble would flash at its old alpha ahead of
        // the fade.
        panel->setAlpha(0);
        panel->orderFront();
        fadeWindow(*panel, PeekFade::in());
    }
}
