/*
 * Works out the move in three steps: pick the notes new to the target, collect their remembered
 * sizes from the whole list, then rebuild the list from changed copies of the entries. Both
 * failures are returned before anything is built.
 */
#include "model/stacks/saved/UpdatedStackEntries.h"

#include "model/stacks/StackLimits.h"

#include <QtCore/QSet>
#include <algorithm>

using Entry = StackPersistenceFile::Entry;
using MemberEditSize = Entry::MemberEditSize;

std::expected<QList<Entry>, SavedStackError> updatedStackEntries(const QList<QUuid> &noteIDs,
                                                                 const QUuid &targetStackID,
                                                                 const QList<Entry> &entries)
{
    const auto target = std::find_if(entries.cbegin(), entries.cend(),
                                     [&](const Entry &entry) { return entry.id == targetStackID; });
    if (target == entries.cend())
        return std::unexpected(SavedStackError::changed());
    QList<QUuid> incoming;
    QSet<QUuid> moving;
    for (const QUuid &id : noteIDs) {
        if (moving.contains(id) || target->orderedNoteIDs.contains(id))
            continue;
        moving.insert(id);
        incoming.append(id);
    }
    // Only new notes count: a target of 5 given three different ids, one of which it holds, is
    // checked as 7.
    if (target->orderedNoteIDs.size() + incoming.size() > stackMemberLimit)
        return std::unexpected(SavedStackError::capacity());
    if (incoming.isEmpty())
        return entries;

    const auto isMoving = [&](const QUuid &id) {
        return moving.contains(id);
    };
    const auto sizeIsMoving = [&](const MemberEditSize &size) {
        return moving.contains(size.noteID);
    };
    // Collected before the loop below, which strips the sizes from their old entries and may reach
    // the target first.
    QList<MemberEditSize> carried;
    for (const Entry &entry : entries)
        for (const MemberEditSize &size : entry.memberEditSizes.value_or(QList<MemberEditSize>()))
            if (sizeIsMoving(size))
                carried.append(size);

    QList<Entry> result;
    for (Entry entry : entries) {
        // Done for the target too, so a note that joins it is no longer listed as closed there.
        if (entry.closedMemberIDs)
            entry.closedMemberIDs->removeIf(isMoving);
        if (entry.id == targetStackID) {
            entry.orderedNoteIDs.append(incoming);
            QList<MemberEditSize> sizes = entry.memberEditSizes.value_or(QList<MemberEditSize>());
            // carried already includes sizes the target held for these notes; without this they
            // would appear twice.
            sizes.removeIf(sizeIsMoving);
            entry.memberEditSizes = sizes + carried;
        } else {
            entry.orderedNoteIDs.removeIf(isMoving);
            if (entry.memberEditSizes)
                entry.memberEditSizes->removeIf(sizeIsMoving);
        }
        if (!entry.orderedNoteIDs.isEmpty())
            result.append(entry);
    }
    return result;
}
