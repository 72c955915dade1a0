#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>

// Where a callout's arrow points out: `Top` when the callout stands below its target, `Bottom`
// above it, `Leading` to its right (arrow on the callout's left edge), `Trailing` to its left.
// The position runs along that edge from the callout's left (top, bottom) or top (leading,
// trailing), in the callout's own top-left space.
struct OnboardingCalloutArrow
{
    enum class Edge { Top, Bottom, Leading, Trailing };
    Edge edge = Edge::Top;
    double position = 0;

    bool operator==(const OnboardingCalloutArrow &) const = default;
};

// At least `low`, then at most `high`: where the range is empty the high end wins, which
// std::clamp does not allow. The callouts keep to their screen by it.
double clampHighWins(double value, double low, double high);

// One placement of a callout panel beside an anchor, in the design's screen space.
struct OnboardingAnchoredCalloutLayout
{
    Size panelSize;
    Point origin;
    OnboardingCalloutArrow arrow;

    bool operator==(const OnboardingAnchoredCalloutLayout &) const = default;
};

// The column of bubbles the Spring step shows beside the note: on the screen's side away from
// the note, centred on the note's middle and kept inside the visible frame less 18 points.
namespace OnboardingSpringDemoLayout {

inline constexpr double columnWidth = 67;
inline constexpr double pitch = 56;
inline constexpr double margin = 18;

struct Result
{
    Point anchorOrigin;
    QList<Point> memberOrigins;
    Rect expandedFrame;

    bool operator==(const Result &) const = default;
};

Result layout(int memberCount, const Rect &visibleFrame, const Rect &target);

} // namespace OnboardingSpringDemoLayout
