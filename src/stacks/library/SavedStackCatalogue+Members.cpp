/*
 * Edits the saved catalogue of stacks and bookmarks. The stack edits first persist, then read the
 * entries, build a changed list and, except for the merge of two piles, pass it to
 * applyLibraryStackChange, which rebuilds the desktop and pushes an undo command when given an
 * undo stack. The merge sets the entries directly and leaves the desktop to its caller. Bookmarks
 * take a separate path: a use stamp is set in place, and an undo is checked against the present
 * list before it is committed.
 */
#include "stacks/library/SavedStackCatalogue.h"

#include "model/stacks/StackLimits.h"
#include "model/stacks/saved/SavedStackLibrary.h"
#include "model/stacks/saved/UpdatedStackEntries.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/StackUpdateErrorAlert.h"
#include "stacks/library/SavedStackCataloguePeers.h"
#include "stacks/persistence/StackPersistence.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QDateTime>
#include <QtGui/QUndoStack>
#include <algorithm>

namespace {

using Entry = StackPersistenceFile::Entry;

// The catalogue with the entry put in place of every entry with its id.
QList<Entry> replacingEntry(QList<Entry> entries, const Entry &replacement)
{
    for (Entry &entry : entries) {
        if (entry.id == replacement.id)
            entry = replacement;
    }
    return entries;
}

// If two copies share an id, the later one wins, because insert overwrites.
QHash<QUuid, Entry> byID(const QList<Entry> &copies)
{
    QHash<QUuid, Entry> indexed;
    for (const Entry &copy : copies)
        indexed.insert(copy.id, copy);
    return indexed;
}

// Using a copy stamps it; that is no edit an undo must respect.
bool differsBeyondUse(Entry a, Entry b)
{
    // Both entries are taken by value, so levelling the stamp leaves the caller's copies alone.
    a.lastUsedAt = b.lastUsedAt;
    return a != b;
}

// Whether the copy is in one list only, or differs between them.
bool bookmarkDiffers(const QUuid &id, const QHash<QUuid, Entry> &first,
                     const QHash<QUuid, Entry> &second)
{
    const auto a = first.constFind(id);
    const auto b = second.constFind(id);
    // Presence is compared first, so the dereference below happens only when both lists hold the
    // copy. An id missing from both counts as equal.
    if ((a == first.cend()) != (b == second.cend()))
        return true;
    return a != first.cend() && *a != *b;
}

} // namespace

std::expected<void, SavedStackError>
SavedStackCatalogue::reorderStack(const QUuid &stackID, const QUuid &noteID,
                                  const std::optional<QUuid> &before, QUndoStack *undoStack)
{
    persistStacksNow();
    std::optional<Entry> entry = room.savedStacks.entryWithID(stackID);
    // An unknown stack, a note outside it or a note placed before itself counts as success with
    // nothing to do.
    if (!entry || !entry->orderedNoteIDs.contains(noteID) || before == noteID)
        return {};
    QList<QUuid> ids = entry->orderedNoteIDs;
    // The note comes out before the anchor is looked up, so the index fits the shortened list.
    // Moving A before C in [A, B, C] leaves [B, C], finds C at 1 and gives [B, A, C]. With no
    // anchor, or one not in the stack, the note goes to the end.
    ids.removeAll(noteID);
    const qsizetype anchor = before ? ids.indexOf(*before) : -1;
    ids.insert(anchor < 0 ? ids.size() : anchor, noteID);
    entry->orderedNoteIDs = ids;
    // If the order comes out the same, the commit finds no changed entry and no undo step is
    // pushed.
    return applyLibraryStackChange({.entries = replacingEntry(room.savedStacks.entries(), *entry),
                                    .actionName = tr("Reorder Stack"),
                                    .undoStack = undoStack});
}

