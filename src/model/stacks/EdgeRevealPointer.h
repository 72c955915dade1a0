#pragma once

#include "model/stacks/StackValues.h"

#include <QtCore/QList>
#include <optional>

// How an edge reveal (the Spring's and the fan bubble's) reads the pointer against its spots:
// the poll's pace, the distance to a zone and the trigger the pointer stands in. Points in the
// design's screen space, seconds.
namespace EdgeRevealPointer {

constexpr double pollInterval = 0.03;
// While nothing is revealed and the pointer is far from every pill.
constexpr double slowPollInterval = 0.1;
// There, while waiting for a still pointer to move: a pointer warped by a program tells of no
// motion, and what changes without the pointer (a Spring forming) is noticed this late at most.
constexpr double stillPointerPollInterval = 0.5;

// 0 inside the rectangle, else the distance to its nearest point.
double distance(Point point, const Rect &rect);
// Every pill is too far to glow, so the poll may slow down; true without spots.
bool isFarFromEveryPill(Point point, const QList<SpringRevealSpot> &spots);
// The first spot, in list order, whose trigger holds the point, passing over the spots of the
// display `skippedScreen` when given.
std::optional<SpringRevealSpot>
triggeredSpot(const QList<SpringRevealSpot> &spots, Point point,
              const std::optional<Rect> &skippedScreen = std::nullopt);
// Whether a bubble whose origin is `cornerOrigin` already stands on the spot's display: the
// first of `screenFrames` (in the system's order) holding the zone's centre also holds the
// bubble's centre. False when no display holds the zone.
bool cornerIsOnSpotDisplay(const SpringRevealSpot &spot, Point cornerOrigin,
                           const QList<Rect> &screenFrames);

} // namespace EdgeRevealPointer
