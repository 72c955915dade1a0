/*
 * Forwards two questions of pure geometry to the placement helpers: how far a frame shifts between
 * two sets of display frames, and which frame a cascade slot gets. No note window or member state
 * is read.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "model/placement/NotePlacement.h"
#include "windows/placement/DisplayGeometry.h"

std::optional<Point> NoteWindowsForStacks::displayShiftForFrame(const QHash<quint32, Rect> &stored,
                                                                const QHash<quint32, Rect> &current,
                                                                const Rect &frame) const
{
    return DisplayGeometry::displayShiftForFrame(stored, current, frame);
}

Rect NoteWindowsForStacks::gatherCascadeFrame(int slot, const Rect &visibleFrame, Size size) const
{
    return NotePlacement::cascadeSlotFrame(slot, visibleFrame, size);
}
