/*
 * Sizes the tap target, stopping at 0 in small windows: 100 by 60 with a band of 30 gives 60 by
 * 30.
 */
#include "model/stacks/StackCustomSort.h"

#include <algorithm>

Size customSortTapTargetSize(double width, double height, double titleBand)
{
    return {std::clamp(width - 40, 0.0, 124.0),
            std::clamp(height - std::max(titleBand, 0.0), 0.0, 38.0)};
}
