/*
 * Tries the current note, then the stored one, and otherwise scans for the latest viewing date.
 */
#include "model/note/LastUsedNoteResolver.h"

#include "model/values/Identifier.h"

namespace LastUsedNoteResolver {

std::optional<QUuid> resolve(const std::optional<QUuid> &current,
                             const std::optional<QUuid> &stored, const QList<Candidate> &candidates)
{
    // An identifier counts only while a candidate carries it, so a deleted note falls through to
    // the next choice.
    const auto known = [&candidates](const std::optional<QUuid> &id) {
        return id && std::any_of(candidates.cbegin(), candidates.cend(),
                                 [&id](const Candidate &c) { return c.id == *id; });
    };
    if (known(current))
        return current;
    if (known(stored))
        return stored;
    if (candidates.isEmpty())
        return std::nullopt;
    const Candidate *latest = &candidates.constFirst();
    for (const Candidate &candidate : candidates) {
        // The identifier breaks ties only between equal dates; the first candidate meeting itself
        // changes nothing.
        if (candidate.lastViewed > latest->lastViewed ||
            (candidate.lastViewed == latest->lastViewed &&
             Identifier::lessByText(candidate.id, latest->id)))
            latest = &candidate;
    }
    return latest->id;
}

} // namespace LastUsedNoteResolver
