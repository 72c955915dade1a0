#pragma once

#include "model/stacks/SpringDockLayout.h"

#include <QtCore/QList>
#include <optional>

// The rules of the Spring column's slots: which slot lies nearest to a point, where a dragged
// bubble would be inserted, the order of a column the user arranged by hand, the slots a laid-out
// column takes around a gap, and when the anchor stands at the top of its screen. Slot 0 belongs
// to the fan bubble while the Spring includes it; the members follow. Screen points, y upwards.
namespace SpringColumnSlots {

// A bubble dragged this close to a slot (0.78 of the step) is inserted there.
inline constexpr double insertionReach = 0.78;

// The first of the nearest finite points, when it lies within `radius` (inclusive); none for
// a point that is no number, a radius that is not positive and finite, or no points.
std::optional<qsizetype> nearestSlotIndex(const QList<Point> &points, Point point, double radius);

// The member slot of column position `position`: one on when the fan bubble leads.
int memberSlot(int position, bool includesFan);

// The insertion index 0…count for a bubble dragged to `point` among `count` column members;
// none when no slot is within reach.
std::optional<int> insertionIndex(int count, const SpringDockLayout &layout, bool includesFan,
                                  Point point);

// Remembered homes decide over computed slots only in a column the user arranged: a row always
// takes its computed slots.
bool usesArrangedHomes(const SpringDockLayout &layout, bool membersArranged);

// An arranged column's order: the positions of the docked members (given by their resting
// origins, none when unknown) by their nearest slot, then by position. A member farther than
// half a step from every slot is not in the column.
QList<qsizetype> arrangedOrder(const SpringDockLayout &layout, bool includesFan,
                               const QList<std::optional<Point>> &restingOrigins);

// The slot of column position `position` when the column is laid out with slot `gapIndex` left
// free for a dragged bubble (no gap with `noGap`).
int slotAroundGap(int position, int gapIndex, bool noGap, bool includesFan);

// The anchor's top edge comes within the margin (9 points, 10 while the Spring reveals on hover)
// and 28 more of the visible frame's top: the column becomes a row.
bool isAnchorAtTopEdge(const Rect &anchorFrame, const Rect &visibleFrame, bool revealOnHover);

} // namespace SpringColumnSlots
