#pragma once

#include "model/values/Geometry.h"

struct FloatingContactCard;

// Where a contact card lies and draws its parts. Text-view coordinates, y down. A card's view
// frame is its body grown by the margin on the left, top and bottom and by its badge strip on
// the right.
namespace ContactCardGeometry {

inline constexpr double margin = 6;
inline constexpr double largestBodyWidth = 620;
inline constexpr double largestBodyHeight = 180;
// How far the body may reach past the text column's width.
inline constexpr double widthBeyondLayout = 18;

// The fewest points the card's actions and details need: 160 wide plus 40 for every action
// past two, 48 high plus 17 for every optional detail.
double minimumBodyWidth(const FloatingContactCard &card);
double minimumBodyHeight(const FloatingContactCard &card);
// The number of optional details set (extra phone, extra e-mail, address).
int optionalDetailCount(const FloatingContactCard &card);

// The body size a card is shown at in a text column `layoutWidth` wide: its stored size held
// within its minimum and its maximum, the maximum winning. The record keeps its own size.
Size bodySize(const FloatingContactCard &card, double layoutWidth);

// A view frame's size during a corner resize from the proposed one, for a strip `stripWidth`
// wide in a column `layoutWidth` wide.
Size resizedFrameSize(const FloatingContactCard &card, Size proposed, double stripWidth,
                      double layoutWidth);

// The body inside a view frame of `frameSize`, in the frame's own coordinates.
Rect bodyInFrame(Size frameSize, double stripWidth);

// The square of the photo circle inside a body: near its left edge, 30 to 44 points a side,
// centred in the part above the action pills when the body is tall enough to hold a pill row.
Rect avatarRect(const Rect &body);

} // namespace ContactCardGeometry
