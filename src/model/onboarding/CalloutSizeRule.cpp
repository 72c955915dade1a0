/*
 * Turns a text height, with or without an animation, into a callout size of whole-point height.
 */
#include "model/onboarding/CalloutSizeRule.h"

#include <algorithm>
#include <cmath>

namespace CalloutSizeRule {

Size plain(double measuredHeight)
{
    return {plainWidth, std::max(minimumHeight, std::ceil(measuredHeight))};
}

double mediaTextWidth(const Size &demo)
{
    return std::max(mediaMinimumTextWidth, demo.width);
}

Size withDemo(const Size &demo, double textHeight)
{
    // A 524 by 250 demo with 40.2 points of text gives 572 by 459.
    return {mediaTextWidth(demo) + mediaSideInsets,
            std::ceil(demo.height + std::ceil(textHeight) + minimumHeight)};
}

} // namespace CalloutSizeRule
