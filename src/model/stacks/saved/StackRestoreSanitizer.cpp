/*
 * Filters saved records against the ids that may be restored and returns repaired copies.
 * sanitizeEntries goes through the entries once, carrying the stacks seen and the notes claimed
 * from one to the next, so the order of the entries decides which stack keeps a shared note.
 * sanitizeSpring filters members in a similar way, and validEditSize decides which sizes stay.
 */
#include "model/stacks/saved/StackRestoreSanitizer.h"

#include <algorithm>

namespace StackRestoreSanitizer {

QList<StackPersistenceFile::Entry> sanitizeEntries(const QList<StackPersistenceFile::Entry> &entries,
                                                   const QSet<QUuid> &validNoteIDs, int capacity,
                                                   int minimumMembers)
{
    // first() below must not get a negative count. A capacity of 0 leaves no members, so each
    // stack is dropped.
    capacity = std::max(capacity, 0);
    QSet<QUuid> seenStacks;
    QSet<QUuid> claimedNotes;
    QList<StackPersistenceFile::Entry> result;
    for (const StackPersistenceFile::Entry &entry : entries) {
        const bool isNewStack = !seenStacks.contains(entry.id);
        seenStacks.insert(entry.id);
        QList<QUuid> members;
        QSet<QUuid> seenHere;
        for (const QUuid &noteID : entry.orderedNoteIDs) {
            if (!validNoteIDs.contains(noteID) || seenHere.contains(noteID))
                continue;
            seenHere.insert(noteID);
            if (claimedNotes.contains(noteID))
                continue;
            // Claimed even by a stack dropped below: no later stack takes the note.
            claimedNotes.insert(noteID);
            members.append(noteID);
        }
        // Tested only after the member loop, so a repeated stack still claims its notes.
        if (!isNewStack)
            continue;
        // Notes cut here stay claimed: with a capacity of 3, the last two of five new notes go to
        // no later stack.
        members = members.first(std::min<qsizetype>(members.size(), capacity));
        // At least 1, so an empty stack goes even when minimumMembers is 0.
        if (members.size() < std::max(minimumMembers, 1))
            continue;
        StackPersistenceFile::Entry repaired = entry;
        repaired.orderedNoteIDs = members;
        if (repaired.memberEditSizes) {
            QList<StackPersistenceFile::Entry::MemberEditSize> sizes;
            QSet<QUuid> sized;
            for (const auto &size : std::as_const(*repaired.memberEditSizes)) {
                // members is already cut to capacity, so sizes of cut notes go too.
                if (!members.contains(size.noteID) || sized.contains(size.noteID))
                    continue;
                // The first size listed for a note decides, usable or not.
                sized.insert(size.noteID);
                if (validEditSize(size))
                    sizes.append(size);
            }
            repaired.memberEditSizes = sizes;
        }
        result.append(std::move(repaired));
    }
    return result;
}

StackPersistenceFile::SpringRecord sanitizeSpring(StackPersistenceFile::SpringRecord spring,
                                                  const QSet<QUuid> &validNoteIDs,
                                                  const QSet<QUuid> &validStackIDs)
{
    QSet<QUuid> seenNotes;
    QSet<QUuid> seenStacks;
    QList<StackPersistenceFile::SpringRecord::Member> members;
    for (const auto &member : std::as_const(spring.members)) {
        // Equal means both ids are set or neither is.
        if (member.noteID.has_value() == member.stackID.has_value())
            continue;
        const QUuid id = member.noteID ? *member.noteID : *member.stackID;
        // Separate sets, so a note and a stack with equal ids do not shut each other out.
        QSet<QUuid> &seen = member.noteID ? seenNotes : seenStacks;
        const QSet<QUuid> &valid = member.noteID ? validNoteIDs : validStackIDs;
        if (!valid.contains(id) || seen.contains(id))
            continue;
        seen.insert(id);
        members.append(member);
    }
    spring.members = members;
    return spring;
}

std::optional<Size> validEditSize(const StackPersistenceFile::Entry::MemberEditSize &size)
{
    if (!size.isUsable())
        return std::nullopt;
    return Size{size.width, size.height};
}

} // namespace StackRestoreSanitizer
