#pragma once

#include "model/values/Geometry.h"

#include <initializer_list>
#include <optional>

// Where a note leaving its pile goes: the size it remembers for itself on the visible frame of
// its window's screen, the window's top-left corner kept as far as that frame allows.
namespace MemberDepartureFrame {

// A size a window can take: both sides finite and above zero. A remembered size from the
// stacks file or sync may be neither.
bool isUsable(Size size);
// The first usable of the sizes, in order of preference; none when none is.
std::optional<Size> firstUsable(std::initializer_list<std::optional<Size>> preferred);
// The window at `size`, no larger than `visible`, moved into it; without a visible frame the
// size hangs from the window's top-left corner as it is.
Rect place(Size size, const Rect &window, const std::optional<Rect> &visible);

} // namespace MemberDepartureFrame
