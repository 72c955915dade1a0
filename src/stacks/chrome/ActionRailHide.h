#pragma once

#include <optional>

// How a stack's action rail hides: a fade of `duration` (0.24 s unless given) or at once;
// `fadeOnly` leaves the content where it stands, `keepOrdered` leaves the panel in the window
// list.
struct ActionRailHide
{
    bool animated = false;
    std::optional<double> duration;
    bool honourReduceMotion = true;
    bool fadeOnly = false;
    bool keepOrdered = false;

    static ActionRailHide atOnce() { return {}; }
    static ActionRailHide faded() { return {.animated = true}; }
};
