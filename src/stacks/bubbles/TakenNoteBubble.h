#pragma once

#include "model/values/Geometry.h"
#include "model/values/ScreenLayout.h"

#include <optional>

// Where a note's bubble stood when it was taken off the desktop: its remembered origin (else
// the panel's) and its screen (else the main one).
struct TakenNoteBubble
{
    Point place;
    std::optional<ScreenInfo> screen;
};
