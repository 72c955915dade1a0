#pragma once

#include "model/values/Geometry.h"

struct FloatingContactCard;

// Where a contact card draws its parts. Text-view coordinates, y down.
namespace ContactCardGeometry {

// The card's body: at the record's position, its stored size kept within what its details need
// and the card's limits.
Rect bodyRect(const FloatingContactCard &card);

// The square of the photo circle inside a body: near its left edge, 30 to 44 points a side,
// centred in the part above the action pills when the body is tall enough to hold a pill row.
Rect avatarRect(const Rect &body);

} // namespace ContactCardGeometry
