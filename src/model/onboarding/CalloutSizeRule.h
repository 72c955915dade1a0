#pragma once

#include "model/values/Geometry.h"

// How large a tour callout is before its arrow is added. Without an animation it is 326 wide
// and its measured height rounded up, at least 168; with one, the text runs over the wider of
// 256 points and the animation, with 24 points each side, and the animation, the text and 168
// points of title, padding and buttons make the height.
namespace CalloutSizeRule {

inline constexpr double plainWidth = 326;
inline constexpr double minimumHeight = 168;
inline constexpr double mediaMinimumTextWidth = 256;
inline constexpr double mediaSideInsets = 48;

Size plain(double measuredHeight);
// The width the body text wraps at beside an animation of that size.
double mediaTextWidth(const Size &demo);
Size withDemo(const Size &demo, double textHeight);

} // namespace CalloutSizeRule
