#pragma once

#include "model/values/Geometry.h"

#include <functional>
#include <optional>

// What the tour borrows of the program's tray item, lent by the application: its pulse, where
// it stands and where its open menu is (design space; none when the tray does not say). Each
// may be left empty.
struct TourTray
{
    std::function<void()> startPulse;
    std::function<void()> stopPulse;
    std::function<std::optional<Rect>()> itemFrame;
    // The tray menu while it is open.
    std::function<std::optional<Rect>()> menuFrame;
};
