#include "model/fan/FanCardLayout.h"

#include <QtCore/QSizeF>
#include <QtGui/QTransform>
#include <algorithm>
#include <cmath>

namespace {

// Cards shrink no further than this, whatever the tuning.
constexpr double smallestScale = 0.5;
// Cards this many places or more from the selected one are laid out but not shown.
constexpr double hiddenFromDistance = 3;

} // namespace

FanCardLayout FanCardLayout::card(qint64 distance)
{
    return {distance, 114.604875, 6.0, 0.08, 2.4};
}

FanCardLayout::Pose FanCardLayout::pose() const
{
    const double magnitude = std::abs(double(distance));
    const double steps = std::min(maxLayoutSteps, magnitude);
    const double sign = distance > 0 ? 1 : distance < 0 ? -1 : 0;
    Pose made;
    made.scale = std::max(smallestScale, 1 - steps * scalePerStep);
    made.rotationDegrees = sign * steps * degreesPerStep;
    made.xOffset = horizontalSpacing * sign * steps;
    made.opacity = magnitude >= hiddenFromDistance ? 0 : 1;
    return made;
}

QTransform FanCardLayout::Pose::transform(const QSizeF &cardSize) const
{
    // A point meets these steps last first: to the pivot, scaled, turned, back, moved sideways.
    const double pivotX = cardSize.width() / 2;
    const double pivotY = cardSize.height();
    QTransform made;
    made.translate(xOffset + pivotX, pivotY);
    made.rotate(rotationDegrees);
    made.scale(scale, scale);
    made.translate(-pivotX, -pivotY);
    return made;
}
