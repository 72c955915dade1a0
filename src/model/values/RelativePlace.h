#pragma once

#include "model/values/Geometry.h"

// The origin that puts `frame` at the same fraction of the room `from` leaves it into the room
// `to` leaves it: a window a quarter into its old display's free width lands a quarter into the
// new one's. A frame wider or taller than its room counts as at the start of that axis.
Point originKeepingRelativePlace(const Rect &frame, const Rect &from, const Rect &to);
