#pragma once

#include "model/values/Geometry.h"

// Where a stack's bar goes beside its pile (y-up screen space): above the pile, centred and kept
// 4 pt inside the visible frame, when it fits there and no vertical lock holds; else standing
// beside the pile, right of it unless only the left fits, its top just below the pile's top.
namespace StackBarPlacement {

struct Placement
{
    bool vertical = false;
    // The bar frame's bottom-left corner.
    Point origin;

    bool operator==(const Placement &) const = default;
};

// `horizontal` and `vertical` are the bar's fitted sizes in each orientation.
Placement place(const Rect &pile, const Rect &visibleFrame, Size horizontal, Size vertical,
                bool verticalLock);

} // namespace StackBarPlacement
