#include "stacks/library/SavedStackCatalogue.h"

#include "model/stacks/StackDropMath.h"
#include "model/stacks/saved/SavedStackLibrary.h"
#include "model/stacks/saved/StackRestoreSanitizer.h"
#include "stacks/NoteStack.h"
#include "stacks/StackLifecycle.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/library/LibraryStackUndoCommand.h"
#include "stacks/library/SavedStackCataloguePeers.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/opening/SavedStackOpening.h"
#include "stacks/peek/PeekController.h"
#include "stacks/persistence/StackPersistence.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <QtGui/QUndoStack>
#include <algorithm>

namespace {

using Entry = StackPersistenceFile::Entry;
using SpringRecord = StackPersistenceFile::SpringRecord;

// The released members of a removed stack spread this far apart on each axis.
constexpr double fanOutStep = 36;

const Entry *firstEntryWithID(const QList<Entry> &entries, const QUuid &id)
{
    const auto found = std::find_if(entries.cbegin(), entries.cend(),
                                    [&](const Entry &entry) { return entry.id == id; });
    return found == entries.cend() ? nullptr : &*found;
}

// The ids whose first entry differs between the two catalogues; an entry added or removed
// differs from its absence.
QSet<QUuid> changedStackIDs(const QList<Entry> &before, const QList<Entry> &after)
{
    QSet<QUuid> ids;
    for (const Entry &entry : before)
        ids.insert(entry.id);
    for (const Entry &entry : after)
        ids.insert(entry.id);
    QSet<QUuid> changed;
    for (const QUuid &id : std::as_const(ids)) {
        const Entry *old = firstEntryWithID(before, id);
        const Entry *updated = firstEntryWithID(after, id);
        if (!old || !updated || *old != *updated)
            changed.insert(id);
    }
    return changed;
}

// The members of the changed entries, old and new, then the action's own notes; each once.
QList<QUuid> involvedNoteIDs(const QList<Entry> &before, const QList<Entry> &after,
                             const QSet<QUuid> &changed, const QSet<QUuid> &extra)
{
    QList<QUuid> notes;
    QSet<QUuid> seen;
    const auto add = [&](const QUuid &noteID) {
        if (!seen.contains(noteID)) {
            seen.insert(noteID);
            notes.append(noteID);
        }
    };
    for (const QList<Entry> *entries : {&before, &after}) {
        for (const Entry &entry : *entries) {
            if (changed.contains(entry.id))
                std::ranges::for_each(entry.orderedNoteIDs, add);
        }
    }
    std::ranges::for_each(extra, add);
    return notes;
}

// The Spring keeps the bubbles of notes no entry lists and the stacks of two notes or more,
// each once, the first listing winning.
std::optional<SpringRecord> reconciledSpring(const std::optional<SpringRecord> &base,
                                             const QList<Entry> &entries,
                                             const QList<QUuid> &bubbledNoteIDs)
{
    if (!base)
        return std::nullopt;
    QSet<QUuid> looseBubbles(bubbledNoteIDs.cbegin(), bubbledNoteIDs.cend());
    QSet<QUuid> pileIDs;
    for (const Entry &entry : entries) {
        for (const QUuid &noteID : entry.orderedNoteIDs)
            looseBubbles.remove(noteID);
        if (entry.orderedNoteIDs.size() >= 2)
            pileIDs.insert(entry.id);
    }
    return StackRestoreSanitizer::sanitizeSpring(*base, looseBubbles, pileIDs);
}

// The members of the collapsed stacks taken down: those to show again (not peeked out), and
// every member of a stack the user hid.
struct CollapsedMembers
{
    QList<QUuid> shown;
    QSet<QUuid> hidden;
};

// A member of a removed entry that no entry holds now, where its visible window stands, at its
// remembered size when that is usable.
std::optional<StackDropMath::Target> releasedMemberFrame(const SavedStackCatalogue &catalogue,
                                                         const QUuid &noteID, const Entry &removed)
{
    const StackWindowServices &windows = catalogue.room.windows;
    if (catalogue.room.savedStacks.entryContainingNote(noteID) ||
        !windows.isNoteWindowVisible(noteID))
        return std::nullopt;
    std::optional<Rect> frame = windows.noteWindowFrame(noteID);
    if (!frame)
        return std::nullopt;
    const QList<Entry::MemberEditSize> sizes =
        removed.memberEditSizes.value_or(QList<Entry::MemberEditSize>());
    const auto size = std::ranges::find(sizes, noteID, &Entry::MemberEditSize::noteID);
    if (size != sizes.cend() && size->isUsable())
        frame->size = Size(size->width, size->height);
    return StackDropMath::Target{noteID, *frame};
}

// The visible members a removed stack let go spread out from its last member, a step at a
// time towards the middle of the screen.
void fanOutReleasedMembers(SavedStackCatalogue &catalogue, const Entry &removed)
{
    StackWindowServices &windows = catalogue.room.windows;
    QList<StackDropMath::Target> kept;
    for (auto noteID = removed.orderedNoteIDs.crbegin(); noteID != removed.orderedNoteIDs.crend();
         ++noteID) {
        if (const auto released = releasedMemberFrame(catalogue, *noteID, removed))
            kept.append(*released);
    }
    if (kept.size() < 2)
        return;
    std::optional<Rect> screen;
    if (const QWidget *first = windows.noteWindowWidget(kept.constFirst().id))
        screen = FlightWindowFrames::visibleScreenFrame(*first);
    if (!screen) {
        const QList<Rect> visibleFrames = windows.screenVisibleFrames();
        if (visibleFrames.isEmpty())
            return;
        screen = visibleFrames.constFirst();
    }
    const QHash<QUuid, Rect> targets =
        StackDropMath::unstackFrames(kept, *screen, fanOutStep, fanOutStep);
    QList<std::pair<QWidget *, Rect>> moves;
    for (const StackDropMath::Target &member : std::as_const(kept)) {
        QWidget *window = windows.noteWindowWidget(member.id);
        const auto target = targets.constFind(member.id);
        if (window && target != targets.cend())
            moves.append({window, *target});
    }
    catalogue.room.registry.frameFlights().flyFrames(moves, std::nullopt, std::nullopt, {}, 0);
}

// Why the change cannot be made now; nothing has changed when it is refused, but edits
// committed before a note that refused stay committed: they are the user's.
std::optional<SavedStackError> refusal(SavedStackCatalogue &catalogue, const QSet<QUuid> &changed,
                                       const QList<QUuid> &involved)
{
    if (std::ranges::any_of(changed, [&](const QUuid &id) {
            return catalogue.room.registry.savedStackOpening().isStackBusy(id);
        }))
        return SavedStackError::busy();
    if (!catalogue.allNotesLoaded(QSet<QUuid>(involved.cbegin(), involved.cend())))
        return SavedStackError::unavailable();
    for (const QUuid &noteID : involved) {
        if (!catalogue.room.windows.commitPendingEdits(noteID))
            return SavedStackError::busy();
    }
    return std::nullopt;
}

// The side the change replaces: the catalogue, the changed stacks on the desktop and those
// peeked out whole, the Spring as last written and the touched notes showing on their own.
SavedStackCatalogue::LibraryStackSide desktopBefore(const SavedStackCatalogue &catalogue,
                                                    const QList<Entry> &entries,
                                                    const QSet<QUuid> &changed,
                                                    const QList<NoteStack *> &affected,
                                                    const QList<QUuid> &involved)
{
    SavedStackCatalogue::LibraryStackSide before;
    before.entries = entries;
    const PeekController *peeks = catalogue.room.registry.peekIfMade();
    for (const NoteStack *stack : affected) {
        before.openStackIDs.insert(stack->id);
        if (peeks && peeks->isWholeStackPeekedOut(*stack))
            before.peekedStackIDs.insert(stack->id);
    }
    // A one-note entry shows as its note's plain window.
    for (const Entry &entry : entries) {
        if (changed.contains(entry.id) && entry.orderedNoteIDs.size() == 1 &&
            catalogue.room.windows.isNoteWindowVisible(entry.orderedNoteIDs.constFirst()))
            before.openStackIDs.insert(entry.id);
    }
    if (const auto &written = catalogue.room.persistence.lastStackPersistenceSnapshot)
        before.spring = written->spring;
    for (const QUuid &noteID : involved) {
        if (!catalogue.room.registry.stackHolding(noteID) &&
            catalogue.room.windows.isNoteWindowVisible(noteID))
            before.looseNoteIDs.insert(noteID);
    }
    return before;
}

CollapsedMembers collapsedMembersOf(const QList<NoteStack *> &affected,
                                    const QSet<QUuid> &userHiddenStackIDs)
{
    CollapsedMembers collapsed;
    for (const NoteStack *stack : affected) {
        if (!stack->isCollapsed)
            continue;
        for (const QUuid &member : stack->orderedNoteIDs) {
            if (!stack->peekedOutIDs.contains(member))
                collapsed.shown.append(member);
        }
        if (userHiddenStackIDs.contains(stack->id))
            collapsed.hidden.unite(
                QSet<QUuid>(stack->orderedNoteIDs.cbegin(), stack->orderedNoteIDs.cend()));
    }
    return collapsed;
}

// The bookmarks with the linked one pointing at its new source; `linkBefore` gets its former
// source, for the way back.
QList<Entry> relinkedBookmarks(QList<Entry> bookmarks,
                               const SavedStackCatalogue::BookmarkLink &link,
                               std::optional<SavedStackCatalogue::BookmarkLink> &linkBefore)
{
    for (Entry &bookmark : bookmarks) {
        if (bookmark.id != link.bookmarkID)
            continue;
        if (!linkBefore)
            linkBefore = SavedStackCatalogue::BookmarkLink{bookmark.id, bookmark.bookmarkSourceID};
        bookmark.bookmarkSourceID = link.sourceID;
    }
    return bookmarks;
}

// What the desktop is rebuilt from once the new catalogue is written.
struct DesktopPlan
{
    const QList<Entry> &entriesBefore;
    const QList<Entry> &entries;
    const QSet<QUuid> &changed;
    const QList<QUuid> &involved;
    QSet<QUuid> openStackIDs;
    QSet<QUuid> peekedStackIDs;
    std::optional<SpringRecord> spring;
    CollapsedMembers collapsed;
    const QSet<QUuid> &looseNoteIDs;
};

// Notes filed in a stack that stays closed lose their windows, the stacks to show come back
// from their new entries, and the notes left loose show as plain windows (those that showed
// so before an undone change open again), those of removed stacks fanned out.
void rebuildDesktop(SavedStackCatalogue &catalogue, const DesktopPlan &plan)
{
    StackWindowServices &windows = catalogue.room.windows;
    const SavedStackLibrary &saved = catalogue.room.savedStacks;
    for (const QUuid &noteID : plan.involved) {
        const std::optional<Entry> entry = saved.entryContainingNote(noteID);
        if (entry && !plan.openStackIDs.contains(entry->id))
            windows.closeWindowKeepingNote(noteID);
    }
    catalogue.reopenLibraryStacks(plan.openStackIDs, plan.entries, plan.spring,
                                  plan.peekedStackIDs);
    for (const QUuid &noteID : plan.collapsed.shown) {
        if (catalogue.room.registry.stackHolding(noteID))
            continue;
        const std::optional<Entry> entry = saved.entryContainingNote(noteID);
        if (!entry || plan.openStackIDs.contains(entry->id))
            catalogue.room.registry.memberMoves().reshowReleasedMember(
                noteID, plan.collapsed.hidden.contains(noteID));
    }
    for (const QUuid &noteID : plan.looseNoteIDs) {
        if (!catalogue.room.registry.stackHolding(noteID) && !saved.entryContainingNote(noteID) &&
            !windows.isNoteWindowVisible(noteID))
            windows.openNoteWindow(noteID);
    }
    for (const QUuid &noteID : plan.involved) {
        if (catalogue.room.registry.stackHolding(noteID))
            continue;
        windows.setForceTitleVisible(false, noteID);
        windows.applyWindowLevel(noteID);
    }
    for (const Entry &entry : plan.entriesBefore) {
        if (plan.changed.contains(entry.id) && !firstEntryWithID(plan.entries, entry.id))
            fanOutReleasedMembers(catalogue, entry);
    }
}

} // namespace

