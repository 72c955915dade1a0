#pragma once

#include "model/stacks/StackValues.h"

#include <QtCore/QList>
#include <optional>

// What keeps the fan edge reveal's revealed bubble out (the rules it shares with the Spring's
// reveal are EdgeRevealPointer's). Points in the design's screen space, seconds.
namespace FanRevealPointer {

// The pointer this close to the bubble's panel keeps it.
constexpr double engageMargin = 36;
// Coming closer than this per poll is no approach: the hand's tremor.
constexpr double approachStep = 2;
// A revealed bubble the pointer has left goes this long after it last engaged it.
constexpr double hideDelay = 0.45;

// Near the panel, over the bubble's tooltip (its frame already grown by the tooltip's slop) or
// inside any spot's trigger.
bool engages(Point point, const Rect &panelFrame, const std::optional<Rect> &tooltipFrame,
             const QList<SpringRevealSpot> &spots);
// Closer than at the previous poll by more than the tremor.
bool approaches(std::optional<double> previousDistance, double distance);

} // namespace FanRevealPointer
