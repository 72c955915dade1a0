/*
 * Builds a list of note ids without duplicates by passing the three optional ids, then the
 * members, through one appending check.
 */
#include "model/stacks/hover/ActionRailAnchorCandidates.h"

QList<QUuid> actionRailAnchorCandidates(const std::optional<QUuid> &current,
                                        const std::optional<QUuid> &front,
                                        const std::optional<QUuid> &lastTucked,
                                        const QList<QUuid> &members)
{
    QList<QUuid> candidates;
    // The most that can be appended, every member plus three optional ids, so the list need not
    // grow on the way.
    candidates.reserve(members.size() + 3);
    const auto add = [&candidates](const QUuid &noteID) {
        if (!candidates.contains(noteID))
            candidates.append(noteID);
    };
    for (const std::optional<QUuid> &first : {current, front, lastTucked}) {
        if (first)
            add(*first);
    }
    for (const QUuid &noteID : members)
        add(noteID);
    return candidates;
}
