/*
 * Opens, rebuilds and closes saved stacks, moving them between the live registry and their entries
 * in the saved library. An opening refuses a busy stack, notes where loose members stand,
 * dissolves a live stack whose members no longer match its entry, and then either shows the live
 * stack or builds one from the entry. Closing runs the other way: snapshot and entry are stored
 * while the stack is still live, and only then is it dissolved and its windows closed. Callbacks
 * that may run later hold guarded pointers and check them before touching anything.
 */
#include "stacks/opening/SavedStackOpening.h"

#include "model/stacks/StackLimits.h"
#include "model/stacks/saved/SavedStackLibrary.h"
#include "model/values/Date.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackLifecycle.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackCollapsing.h"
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
#include "windows/services/stackwindows/NoteOpeningOverFullPicture.h"

#include <QtCore/QPointer>
#include <algorithm>

SavedStackOpening::SavedStackOpening(const StackRoom &room) : room(room) {}

bool SavedStackOpening::isStackBusy(const QUuid &stackID) const
{
    const NoteStack *stack = room.registry.liveStack(stackID);
    // With no live stack there is nothing to be busy, so a closed entry passes this check.
    if (!stack)
        return false;
    // One running flight is enough. The scan over the member windows comes last, so it runs only
    // when every other test has said no.
    return room.registry.stackDrag().hasOpenStackDrag(*stack) ||
           stack->drag.dragSettleWork.isPending() || stack->inFlightAnimations >= 1 ||
           stack->customSort.isCustomSortActive || stack->customSort.isCustomSortPreparing ||
           StackWindowOrderingPolicy::blockReason(room.registry.stackZOrder(), *stack)
               .has_value() ||
           std::any_of(
               stack->orderedNoteIDs.cbegin(), stack->orderedNoteIDs.cend(),
               [this](const QUuid &member) { return room.windows.isNoteWindowResizing(member); });
}

std::optional<std::pair<QUuid, Rect>>
SavedStackOpening::liveMemberFrame(const QUuid &noteID, const std::optional<QUuid> &focus) const
{
    // An absent focus compares unequal to every note, so it excludes nothing.
    if (focus == noteID || room.registry.stackHolding(noteID) ||
        !room.windows.isNoteWindowVisible(noteID))
        return std::nullopt;
    if (const std::optional<Rect> frame = room.windows.noteWindowFrame(noteID))
        return std::pair{noteID, *frame};
    return std::nullopt;
}

void SavedStackOpening::openSavedStack(const QUuid &entryID, bool quiet,
                                       const std::optional<QUuid> &focus)
{
    if (isStackBusy(entryID))
        return;
    const std::optional<StackPersistenceFile::Entry> entry = room.savedStacks.entryWithID(entryID);
    if (!entry)
        return;
    QHash<QUuid, Rect> liveFrames;
    // Taken before the dissolve below: a note still held by the live stack yields no frame, so its
    // windows are not mistaken for loose ones once the stack is gone.
    for (const QUuid &noteID : entry->orderedNoteIDs) {
        if (const auto frame = liveMemberFrame(noteID, focus))
            liveFrames.insert(frame->first, frame->second);
    }
    NoteStore &store = room.windows.store();
    const auto exists = [&store](const QUuid &noteID) {
        return store.noteExists(noteID);
    };

    // A live stack that lost or gained members since is built again from its entry, unless that
    // would leave a note of the entry out.
    if (NoteStack *live = room.registry.liveStack(entryID)) {
        // Sets compare membership and ignore order: a live A, B matches a saved B, A and stays. A
        // saved A, B, C leads to a rebuild if all three notes exist, but if C is gone from the
        // store the live stack stays as it is.
        const QSet<QUuid> shown(live->orderedNoteIDs.cbegin(), live->orderedNoteIDs.cend());
        const QSet<QUuid> saved(entry->orderedNoteIDs.cbegin(), entry->orderedNoteIDs.cend());
        if (shown != saved &&
            std::all_of(entry->orderedNoteIDs.cbegin(), entry->orderedNoteIDs.cend(), exists))
            room.registry.stackLifecycle().dissolveStack(live, false, false, true);
    }

    // Looked up again because the dissolve above may have removed the stack; the earlier pointer
    // must not be used here.
    if (NoteStack *live = room.registry.liveStack(entryID)) {
        if (live->isCollapsed) {
            room.registry.stackCollapsing().expandStack(*live, !quiet, !quiet);
        } else {
            room.windows.userHiddenStacks().remove(entryID);
            room.registry.peek().showWholeStack(*live, quiet);
        }
    } else {
        const QList<QUuid> available = room.registry.savedStackCatalogue().availableNoteIDs(*entry);
        // Leaves before the time of use is updated and before a write is scheduled.
        if (available.isEmpty())
            return;
        // A single remaining note opens as a plain window with no stack around it, yet the entry
        // still gets its new time of use below.
        if (available.size() == 1) {
            room.windows.openNoteWindowActivating(available.constFirst(), !quiet);
        } else {
            // Missing notes keep their places for when they come back; so do the notes past
            // the limit that folding closed members back in can bring an entry to.
            QList<QUuid> kept;
            // Walks the entry's own order, so the kept notes stay in it. With a limit of 3 and an
            // entry A, B, C, D, E whose B is unavailable, A, C and D are kept while B and E are
            // marked closed.
            for (const QUuid &noteID : entry->orderedNoteIDs) {
                if (!available.contains(noteID) || kept.size() == stackMemberLimit)
                    room.savedStacks.markMemberClosed(noteID);
                else
                    kept.append(noteID);
            }
            room.registry.peek().reopenClosedStack(
                makeOpeningSnapshot(*entry, kept, liveFrames, focus), quiet, true, false);
        }
    }

    // Read again because the loop above may have marked members closed in the library; storing the
    // copy from the start would put the old state back.
    if (std::optional<StackPersistenceFile::Entry> used = room.savedStacks.entryWithID(entryID)) {
        used->lastUsedAt = room.windows.scheduler().clock().now().toQDateTime();
        room.savedStacks.upsert(*used);
    }
    room.registry.scheduleStackPersistence();
}