std::expected<void, SavedStackError>
SavedStackCatalogue::removeFromSavedStack(const QUuid &noteID, QUndoStack *undoStack)
{
    persistStacksNow();
    QList<Entry> entries;
    // Works on copies of the entries, and one left without notes is dropped from the new list. A
    // stack reduced to a single note stays.
    for (Entry entry : room.savedStacks.entries()) {
        entry.orderedNoteIDs.removeAll(noteID);
        if (entry.closedMemberIDs)
            entry.closedMemberIDs->removeAll(noteID);
        if (!entry.orderedNoteIDs.isEmpty())
            entries.append(entry);
    }
    return applyLibraryStackChange(
        {.entries = entries, .actionName = tr("Remove from Stack"), .undoStack = undoStack});
}

std::expected<void, SavedStackError>
SavedStackCatalogue::combineStacks(const QList<QUuid> &stackIDs, const QUuid &targetStackID,
                                   QUndoStack *undoStack)
{
    persistStacksNow();
    QList<QUuid> moved;
    for (const QUuid &sourceID : stackIDs) {
        if (sourceID == targetStackID)
            continue;
        const std::optional<Entry> source = room.savedStacks.entryWithID(sourceID);
        // One missing source refuses the whole combination before any entry has been changed.
        if (!source)
            return std::unexpected(SavedStackError::changed());
        moved.append(source->orderedNoteIDs);
    }
    const auto updated = updatedStackEntries(moved, targetStackID, room.savedStacks.entries());
    if (!updated)
        return std::unexpected(updated.error());
    if (*updated == room.savedStacks.entries())
        return {};
    // The moved notes are named so that the commit also requires them to be loaded and commits
    // their pending edits.
    return applyLibraryStackChange({.entries = *updated,
                                    .noteIDs = QSet<QUuid>(moved.cbegin(), moved.cend()),
                                    .actionName = tr("Combine Stacks"),
                                    .undoStack = undoStack});
}

void SavedStackCatalogue::restoreDeletedNoteMembership(
    const QUuid &noteID, const std::optional<DeletedNoteEntry::StackMembership> &membership)
{
    // Every refusal is silent: the note stays restored outside any stack.
    if (!membership)
        return;
    persistStacksNow();
    // A note that already belongs to a stack stays there, so it is never listed in a second one.
    if (room.savedStacks.entryContainingNote(noteID))
        return;
    std::optional<Entry> entry = room.savedStacks.entryWithID(membership->stackID);
    if (!entry || entry->orderedNoteIDs.size() >= stackMemberLimit)
        return;
    // The stack may have shrunk or grown since the index was recorded. Index 7 in a stack of 3
    // becomes 3, the end, and a negative index becomes 0.
    const qsizetype index = std::clamp<qint64>(membership->index, 0, entry->orderedNoteIDs.size());
    entry->orderedNoteIDs.insert(index, noteID);
    // No undo stack is passed, so this restoration adds no undo step of its own.
    const auto applied =
        applyLibraryStackChange({.entries = replacingEntry(room.savedStacks.entries(), *entry),
                                 .noteIDs = {noteID},
                                 .actionName = tr("Restore Note")});
    if (!applied)
        presentStackUpdateError(applied.error());
}