bool SavedStackCatalogue::allNotesLoaded(const QSet<QUuid> &noteIDs) const
{
    NoteStore &store = room.windows.store();
    return std::ranges::all_of(noteIDs,
                               [&](const QUuid &noteID) { return store.noteExists(noteID); });
}

std::expected<void, SavedStackError>
SavedStackCatalogue::applyLibraryStackChange(const LibraryStackChange &change)
{
    auto replaced = commitLibraryStackChange(change);
    if (!replaced)
        return std::unexpected(replaced.error());
    if (*replaced && change.undoStack)
        change.undoStack->push(
            makeLibraryStackUndoCommand(*this, std::move(**replaced), change.actionName));
    return {};
}

std::expected<std::optional<SavedStackCatalogue::LibraryStackSide>, SavedStackError>
SavedStackCatalogue::commitLibraryStackChange(const LibraryStackChange &change)
{
    if (room.registry.stackPersistence().stackWritesRefused())
        return std::unexpected(SavedStackError::save(QString()));
    const QList<Entry> entriesBefore = room.savedStacks.entries();
    const QSet<QUuid> changed = changedStackIDs(entriesBefore, change.entries);
    if (changed.isEmpty())
        return std::nullopt;
    const QList<QUuid> involved =
        involvedNoteIDs(entriesBefore, change.entries, changed, change.noteIDs);
    if (const std::optional<SavedStackError> refused = refusal(*this, changed, involved))
        return std::unexpected(*refused);

    QList<NoteStack *> affected;
    for (NoteStack *stack : std::as_const(room.stacks)) {
        if (changed.contains(stack->id))
            affected.append(stack);
    }
    LibraryStackSide before = desktopBefore(*this, entriesBefore, changed, affected, involved);
    DesktopPlan plan{entriesBefore,
                     change.entries,
                     changed,
                     involved,
                     change.openStackIDs.value_or(before.openStackIDs),
                     change.peekedStackIDs.value_or(before.peekedStackIDs),
                     reconciledSpring(change.spring ? change.spring : before.spring, change.entries,
                                      room.bubbles.noteBubblePanels.keys()),
                     collapsedMembersOf(affected, room.windows.userHiddenStacks()),
                     change.looseNoteIDs};

    // The saved entries outlive their stacks: they are what the catalogue is replaced from.
    for (NoteStack *stack : std::as_const(affected))
        room.registry.stackLifecycle().dissolveStack(stack, false, true, true);
    const QList<Entry> bookmarksBefore = room.savedStacks.bookmarks();
    if (change.bookmarkLink)
        room.savedStacks.setBookmarks(
            relinkedBookmarks(bookmarksBefore, *change.bookmarkLink, before.bookmarkLink));
    room.savedStacks.setEntries(change.entries);
    room.registry.stackPersistence().persistStacksNow(plan.spring);
    if (const std::optional<QString> error = room.savedStacks.saveError()) {
        // The desktop goes back as it was; the error stays for the library to show.
        room.savedStacks.setBookmarks(bookmarksBefore);
        room.savedStacks.setEntries(entriesBefore);
        reopenLibraryStacks(before.openStackIDs, entriesBefore, before.spring,
                            before.peekedStackIDs);
        return std::unexpected(SavedStackError::save(*error));
    }

    rebuildDesktop(*this, plan);
    room.registry.scheduleStackPersistence();
    if (PeekController *peek = room.registry.peekIfMade();
        peek && peek->lastClosedStack &&
        !room.savedStacks.entryWithID(peek->lastClosedStack->stackID))
        peek->lastClosedStack.reset();
    room.windows.bumpStateRevision(involved);
    return before;
}
