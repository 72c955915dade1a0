#pragma once

#include "model/values/Geometry.h"

#include <optional>

// Where a stack's action rail stands beside its pile (y-up screen space): 40 points wide, on the
// preferred side when at least 40 points of the visible frame are free there (it may overhang
// the frame by 5.5), else on the side that fits, else on the side with more room; its top just
// below the pile's top, kept 2 points inside the visible frame. A rail already shown keeps its
// side while 33 of its 40 points stay on screen there, so it does not jump while a pile moves.
namespace ActionRailPlacement {

constexpr double railWidth = 40;
constexpr double screenMargin = 2;
// Of the rail's width, what must stay on screen for a shown rail to keep its side.
constexpr double keptSideMinimumWidth = 33;

struct Placement
{
    Rect frame;
    bool onLeft = true;
    // Where the rail would stand on the side it shows now; what a side change fades out from.
    Rect shownSideFrame;

    bool operator==(const Placement &) const = default;
};

// The rail's frame on one side, `height` tall.
Rect frameOnSide(bool onLeft, const Rect &pile, const Rect &visibleFrame, double height);
// The side the fit rules choose, without regard to a side the rail shows now.
bool fittingSide(bool preferLeft, const Rect &pile, const Rect &visibleFrame);
// `shownSide` is the side of a rail on screen now; none for a hidden rail.
Placement place(const Rect &pile, const Rect &visibleFrame, double height, bool preferLeft,
                std::optional<bool> shownSide);
// How far a rail standing at `frame` on that side of its pile must move away from the pile to
// stand clear of `other` (a note's own title rail beside the pile), its edge on the whole point
// past the other's; 0 when they do not meet.
double clearance(const Rect &frame, bool onLeft, const Rect &other);
// The placement moved that far away from the pile, on its side (the frame it fades out from
// too while it keeps its side).
Placement movedOutward(Placement placement, double distance);

} // namespace ActionRailPlacement
