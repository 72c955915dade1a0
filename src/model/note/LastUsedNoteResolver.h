#pragma once

#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

// Which note counts as the one the user worked in last: the current one while it still exists,
// else the one remembered across launches, else the most recently viewed note.
namespace LastUsedNoteResolver {

struct Candidate
{
    QUuid id;
    Date lastViewed;
};

// Equal dates go to the identifier whose upper-case text sorts first, so the answer never
// depends on the order of the notes.
std::optional<QUuid> resolve(const std::optional<QUuid> &current,
                             const std::optional<QUuid> &stored,
                             const QList<Candidate> &candidates);

} // namespace LastUsedNoteResolver
