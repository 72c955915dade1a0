/*
 * Keeps the catalogue of stacks and announces its changes. The methods that change entries edit a
 * copy of the list and hand it to `setEntries`, the one place that stores it and decides whether
 * `entriesChanged` fires. Merging live stacks takes their notes out of the other entries first,
 * then restores closed members and dates from the old entry before replacing it. Bookmarks, save
 * error and focus request are held apart from the entries, each with a signal sent only on a real
 * change.
 */
#include "model/stacks/saved/SavedStackLibrary.h"

#include "model/stacks/StackMemberLists.h"
#include "model/values/AssignIfChanged.h"

#include <algorithm>

namespace {

using Entry = StackPersistenceFile::Entry;

// Takes the notes out of the entry's members, closed members and remembered sizes.
void removeNotes(Entry &entry, const QSet<QUuid> &notes)
{
    const auto listed = [&](const QUuid &id) {
        return notes.contains(id);
    };
    entry.orderedNoteIDs.removeIf(listed);
    // An absent list stays absent: `entryDisplayDiffers` would count a new empty one as a change.
    if (entry.closedMemberIDs)
        entry.closedMemberIDs->removeIf(listed);
    if (entry.memberEditSizes)
        entry.memberEditSizes->removeIf(
            [&](const Entry::MemberEditSize &size) { return notes.contains(size.noteID); });
}

// The entries with the notes taken out of every one but the kept one; an entry left without
// notes goes.
QList<Entry> withoutNotesOutside(const QList<Entry> &entries, const QSet<QUuid> &notes,
                                 const QUuid &keptStackID)
{
    QList<Entry> result;
    for (Entry entry : entries) {
        // The kept entry skips the emptiness test as well, so it stays even without notes. Any
        // other entry without notes goes, also one that had none before.
        if (entry.id != keptStackID) {
            removeNotes(entry, notes);
            if (entry.orderedNoteIDs.isEmpty())
                continue;
        }
        result.append(entry);
    }
    return result;
}

qsizetype indexOfEntry(const QList<Entry> &entries, const QUuid &id)
{
    const auto found = std::find_if(entries.cbegin(), entries.cend(),
                                    [&](const Entry &entry) { return entry.id == id; });
    return found == entries.cend() ? -1 : found - entries.cbegin();
}

// The live entry takes the catalogue's dates and gets back the closed members that it does
// not show, each at its former place.
void carryOver(Entry &live, const Entry &old, const QDateTime &now)
{
    live.createdAt = old.createdAt.value_or(now);
    live.lastUsedAt = old.lastUsedAt.value_or(now);
    // `keep` ends up as the formerly closed members that the live stack does not show: with B and
    // D closed before and A and B live now, only D remains.
    QSet<QUuid> keep;
    for (const QUuid &id : old.closedMemberIDs.value_or(QList<QUuid>()))
        keep.insert(id);
    for (const QUuid &id : live.orderedNoteIDs)
        keep.remove(id);
    // The old list is walked again because the set has lost its order.
    QList<QUuid> closed;
    for (const QUuid &id : old.closedMemberIDs.value_or(QList<QUuid>()))
        if (keep.contains(id))
            closed.append(id);
    // This replaces whatever the live entry held, and leaves an empty list rather than an absent
    // one when nothing is kept.
    live.closedMemberIDs = closed;
    QList<Entry::MemberEditSize> sizes =
        live.memberEditSizes.value_or(QList<Entry::MemberEditSize>());
    for (const Entry::MemberEditSize &size :
         old.memberEditSizes.value_or(QList<Entry::MemberEditSize>()))
        if (keep.contains(size.noteID))
            sizes.append(size);
    live.memberEditSizes = sizes;
    // Going up through the old order makes each index right by the time it is used. With A, B, C,
    // D before and A, C live, B goes in at 1 and D then at 3, giving A, B, C, D. The minimum caps
    // an index beyond the end when the live list has become shorter.
    for (qsizetype i = 0; i < old.orderedNoteIDs.size(); ++i)
        if (keep.contains(old.orderedNoteIDs[i]))
            live.orderedNoteIDs.insert(std::min(i, live.orderedNoteIDs.size()),
                                       old.orderedNoteIDs[i]);
}

} // namespace

SavedStackLibrary::SavedStackLibrary(QObject *parent) : QObject(parent) {}

std::optional<Entry> SavedStackLibrary::entryWithID(const QUuid &stackID) const
{
    const qsizetype index = indexOfEntry(m_entries, stackID);
    return index < 0 ? std::nullopt : std::optional(m_entries[index]);
}

// The result is a copy of the first match in catalogue order; changing it does not change the
// catalogue.
std::optional<Entry> SavedStackLibrary::entryContainingNote(const QUuid &noteID) const
{
    for (const Entry &entry : m_entries)
        if (entry.orderedNoteIDs.contains(noteID))
            return entry;
    return std::nullopt;
}

bool SavedStackLibrary::entryDisplayDiffers(const Entry &a, const Entry &b)
{
    return a.id != b.id || a.orderedNoteIDs != b.orderedNoteIDs || a.name != b.name ||
           a.folderID != b.folderID || a.lastUsedAt != b.lastUsedAt ||
           a.isCollapsed != b.isCollapsed || a.closedMemberIDs != b.closedMemberIDs;
}

