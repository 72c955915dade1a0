/*
 * Narrows a captured arrangement to what can still be put back. liveStackGroups has restricted cut
 * each group down to the present notes and then drops the groups too small to be a stack, while
 * entriesOnScreens filters the single entries by display. The methods are const and return new
 * lists and sets, so the snapshot stays as it was captured.
 */
#include "model/arrange/ArrangeLayoutSnapshot.h"

#include "model/stacks/StackMemberLists.h"

namespace {

template <typename Value>
QHash<QUuid, Value> keptFor(const QHash<QUuid, Value> &values, const QSet<QUuid> &kept)
{
    return entriesKeepingMembers(values, kept);
}

// None stays none, so a group that had no such map does not gain an empty one. The dereferenced
// map picks the plain overload above, so this does not call itself.
template <typename Value>
std::optional<QHash<QUuid, Value>> keptFor(const std::optional<QHash<QUuid, Value>> &values,
                                           const QSet<QUuid> &kept)
{
    if (!values)
        return std::nullopt;
    return keptFor(*values, kept);
}

} // namespace

ArrangeLayoutSnapshot::StackGroup
ArrangeLayoutSnapshot::StackGroup::restricted(const QSet<QUuid> &present) const
{
    // Starts from a full copy so that everything not keyed by note, such as the name, ordinal and
    // flags, carries over.
    StackGroup narrowed = *this;
    narrowed.orderedNoteIDs.clear();
    for (const QUuid &noteID : orderedNoteIDs) {
        if (present.contains(noteID))
            narrowed.orderedNoteIDs.append(noteID);
    }
    // Built from the narrowed order, not from `present`: a present note outside this group must
    // not count as one of its members.
    const QSet<QUuid> kept(narrowed.orderedNoteIDs.cbegin(), narrowed.orderedNoteIDs.cend());
    narrowed.restingFrames = keptFor(restingFrames, kept);
    narrowed.preStackFrames = keptFor(preStackFrames, kept);
    narrowed.peekSizes = keptFor(peekSizes, kept);
    narrowed.compressedRestore = keptFor(compressedRestore, kept);
    narrowed.compressedFrames = keptFor(compressedFrames, kept);
    return narrowed;
}

QSet<QUuid> ArrangeLayoutSnapshot::allNoteIDs() const
{
    QSet<QUuid> ids;
    for (const Entry &entry : entries)
        ids.insert(entry.noteID);
    for (const StackGroup &group : stackGroups) {
        for (const QUuid &noteID : group.orderedNoteIDs)
            ids.insert(noteID);
    }
    return ids;
}

QList<ArrangeLayoutSnapshot::Entry>
ArrangeLayoutSnapshot::entriesOnScreens(const QSet<quint32> &connected) const
{
    QList<Entry> onScreens;
    for (const Entry &entry : entries) {
        if (!entry.screenNumber || connected.contains(*entry.screenNumber))
            onScreens.append(entry);
    }
    return onScreens;
}

QList<ArrangeLayoutSnapshot::StackGroup>
ArrangeLayoutSnapshot::liveStackGroups(const QSet<QUuid> &present) const
{
    QList<StackGroup> live;
    for (const StackGroup &group : stackGroups) {
        StackGroup narrowed = group.restricted(present);
        // Checked after narrowing: a group of three with one note still present is dropped.
        if (narrowed.orderedNoteIDs.size() >= 2)
            live.append(std::move(narrowed));
    }
    return live;
}
