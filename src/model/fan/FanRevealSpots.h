#pragma once

#include "model/appearance/RevealPillSize.h"
#include "model/stacks/StackValues.h"
#include "model/values/ScreenLayout.h"

#include <QtCore/QList>
#include <optional>

// A display with the scale its pill is drawn at (SpringPillGeometry::screenPillScale).
struct FanRevealDisplay
{
    ScreenInfo screen;
    double pillScale = 1;
};

// The bubble's origin 10 points in from the display's bottom corner. The bottom is the full
// frame's when the visible frame starts more than 12 points higher (a Dock there), else the
// visible frame's; the side is always the visible frame's.
Point fanCornerOrigin(const ScreenInfo &screen, bool leftSide);

// Every display takes the side of the home display: left when the bubble's panel frame lies
// left of the middle of that display's visible frame.
bool fanRevealOnLeftSide(const Rect &homeVisibleFrame, const Rect &panelFrame);

SpringRevealSpot fanRevealSpot(const FanRevealDisplay &display, bool leftSide,
                               RevealPillSize pillSize);
// One spot per display, in the displays' order.
QList<SpringRevealSpot> fanRevealSpots(const QList<FanRevealDisplay> &displays, bool leftSide,
                                       RevealPillSize pillSize);

// The frame of the display the bubble is on: the first spot whose display holds the panel's
// centre, else the first screen frame the panel overlaps, else none.
std::optional<Rect> fanRevealCurrentScreenFrame(const QList<SpringRevealSpot> &spots,
                                                const QList<Rect> &screenFrames,
                                                const Rect &panelFrame);
