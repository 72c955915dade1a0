/*
 * Bounds a value to a range that may be empty, and stacks the Spring demo's bubbles upwards from a
 * bottom anchor.
 */
#include "model/onboarding/OnboardingCalloutGeometry.h"

#include <algorithm>

double clampHighWins(double value, double low, double high)
{
    return std::min(std::max(value, low), high);
}

namespace OnboardingSpringDemoLayout {

Result layout(int memberCount, const Rect &visibleFrame, const Rect &target)
{
    const Rect inner = visibleFrame.insetBy(margin, margin);
    const int members = std::max(memberCount, 0);
    // Three members need 3 * 56 + 67 = 235 points.
    const double column = members * pitch + columnWidth;
    const double x =
        visibleFrame.midX() >= target.midX() ? inner.maxX() - columnWidth : inner.minX();
    double y = inner.minY();
    // A column taller than the inset frame starts at its bottom instead of being centred.
    if (inner.height() >= column) {
        y = std::max(target.midY() - column / 2, inner.minY());
        y = std::min(y, inner.maxY() - column);
    }
    Result result;
    result.anchorOrigin = {x, y};
    for (int k = 1; k <= members; ++k)
        result.memberOrigins.append({x, y + pitch * k});
    result.expandedFrame = Rect(x, y, columnWidth, std::min(inner.height(), column));
    return result;
}

} // namespace OnboardingSpringDemoLayout
