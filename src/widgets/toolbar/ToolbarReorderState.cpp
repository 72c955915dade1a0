/*
 * Pure slot arithmetic for a sideways drag: it limits the offset, rounds it to a slot, opens a gap
 * there and builds the resulting order.
 */
#include "widgets/toolbar/ToolbarReorderState.h"

#include <algorithm>
#include <cmath>

double ToolbarReorderState::clampedTranslation(double translation, int slotIndex, int slotCount)
{
    const double lower = -slotIndex * slotWidth;
    const double upper = std::max(0, slotCount - 1 - slotIndex) * slotWidth;
    return std::clamp(translation, lower, upper);
}

int ToolbarReorderState::slotFor(double translation, int slotIndex, int slotCount)
{
    const double sign = translation < 0 ? -1 : 1;
    // The half slot takes the sign of the offset, so truncation rounds alike both ways: 44 gives
    // trunc(59 / 30) = 1 step, 45 gives 2, and −15 gives −1.
    const int steps = int(std::trunc((translation + 0.5 * slotWidth * sign) / slotWidth));
    return std::max(std::min(slotIndex + steps, slotCount - 1), 0);
}

double ToolbarReorderState::shiftForIcon(int index, const QList<NoteToolbarIcon> &icons) const
{
    if (!draggingIcon || !projectedSlot)
        return 0;
    const qsizetype dragged = icons.indexOf(*draggingIcon);
    if (dragged < 0 || dragged == index)
        return 0;
    const int gap = *projectedSlot;
    // Dragging icon 0 to slot 2 shifts icons 1 and 2 left; icon 3 stays.
    if (dragged < index && gap >= index)
        return -slotWidth;
    if (gap < dragged && gap <= index && index < dragged)
        return slotWidth;
    return 0;
}

QList<NoteToolbarIcon> ToolbarReorderState::moved(QList<NoteToolbarIcon> icons, int from,
                                                  int target)
{
    if (target == from || from < 0 || from >= icons.size())
        return icons;
    const NoteToolbarIcon icon = icons.takeAt(from);
    // The target counts slots after the removal: A B C D with A moved to 2 becomes B C A D.
    icons.insert(std::clamp<qsizetype>(target, 0, icons.size()), icon);
    return icons;
}
