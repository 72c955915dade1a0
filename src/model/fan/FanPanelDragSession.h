#pragma once

#include "model/values/Geometry.h"
#include "model/values/ScreenLayout.h"

#include <QtCore/QSet>
#include <array>
#include <optional>

// One drag of the Full Picture panel across the displays: where the press began, where the
// panel stood then, the display under the pointer, the resting place the panel is snapped to
// and those it was pulled out of. `step` turns a proposed origin into where the panel goes.
struct FanPanelDragSession
{
    // Snapping catches within less than this, a snapped panel stays until pulled further than
    // `releaseDistance`, and a slot it left catches again only once it was `rearmDistance` away.
    static constexpr double snapDistance = 28;
    static constexpr double releaseDistance = 44;
    static constexpr double rearmDistance = 96;

    Point mouse;
    Point origin;
    ScreenInfo destinationScreen;
    std::optional<int> snappedSlot;
    QSet<int> disarmedSlots;

    struct Step
    {
        Point origin;
        // A snap that moved the panel noticeably: the alignment tap.
        bool snappedWithTap = false;
    };
    // The panel origin for the pointer at `pointer` over `screen` (a change of display re-arms
    // every slot there).
    Step step(Point pointer, const ScreenInfo &screen);
};

// The three resting places on a display: flush left, the default place, flush right, all at
// the default height.
std::array<Point, 3> fanPanelSlots(const ScreenInfo &screen);