void SavedStackLibrary::setEntries(const QList<Entry> &entries)
{
    if (entries == m_entries)
        return;
    // Worked out before the list is replaced, as it needs both. The sizes are compared first
    // because this form of `std::equal` reads the second list as far as the first one goes.
    // Entries are compared by position, so a new order counts as a change.
    const bool shown =
        entries.size() != m_entries.size() ||
        !std::equal(entries.cbegin(), entries.cend(), m_entries.cbegin(),
                    [](const Entry &a, const Entry &b) { return !entryDisplayDiffers(a, b); });
    // Stored even when nothing shown changed, so that fields the library does not show stay
    // current.
    m_entries = entries;
    if (shown)
        Q_EMIT entriesChanged();
}

void SavedStackLibrary::upsert(const Entry &entry)
{
    QList<Entry> entries = m_entries;
    const qsizetype index = indexOfEntry(entries, entry.id);
    if (index < 0)
        entries.append(entry);
    else
        entries[index] = entry;
    setEntries(entries);
}

void SavedStackLibrary::removeEntry(const QUuid &stackID)
{
    QList<Entry> entries = m_entries;
    entries.removeIf([&](const Entry &entry) { return entry.id == stackID; });
    setEntries(entries);
}

void SavedStackLibrary::removeNotesFromOtherEntries(const QList<QUuid> &noteIDs,
                                                    const QUuid &keptStackID)
{
    setEntries(withoutNotesOutside(m_entries, QSet<QUuid>(noteIDs.cbegin(), noteIDs.cend()),
                                   keptStackID));
}

void SavedStackLibrary::markMemberClosed(const QUuid &noteID)
{
    // The entry is a copy, so the change takes effect only through the `upsert` at the end. The
    // note stays in `orderedNoteIDs`, which is where `carryOver` later finds its place.
    std::optional<Entry> entry = entryContainingNote(noteID);
    if (!entry)
        return;
    QList<QUuid> closed = entry->closedMemberIDs.value_or(QList<QUuid>());
    if (!closed.contains(noteID))
        closed.append(noteID);
    entry->closedMemberIDs = closed;
    upsert(*entry);
}

void SavedStackLibrary::mergeLiveEntries(const QList<Entry> &liveEntries, const QDateTime &now)
{
    // Each live entry works on the outcome of the one before, so if two list the same note the
    // later one takes it. The single `setEntries` at the end means one signal at most.
    QList<Entry> list = m_entries;
    for (Entry live : liveEntries) {
        QList<Entry> rebuilt = withoutNotesOutside(
            list, QSet<QUuid>(live.orderedNoteIDs.cbegin(), live.orderedNoteIDs.cend()), live.id);
        // Looked up in the rebuilt list, since dropped entries may have shifted the positions.
        const qsizetype index = indexOfEntry(rebuilt, live.id);
        if (index < 0) {
            live.createdAt = now;
            live.lastUsedAt = now;
            rebuilt.append(live);
        } else {
            carryOver(live, rebuilt[index], now);
            rebuilt[index] = live;
        }
        list = rebuilt;
    }
    setEntries(list);
}

QList<Entry> SavedStackLibrary::sanitizeEntries(const QList<Entry> &entries, QSet<QUuid> takenIDs)
{
    QList<Entry> result;
    for (Entry entry : entries) {
        // The set is this call's own copy and grows as it goes, so the first entry with an id wins
        // over later ones.
        if (takenIDs.contains(entry.id))
            continue;
        takenIDs.insert(entry.id);
        entry.orderedNoteIDs = uuidsUniquedPreservingOrder(entry.orderedNoteIDs);
        const QSet<QUuid> members(entry.orderedNoteIDs.cbegin(), entry.orderedNoteIDs.cend());
        if (entry.memberEditSizes)
            entry.memberEditSizes->removeIf([&](const Entry::MemberEditSize &size) {
                return !members.contains(size.noteID) || !size.isUsable();
            });
        result.append(entry);
    }
    return result;
}

void SavedStackLibrary::setBookmarks(const QList<Entry> &bookmarks)
{
    if (assignIfChanged(m_bookmarks, bookmarks))
        Q_EMIT bookmarksChanged();
}

void SavedStackLibrary::setSaveError(const std::optional<QString> &error)
{
    if (assignIfChanged(m_saveError, error))
        Q_EMIT saveErrorChanged();
}

void SavedStackLibrary::setFocusRequest(const std::optional<QUuid> &stackID)
{
    if (assignIfChanged(m_focusRequest, stackID))
        Q_EMIT focusRequestChanged();
}

void SavedStackLibrary::revealInLibrary(const QUuid &stackID)
{
    if (!entryWithID(stackID))
        return;
    // The request is set before the signal because the window reads it on opening. Asking for the
    // same stack twice sends no second `focusRequestChanged`, but the open request still goes out.
    setFocusRequest(stackID);
    Q_EMIT libraryOpenRequested();
}
