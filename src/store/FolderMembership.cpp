/*
 * Answers which notes a folder holds, changes the folder sets of notes and keeps the saved note
 * orders in step. Every membership query first builds the set of existing folder identifiers and
 * tests notes against it, so stale identifiers in a record have no effect. The order functions
 * work on a map from list key to note identifiers, and removing notes from it erases a list that
 * ends up empty.
 */
#include "store/FolderMembership.h"

#include "model/note/FolderNoteOrders.h"
#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/RecordIDs.h"

namespace {

bool isInFolder(const NoteRecord &note, const QSet<QUuid> &existing,
                const std::optional<QUuid> &folderID)
{
    // A note whose identifiers all name deleted folders shares none with the existing set, so it
    // counts as unfiled.
    if (!folderID)
        return !note.folderIDs.intersects(existing);
    return existing.contains(*folderID) && note.folderIDs.contains(*folderID);
}

// Returns whether the map changed. A list that was already empty is erased too, and that counts as
// a change even though no identifier was removed.
bool removeFromList(FolderMembership::NoteOrders &orders, const QString &key,
                    const QSet<QUuid> &noteIDs)
{
    const auto found = orders.find(key);
    if (found == orders.end())
        return false;
    const qsizetype removed =
        found->removeIf([&](const QUuid &id) { return noteIDs.contains(id); });
    if (!found->isEmpty())
        return removed > 0;
    orders.erase(found);
    return true;
}

} // namespace

namespace FolderMembership {

QList<NoteRecord> notesInFolder(const QList<NoteRecord> &notes, const QList<NoteFolder> &folders,
                                const std::optional<QUuid> &folderID)
{
    const QSet<QUuid> existing = recordIDSet(folders);
    QList<NoteRecord> selected;
    for (const NoteRecord &note : notes) {
        if (isInFolder(note, existing, folderID))
            selected.append(note);
    }
    return selected;
}

qsizetype noteCountInFolder(const QList<NoteRecord> &notes, const QList<NoteFolder> &folders,
                            const std::optional<QUuid> &folderID)
{
    const QSet<QUuid> existing = recordIDSet(folders);
    return std::count_if(notes.cbegin(), notes.cend(), [&](const NoteRecord &note) {
        return isInFolder(note, existing, folderID);
    });
}

std::map<std::optional<QUuid>, qsizetype> folderNoteCounts(const QList<NoteRecord> &notes,
                                                           const QList<NoteFolder> &folders)
{
    const QSet<QUuid> existing = recordIDSet(folders);
    std::map<std::optional<QUuid>, qsizetype> counts;
    for (const NoteRecord &note : notes) {
        // A note in two folders is counted in both, so the counts can add up to more than the
        // number of notes. One note in A and B plus one unfiled note give three entries of 1.
        const QSet<QUuid> memberships = note.folderIDs & existing;
        if (memberships.isEmpty())
            ++counts[std::nullopt];
        for (const QUuid &folder : memberships)
            ++counts[folder];
    }
    return counts;
}

// The callback edits the folder set in place and must return true when it did; on false the note
// gets no stamp and is missing from the result.
QSet<QUuid> refile(QList<NoteRecord> &notes, const QList<QUuid> &noteIDs, Date now,
                   const std::function<bool(QSet<QUuid> &folderIDs)> &change)
{
    // As a set, an identifier listed twice still runs the callback once, and one that matches no
    // note is ignored.
    const QSet<QUuid> requested(noteIDs.cbegin(), noteIDs.cend());
    QSet<QUuid> changed;
    if (requested.isEmpty())
        return changed;
    for (NoteRecord &note : notes) {
        if (!requested.contains(note.id) || !change(note.folderIDs))
            continue;
        note.modifiedAt = now;
        changed.insert(note.id);
    }
    return changed;
}

std::optional<NoteOrders> reconciledOrders(const NoteOrders &orders, const QList<NoteRecord> &notes,
                                           const QList<NoteFolder> &folders)
{
    const FolderNoteOrders::Orders given(orders.cbegin(), orders.cend());
    const FolderNoteOrders::Orders pruned = FolderNoteOrders::pruned(given, notes, folders);
    // Copied back into the caller's map type, so that the comparison below can tell whether
    // pruning altered anything.
    NoteOrders reconciled;
    for (auto it = pruned.cbegin(); it != pruned.cend(); ++it)
        reconciled.insert(it.key(), it.value());
    if (reconciled == orders)
        return std::nullopt;
    return reconciled;
}

bool removeFromFavoritesOrder(NoteOrders &orders, const QSet<QUuid> &noteIDs)
{
    return removeFromList(orders, FolderNoteOrders::favoritesKey, noteIDs);
}

bool removeFromEveryOrder(NoteOrders &orders, const QUuid &noteID)
{
    bool changed = false;
    // keys() returns a separate list, so erasing entries from the map does not disturb the loop.
    // The removal stands left of the || because it must run for every key, even after one has
    // already changed.
    for (const QString &key : orders.keys())
        changed = removeFromList(orders, key, {noteID}) || changed;
    return changed;
}

} // namespace FolderMembership