bool SavedStackOpening::openSavedStackContainingNote(const QUuid &noteID)
{
    // A member peeked out of its live stack only goes back into the pile.
    if (returnPeekedMemberOfLiveStack(noteID))
        return true;
    const std::optional<StackPersistenceFile::Entry> entry =
        room.savedStacks.entryContainingNote(noteID);
    // Busy is tested here as well because openSavedStack returns nothing, so its own refusal could
    // not be reported. False leaves the note to the caller.
    if (!entry || entry->orderedNoteIDs.size() < 2 || isStackBusy(entry->id))
        return false;
    // The note is passed as the focus, so a loose window of its own is left out of the recorded
    // frames.
    openSavedStack(entry->id, false, noteID);
    // The stack may have opened with the note peeked out of it, as it was closed.
    returnPeekedMemberOfLiveStack(noteID);
    return true;
}

bool SavedStackOpening::returnPeekedMemberOfLiveStack(const QUuid &noteID)
{
    NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack || !stack->peekedOutIDs.contains(noteID))
        return false;
    room.registry.memberPeeks().returnPeekedNote(noteID, *stack, false);
    return true;
}

void SavedStackOpening::openLibraryNote(const QUuid &noteID)
{
    room.windows.opening().stopAttachmentAudioPlayback();
    // The opening may run after this object is gone, hence the guarded pointer.
    const QPointer<SavedStackOpening> self(this);
    const auto opening = [self, noteID] {
        if (!self)
            return;
        self->room.windows.opening().openNoteRestoringStack(noteID, true, true);
        self->room.windows.bumpStateRevision({noteID});
    };
    // A false answer means the opening has to be run here at once; otherwise it is left to the
    // callback handed over.
    if (!room.windows.opening().hideFullPicture(0.3, opening))
        opening();
}

void SavedStackOpening::closeStack(NoteStack &stack)
{
    if (!room.registry.isLive(&stack))
        return;
    const QPointer<SavedStackOpening> self(this);
    const QPointer<NoteStack> target(&stack);
    // Once the members have faded out; a show meanwhile keeps the stack open.
    auto close = [self, target] {
        // Checked again because the stack may have been dissolved, or this object destroyed, while
        // the members were fading.
        if (!self || !target || !self->room.registry.isLive(target))
            return;
        StackRegistry &stacks = self->room.registry;
        SavedStackLibrary &savedStacks = self->room.savedStacks;
        StackWindowServices &windows = self->room.windows;
        NoteStack &closing = *target;
        // Must come before the dissolve, while the stack still has its members to describe.
        const ClosedStackSnapshot snapshot = closedStackSnapshot(closing, stacks);
        stacks.peek().lastClosedStack = snapshot;
        // The catalogue takes the stack as it is now, and how to show it again.
        if (const std::optional<StackPersistenceFile::Entry> live =
                stacks.stackPersistence().persistenceEntry(closing))
            savedStacks.mergeLiveEntries({*live}, windows.scheduler().clock().now().toQDateTime());
        // Read after the merge, so the snapshot is added to the merged entry and not to an older
        // one.
        if (std::optional<StackPersistenceFile::Entry> entry =
                savedStacks.entryWithID(closing.id)) {
            entry->presentation = snapshot;
            savedStacks.upsert(*entry);
        }
        // Copied out now, since the stack is not to be read once it has been dissolved.
        const QList<QUuid> members = closing.orderedNoteIDs;
        const QUuid stackID = closing.id;
        const std::optional<QUuid> representative = closing.dragAnchorMemberID();
        stacks.stackLifecycle().dissolveStack(&closing, true, false, true);
        for (const QUuid &member : members) {
            windows.closeWindowKeepingNote(member);
            savedStacks.markMemberClosed(member);
        }
        // After the members' closes, which forget a target they are not members of.
        if (representative)
            stacks.peek().rememberClosedStack(stackID, *representative);
        // Closing writes at once, where an opening only schedules its write.
        stacks.persistStacksNow();
    };
    // A collapsed stack's members are out of sight already; the hide leaves such a stack alone.
    if (stack.isCollapsed)
        close();
    else
        room.registry.peek().hideWholeStack(stack, true, std::move(close));
}
