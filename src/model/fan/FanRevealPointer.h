#pragma once

#include "model/stacks/StackValues.h"

#include <QtCore/QList>
#include <optional>

// How the fan edge reveal reads the pointer: its distance to a frame, what keeps a revealed
// bubble out, and when the poll may slow down. Points in the design's screen space, seconds.
namespace FanRevealPointer {

constexpr double pollInterval = 0.03;
// While the bubble is hidden and the pointer is this far from every pill.
constexpr double slowPollInterval = 0.1;
// The pointer this close to the bubble's panel keeps it.
constexpr double engageMargin = 36;
// Coming closer than this per poll is no approach: the hand's tremor.
constexpr double approachStep = 2;
// A revealed bubble the pointer has left goes this long after it last engaged it.
constexpr double hideDelay = 0.45;

// 0 inside the rectangle, else the distance to its nearest point.
double distance(Point point, const Rect &rect);
// Near the panel, over the bubble's tooltip (its frame already grown by the tooltip's slop) or
// inside any spot's trigger.
bool engages(Point point, const Rect &panelFrame, const std::optional<Rect> &tooltipFrame,
             const QList<SpringRevealSpot> &spots);
// Closer than at the previous poll by more than the tremor.
bool approaches(std::optional<double> previousDistance, double distance);
// Every pill is too far to glow, so the poll may slow down; true without pills.
bool isFarFromEveryPill(Point point, const QList<SpringRevealSpot> &spots);

} // namespace FanRevealPointer
