#include "model/library/LibrarySelectionState.h"

#include <algorithm>

LibrarySelectionState LibrarySelectionState::pruned(const QList<QUuid> &shownIDs) const
{
    const QSet<QUuid> visible(shownIDs.cbegin(), shownIDs.cend());
    LibrarySelectionState result;
    result.selection = selection & visible;
    if (result.selection.isEmpty() || !anchor)
        return result;
    if (visible.contains(*anchor)) {
        // Kept even when not selected: a toggle that removed it leaves the range's origin there.
        result.anchor = anchor;
        return result;
    }
    const auto first = std::ranges::find_if(
        shownIDs, [&](const QUuid &id) { return result.selection.contains(id); });
    if (first != shownIDs.cend())
        result.anchor = *first;
    return result;
}
