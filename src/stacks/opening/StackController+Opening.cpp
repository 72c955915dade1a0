#include "stacks/StackController.h"

#include "model/stacks/StackLimits.h"
#include "model/values/Date.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/library/SavedStackCatalogue.h"
#include "stacks/ordering/StackWindowOrderingPolicy.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/peek/ClosedStackSnapshotOfStack.h"
#include "stacks/peek/MemberPeeks.h"
#include "stacks/peek/PeekController.h"
#include "stacks/persistence/StackPersistence.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <algorithm>

bool StackController::isStackBusy(const QUuid &stackID) const
{
    const NoteStack *stack = liveStack(stackID);
    if (!stack)
        return false;
    return m_stackDrag->hasOpenStackDrag(*stack) || stack->drag.dragSettleWork.isPending() ||
           stack->inFlightAnimations >= 1 || stack->customSort.isCustomSortActive ||
           stack->customSort.isCustomSortPreparing ||
           StackWindowOrderingPolicy::blockReason(stackZOrder(), *stack).has_value() ||
           std::any_of(
               stack->orderedNoteIDs.cbegin(), stack->orderedNoteIDs.cend(),
               [this](const QUuid &member) { return windows.isNoteWindowResizing(member); });
}

std::optional<std::pair<QUuid, Rect>>
StackController::liveMemberFrame(const QUuid &noteID, const std::optional<QUuid> &focus) const
{
    if (focus == noteID || stackHolding(noteID) || !windows.isNoteWindowVisible(noteID))
        return std::nullopt;
    if (const std::optional<Rect> frame = windows.noteWindowFrame(noteID))
        return std::pair{noteID, *frame};
    return std::nullopt;
}

void StackController::openSavedStack(const QUuid &entryID, bool quiet,
                                     const std::optional<QUuid> &focus)
{
    if (isStackBusy(entryID))
        return;
    const std::optional<StackPersistenceFile::Entry> entry = savedStacks.entryWithID(entryID);
    if (!entry)
        return;
    QHash<QUuid, Rect> liveFrames;
    for (const QUuid &noteID : entry->orderedNoteIDs) {
        if (const auto frame = liveMemberFrame(noteID, focus))
            liveFrames.insert(frame->first, frame->second);
    }
    NoteStore &store = windows.store();
    const auto exists = [&store](const QUuid &noteID) { return store.noteExists(noteID); };

    // A live stack that lost or gained members since is built again from its entry, unless that
    // would leave a note of the entry out.
    if (NoteStack *live = liveStack(entryID)) {
        const QSet<QUuid> shown(live->orderedNoteIDs.cbegin(), live->orderedNoteIDs.cend());
        const QSet<QUuid> saved(entry->orderedNoteIDs.cbegin(), entry->orderedNoteIDs.cend());
        if (shown != saved &&
            std::all_of(entry->orderedNoteIDs.cbegin(), entry->orderedNoteIDs.cend(), exists))
            dissolveStack(live, false, false, true);
    }

    if (NoteStack *live = liveStack(entryID)) {
        if (live->isCollapsed) {
            stackBubbles().expandStack(*live, !quiet, !quiet);
        } else {
            windows.userHiddenStacks().remove(entryID);
            peek().showWholeStack(*live, quiet);
        }
    } else {
        const QList<QUuid> available = savedStackCatalogue().availableNoteIDs(*entry);
        if (available.isEmpty())
            return;
        if (available.size() == 1) {
            windows.openNoteWindowActivating(available.constFirst(), !quiet);
        } else {
            // Missing notes keep their places for when they come back; so do the notes past
            // the limit that folding closed members back in can bring an entry to.
            QList<QUuid> kept;
            for (const QUuid &noteID : entry->orderedNoteIDs) {
                if (!available.contains(noteID) || kept.size() == stackMemberLimit)
                    savedStacks.markMemberClosed(noteID);
                else
                    kept.append(noteID);
            }
            peek().reopenClosedStack(makeOpeningSnapshot(*entry, kept, liveFrames, focus), quiet,
                                     true, false);
        }
    }

    if (std::optional<StackPersistenceFile::Entry> used = savedStacks.entryWithID(entryID)) {
        used->lastUsedAt = windows.scheduler().clock().now().toQDateTime();
        savedStacks.upsert(*used);
    }
    scheduleStackPersistence();
}

bool StackController::openSavedStackContainingNote(const QUuid &noteID)
{
    // A member peeked out of its live stack only goes back into the pile.
    if (returnPeekedMemberOfLiveStack(noteID))
        return true;
    const std::optional<StackPersistenceFile::Entry> entry =
        savedStacks.entryContainingNote(noteID);
    if (!entry || entry->orderedNoteIDs.size() < 2 || isStackBusy(entry->id))
        return false;
    openSavedStack(entry->id, false, noteID);
    // The stack may have opened with the note peeked out of it, as it was closed.
    returnPeekedMemberOfLiveStack(noteID);
    return true;
}

bool StackController::returnPeekedMemberOfLiveStack(const QUuid &noteID)
{
    NoteStack *stack = stackHolding(noteID);
    if (!stack || !stack->peekedOutIDs.contains(noteID))
        return false;
    memberPeeks().returnPeekedNote(noteID, *stack, false);
    return true;
}

void StackController::openLibraryNote(const QUuid &noteID)
{
    windows.stopAttachmentAudioPlayback();
    const QPointer<StackController> self(this);
    const auto opening = [self, noteID] {
        if (!self)
            return;
        self->windows.openNoteRestoringStack(noteID, true, true);
        self->windows.bumpStateRevision({noteID});
    };
    if (!windows.hideFullPicture(0.3, opening))
        opening();
}

void StackController::closeStack(NoteStack &stack)
{
    if (!isLive(&stack))
        return;
    const QPointer<StackController> self(this);
    const QPointer<NoteStack> target(&stack);
    // Once the members have faded out; a show meanwhile keeps the stack open.
    auto close = [self, target] {
        if (!self || !target || !self->isLive(target))
            return;
        StackController &stacks = *self;
        NoteStack &closing = *target;
        const ClosedStackSnapshot snapshot = closedStackSnapshot(closing, stacks);
        stacks.peek().lastClosedStack = snapshot;
        // The catalogue takes the stack as it is now, and how to show it again.
        if (const std::optional<StackPersistenceFile::Entry> live =
                stacks.stackPersistence().persistenceEntry(closing))
            stacks.savedStacks.mergeLiveEntries(
                {*live}, stacks.windows.scheduler().clock().now().toQDateTime());
        if (std::optional<StackPersistenceFile::Entry> entry =
                stacks.savedStacks.entryWithID(closing.id)) {
            entry->presentation = snapshot;
            stacks.savedStacks.upsert(*entry);
        }
        const QList<QUuid> members = closing.orderedNoteIDs;
        const QUuid stackID = closing.id;
        const std::optional<QUuid> representative = closing.dragAnchorMemberID();
        stacks.dissolveStack(&closing, true, false, true);
        for (const QUuid &member : members) {
            stacks.windows.closeWindowKeepingNote(member);
            stacks.savedStacks.markMemberClosed(member);
        }
        // After the members' closes, which forget a target they are not members of.
        if (representative)
            stacks.peek().rememberClosedStack(stackID, *representative);
        stacks.persistStacksNow();
    };
    // A collapsed stack's members are out of sight already; the hide leaves such a stack alone.
    if (stack.isCollapsed)
        close();
    else
        peek().hideWholeStack(stack, true, std::move(close));
}
