/*
 * Passes questions about display shifts and cascade slots on to DisplayGeometry and NotePlacement,
 * adding no state of its own.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/placement/DisplayGeometry.h"
#include "model/placement/NotePlacement.h"

std::optional<Point> NoteWindowManager::displayShiftForFrame(const QHash<quint32, Rect> &stored,
                                                             const QHash<quint32, Rect> &current,
                                                             const Rect &frame) const
{
    // The optional comes back as it is, so the caller has to handle an empty one.
    return DisplayGeometry::displayShiftForFrame(stored, current, frame);
}

Rect NoteWindowManager::gatherCascadeFrame(int slot, const Rect &visibleFrame, Size size) const
{
    return NotePlacement::cascadeSlotFrame(slot, visibleFrame, size);
}