// Returns false without setting the merged entries when writes are refused, the save failed, the
// source has no entry or the update is rejected. Only the last case shows an alert here.
bool SavedStackCatalogue::mergeSavedEntries(const NoteStack &source, const NoteStack &target)
{
    if (room.registry.stackPersistence().stackWritesRefused())
        return false;
    persistStacksNow();
    // Checked after persisting, so that a failure of that write also stops the merge.
    if (room.savedStacks.saveError())
        return false;
    const std::optional<Entry> entry = room.savedStacks.entryWithID(source.id);
    if (!entry)
        return false;
    auto updated =
        updatedStackEntries(entry->orderedNoteIDs, target.id, room.savedStacks.entries());
    if (!updated) {
        presentStackUpdateError(updated.error());
        return false;
    }
    // The members neither pile shows stay listed as closed members of the merged stack.
    QSet<QUuid> shown(source.orderedNoteIDs.cbegin(), source.orderedNoteIDs.cend());
    shown.unite(QSet<QUuid>(target.orderedNoteIDs.cbegin(), target.orderedNoteIDs.cend()));
    const auto merged = std::find_if(updated->begin(), updated->end(), [&](const Entry &candidate) {
        return candidate.id == target.id;
    });
    if (merged != updated->end()) {
        QList<QUuid> closed;
        for (const QUuid &id : std::as_const(merged->orderedNoteIDs)) {
            if (!shown.contains(id))
                closed.append(id);
        }
        // Replaces any earlier closed list, even with an empty one. If the piles show A and B and
        // the merged entry lists A, B and C, only C is closed.
        merged->closedMemberIDs = closed;
    }
    // The caller merges the piles on the desktop and schedules the save.
    room.savedStacks.setEntries(*updated);
    return true;
}

void SavedStackCatalogue::markBookmarkUsed(const QUuid &bookmarkID)
{
    QList<Entry> bookmarks = room.savedStacks.bookmarks();
    const auto copy = std::find_if(bookmarks.begin(), bookmarks.end(), [&](const Entry &bookmark) {
        return bookmark.id == bookmarkID;
    });
    if (copy == bookmarks.end())
        return;
    copy->lastUsedAt = room.windows.scheduler().clock().now().toQDateTime();
    room.savedStacks.setBookmarks(bookmarks);
    room.registry.scheduleStackPersistence();
}

// Undoes only the copies that differ between the recorded and restored lists. All of them are
// checked before anything is rebuilt, so a conflict on one leaves every bookmark as it is.
bool SavedStackCatalogue::undoBookmarkChange(const BookmarkUndoRecord &record)
{
    const QList<Entry> &current = room.savedStacks.bookmarks();
    const QHash<QUuid, Entry> now = byID(current);
    const QHash<QUuid, Entry> recorded = byID(record.current);
    const QHash<QUuid, Entry> restoring = byID(record.restored);
    QSet<QUuid> changed;
    // Taking the ids from both lists catches copies that were added as well as those removed.
    for (const QUuid &id : recorded.keys() + restoring.keys()) {
        if (bookmarkDiffers(id, recorded, restoring))
            changed.insert(id);
    }
    for (const QUuid &id : std::as_const(changed)) {
        const auto present = now.constFind(id);
        const auto expected = recorded.constFind(id);
        const bool inNow = present != now.cend();
        // The copy must be present or absent just as recorded, and if present, unchanged apart
        // from its use stamp.
        if (inNow != (expected != recorded.cend()) ||
            (inNow && differsBeyondUse(*present, *expected))) {
            presentStackUpdateError(SavedStackError::changed());
            return false;
        }
    }
    QList<Entry> bookmarks;
    // Copies the change did not touch keep their present content and order, including any added
    // since.
    for (const Entry &copy : current) {
        if (!changed.contains(copy.id))
            bookmarks.append(copy);
    }
    // Each copy taken back returns to its place in the restored list, as far as the list
    // now allows.
    for (qsizetype index = 0; index < record.restored.size(); ++index) {
        Entry copy = record.restored[index];
        if (!changed.contains(copy.id))
            continue;
        // A copy that still exists keeps its present use stamp, so undoing does not turn it back.
        if (const auto present = now.constFind(copy.id); present != now.cend())
            copy.lastUsedAt = present->lastUsedAt;
        // Going through the indexes in ascending order puts earlier copies in place first. With
        // [A, B, C] restored, only C changed and B gone since, C has index 2 but the list holds
        // just A, so it goes in at 1.
        bookmarks.insert(std::min(index, bookmarks.size()), copy);
    }
    if (const auto committed = commitBookmarks(bookmarks, nullptr, record.actionName); !committed) {
        presentStackUpdateError(committed.error());
        return false;
    }
    return true;
}
