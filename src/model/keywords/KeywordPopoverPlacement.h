#pragma once

#include "model/values/Geometry.h"

// Where the keyword popover goes, in the design's screen space (y upward): under the pill, its
// middle below the pill's middle, `gap` apart; above the pill when the visible frame has no room
// below; beside it, right or else left, when there is room neither below nor above, so the pill
// stays in sight; and kept inside the visible frame in every case.
namespace KeywordPopoverPlacement {

inline constexpr double gap = 6;

Rect frame(const Rect &pill, const Size &size, const Rect &visible);

} // namespace KeywordPopoverPlacement
