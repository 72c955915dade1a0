#pragma once

#include "model/stacks/StackCustomSort.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

// What a tap on `tapped` does while its stack is sorted by hand. Nothing while a swap is under
// way or for a note that is no member. Otherwise the tap selects when nothing is selected, drops
// the selection when the selected member is tapped again, swaps the selected member with the
// tapped one, and selects afresh when the selected note is no member any more. The selection is
// the first element of `selection`.
StackCustomSortTapAction decideCustomSortTap(const QUuid &tapped, const QList<QUuid> &members,
                                             const QList<QUuid> &selection, bool swapInProgress);
