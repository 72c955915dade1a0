#pragma once

#include "stacks/bubbles/BubbleDropTarget.h"

#include <optional>

// The bubble lit up under a dragged bubble, at most one: the bubbles' own, behind a header only
// their sources include.
struct BubbleDragHighlight
{
    std::optional<BubbleDropTarget> target;
};
