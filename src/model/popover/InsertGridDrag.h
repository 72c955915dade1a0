#pragma once

#include "model/preferences/PreferenceEnums.h"
#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <optional>

// The rules of rearranging the insert grid by dragging one button onto another. Points are in
// the grid's space (origin at the top left of the shown page, y down); the carousel row puts a
// 20-point chevron column on either side of the 352-point grid.
namespace InsertGridDrag {

inline constexpr double chevronColumnWidth = 20;
inline constexpr double rowWidth = 392;
// A movement of this many points turns a press into a drag; less is a click.
inline constexpr double dragThreshold = 4;
// A dragged button resting this long on a chevron turns one page.
inline constexpr double chevronRestSeconds = 0.32;

enum class ChevronSide { left, right };

// The chevron under a drag at grid x: the columns with their edges, nothing beyond the row.
std::optional<ChevronSide> chevronSideAt(double gridX);
// Where the button was grabbed, from its cell's centre; zero without a recorded frame.
Size grabOffset(Point start, const std::optional<Rect> &cellFrame);
// The centre of the floating copy in the row's space: the grabbed point stays under the pointer.
Point ghostCentre(Point cursor, Size grabOffset);
// The button of the shown page whose frame holds the cursor.
std::optional<InsertButtonID> dropTarget(const QList<InsertButtonID> &pageButtons,
                                         const QHash<InsertButtonID, Rect> &frames, Point cursor);
// The order with the two buttons exchanged; nothing when they are the same or either is missing.
std::optional<QList<InsertButtonID>> swapped(QList<InsertButtonID> order, InsertButtonID a,
                                             InsertButtonID b);

} // namespace InsertGridDrag
