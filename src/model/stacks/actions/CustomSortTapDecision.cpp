/*
 * Maps a tap during a hand sort to one action value and changes nothing itself; the first check
 * that applies decides.
 */
#include "model/stacks/actions/CustomSortTapDecision.h"

StackCustomSortTapAction decideCustomSortTap(const QUuid &tapped, const QList<QUuid> &members,
                                             const QList<QUuid> &selection, bool swapInProgress)
{
    if (swapInProgress || !members.contains(tapped))
        return StackCustomSortIgnore{};
    if (selection.isEmpty())
        return StackCustomSortSelect{tapped};
    const QUuid &selected = selection.constFirst();
    if (selected == tapped)
        return StackCustomSortDeselect{};
    // The selected note may have left the stack since it was picked, so it is looked up before a
    // swap names it.
    if (members.contains(selected))
        return StackCustomSortSwap{selected, tapped};
    return StackCustomSortSelect{tapped};
}
