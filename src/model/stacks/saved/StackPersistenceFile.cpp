/*
 * Tests a remembered window size: both its width and height must be usable.
 */
#include "model/stacks/saved/StackPersistenceFile.h"

#include <cmath>

bool StackPersistenceFile::Entry::MemberEditSize::isUsable() const
{
    const auto usable = [](double v) {
        return std::isfinite(v) && v > 0 && v < largestUsable;
    };
    return usable(width) && usable(height);
}
