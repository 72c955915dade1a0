#pragma once

#include "model/preferences/PreferenceEnums.h"

#include <QtCore/QList>
#include <optional>

// The drag state of one row of reorderable toolbar icons, and the slot arithmetic its icons
// share: which icon is dragged, the slot it would land in now, how far the others slide aside.
class ToolbarReorderState
{
public:
    // Distance between slot origins: a 25-point icon and 5 points between icons.
    static constexpr double slotWidth = 30;
    // A press that moves no further than this is a click.
    static constexpr double dragSlop = 4;

    std::optional<NoteToolbarIcon> draggingIcon;
    std::optional<int> projectedSlot;

    bool isDragging() const { return draggingIcon.has_value(); }
    void clear()
    {
        draggingIcon.reset();
        projectedSlot.reset();
    }

    // The drag offset kept between the row's first and last slots.
    static double clampedTranslation(double translation, int slotIndex, int slotCount);
    // The slot nearest to the offset, halves away from zero, within the row.
    static int slotFor(double translation, int slotIndex, int slotCount);
    // How far the icon at `index` slides to open the gap for the dragged one: −30 for the icons
    // the dragged one passed on its way right, +30 for those it passed on its way left.
    double shiftForIcon(int index, const QList<NoteToolbarIcon> &icons) const;
    // The order with the icon at `from` moved to `target` (clamped into the row).
    static QList<NoteToolbarIcon> moved(QList<NoteToolbarIcon> icons, int from, int target);
};
