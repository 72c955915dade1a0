#pragma once

#include "model/values/Geometry.h"
#include "model/values/ScreenLayout.h"

#include <QtCore/QList>
#include <optional>

// Keeps the Full Picture panel above a dock the user reveals at the bottom of its display: the
// poll measures the dock only when it could matter (the pointer near the bottom, or the lift
// applied), and the lift follows an observation only once two ticks in a row agree.
class FanDockReveal
{
public:
    // The pointer must be this close to the display's bottom before the dock is looked for.
    static constexpr double pointerReach = 200;
    static constexpr double maximumLift = 140;
    static constexpr double liftMargin = 6;
    // A visible frame this close to the display's bottom has no dock kept beside it, and a dock
    // whose bottom edge is this close to the display's stands along it.
    static constexpr double bottomGapTolerance = 4;

    // Whether this tick reads the dock's height (a question to the window system).
    bool shouldMeasure(const ScreenInfo &screen, Point pointer) const;
    // One tick's dock height (0 when not measured or none): the new lift when it changes.
    std::optional<double> observe(double dockHeight);
    bool isRevealed() const { return m_revealed; }
    double inset() const { return m_inset; }
    // Polling stopped: no observation, no lift.
    void reset();

private:
    bool m_revealed = false;
    std::optional<bool> m_pending;
    double m_inset = 0;
};

// The tallest dock that stands along the bottom of `screen`, among the docks' frames in screen
// points; 0 when none does.
double visibleDockHeight(const QList<Rect> &dockFrames, const ScreenInfo &screen);
