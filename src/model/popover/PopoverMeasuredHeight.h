#pragma once

#include "model/popover/PopoverModes.h"

#include <optional>

// The height the popover's face is given as its content is measured, and whether the window
// follows with a jump or the resize animation: changes of half a point or less are dropped,
// up to 6 points jump, larger ones animate; the first measurement of the first face jumps,
// the first after a face switch animates. Reduce motion never animates. Used by the popover's
// shell, which applies the result with PopoverPanelResizer.
struct PopoverMeasuredHeight
{
    static constexpr double minimumHeight = 10;
    static constexpr double ignoredChange = 0.5;
    static constexpr double jumpLimit = 6;

    struct Application
    {
        double height = 0;
        bool animate = false;

        bool operator==(const Application &) const = default;
    };

    // Absent: the face takes its natural height.
    std::optional<double> animatedHeight;
    bool animateNextFaceMeasurement = false;

    // A measurement of `measured` while `current` is shown. Nothing for the face going away,
    // for heights not above 10 or not finite, and for changes of half a point or less;
    // otherwise the whole-point height to apply.
    std::optional<Application> measuredHeightChanged(double height, PopoverPanelMode measured,
                                                     PopoverPanelMode current, bool reduceMotion);
    // The new face takes its natural height, reached with the animation.
    void faceSwitched();
};
