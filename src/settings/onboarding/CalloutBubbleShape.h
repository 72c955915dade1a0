#pragma once

#include "model/onboarding/OnboardingCalloutGeometry.h"

#include <optional>

class QPainterPath;
class QRectF;

// The outline of a tour callout in its own top-left space: a rounded body, and with an arrow a
// strip of `arrowSpan` on the arrow's edge from which the arrow points out. The arrow's centre
// keeps at least the corner radius, half the spread and 2 points from the ends of its edge.
struct CalloutBubbleShape
{
    std::optional<OnboardingCalloutArrow> arrow;
    double cornerRadius = 13;
    double arrowSpan = 7;
    double arrowSpread = 14;
    double insetAmount = 0;

    QPainterPath path(const QRectF &rect) const;
};
