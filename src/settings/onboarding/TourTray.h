#pragma once

#include "model/values/Geometry.h"

#include <functional>
#include <optional>

// What the tour borrows of the program's tray item, lent by the application: its pulse and
// where it stands (design space; none when the tray does not say). Each may be left empty.
struct TourTray
{
    std::function<void()> startPulse;
    std::function<void()> stopPulse;
    std::function<std::optional<Rect>()> itemFrame;
};
