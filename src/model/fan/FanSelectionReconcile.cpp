/*
 * Picks the card to centre after the shown notes or the search change. reactionTo compares two
 * snapshots first; only its Reconcile answer calls for target, which works out an index from the
 * old and new lists.
 */
#include "model/fan/FanSelectionReconcile.h"

#include "model/values/text/SearchNormalization.h"

#include <algorithm>
#include <utility>

namespace FanSelectionReconcile {

Snapshot Snapshot::of(QList<QUuid> ids, QStringView searchText)
{
    return {std::move(ids), SearchNormalization::normalized(searchText)};
}

Reaction reactionTo(const Snapshot &old, const Snapshot &now,
                    const std::optional<QUuid> &selectedID)
{
    // Clearing the search counts as an ordinary list change, so the selected note can stay
    // centred.
    if (now.normalizedQuery.isEmpty() || now.normalizedQuery == old.normalizedQuery)
        return Reaction::Reconcile;
    if (now.ids.isEmpty())
        return Reaction::ClearSelection;
    if (selectedID == now.ids.first())
        return Reaction::KeepSelectedAsFirst;
    return Reaction::SelectFirst;
}

std::optional<qsizetype> target(const QList<QUuid> &old, const QList<QUuid> &now,
                                const std::optional<QUuid> &selectedID, qsizetype selectedIndex,
                                bool preferFirst)
{
    if (now.isEmpty())
        return std::nullopt;
    if (selectedID) {
        if (const qsizetype found = now.indexOf(*selectedID); found >= 0)
            return found;
    }
    if (preferFirst)
        return 0;
    qsizetype place = selectedIndex;
    if (selectedID) {
        if (const qsizetype before = old.indexOf(*selectedID); before >= 0)
            place = before;
    }
    // If the last of three notes was selected and deleted, its old place 2 becomes 1. The early
    // return for an empty list keeps the upper bound from going negative.
    return std::clamp<qsizetype>(place, 0, now.size() - 1);
}

} // namespace FanSelectionReconcile
