#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <optional>

// Where the emoji picker panel stands beside its host window, in the design's screen space.
namespace EmojiStickerPickerPlacement {

inline constexpr double gap = 12;

// `areas`: the visible frame of the host's screen first, then those of the other screens.
// The panel goes right of the host, else left, on the first area where it fits whole, vertically
// centred on the host and clamped into the area (its top edge last, so a short area shows the
// panel's top). When it fits nowhere it is pinned to the side of the first area with more room;
// with no areas at all `mainVisibleFrame` stands in, else the host's own frame.
Rect frame(const Rect &host, Size panel, const QList<Rect> &areas,
           const std::optional<Rect> &mainVisibleFrame);

} // namespace EmojiStickerPickerPlacement
