#pragma once

#include "model/bubbles/StackBarTheme.h"
#include "model/values/Geometry.h"
#include "model/values/Rgb.h"

#include <optional>
#include <utility>

// The look of a stack or note bubble: where its pieces sit and what one drawing of its disc is
// made of. Coordinates are the bubble view's own with y upward from its bottom edge, as the
// bubble's layout is specified; the view flips them where it paints.
namespace StackBubbleLook {

// The view and its panel are this square; the disc sits in its lower left, so a panel's origin
// plus discCentre is the bubble's centre on screen.
inline constexpr double viewSide = 67.2;
inline constexpr double discDiameter = 53.2;
inline constexpr double discCentre = 26.6;
// The count or lock pill at the disc's upper right.
inline constexpr Point pillCentre{47.2, 47.2};
inline constexpr double pillHeight = 20;
inline constexpr double pillMinimumWidth = 20;
inline constexpr double pillPadding = 5;
// The remove-x button at the disc's upper left or upper right.
Rect removeXFrame(bool onLeft);

// What a drawing of the disc depends on.
struct DiscState
{
    StackBarTheme theme{.isDark = true};
    Rgb accent;
    std::optional<Rgb> gradientTop;
    std::optional<Rgb> gradientBottom;
    std::optional<Rgb> ringColor;
    bool isDropHighlighted = false;
    bool isPressed = false;
    bool isHovered = false;
};

// A highlighted disc grows by 1.05 up and to the right from the view's lower left corner; a
// pressed one shrinks by 0.95 about the resting centre.
struct Disc
{
    Rect bounds;
    Point centre;
    double radius = 0;
};
Disc disc(bool dropHighlighted, bool pressed);

struct Stroke
{
    double inset = 0;
    double lineWidth = 0;
    Rgb color;
};

struct DiscDrawing
{
    Disc disc;
    // Top colour at the top: the note's own colours, when it gave both.
    std::optional<std::pair<Rgb, Rgb>> gradient;
    // The fill without a gradient.
    Rgb themeFill;
    // Only without a gradient top: the light theme's accent tint in the disc inset by 4, and the
    // outline of the disc inset by 0.5.
    std::optional<Rgb> tint;
    std::optional<Stroke> outline;
    // 1 wide, radius r - 1, from 40 to 140 degrees: the top of the disc.
    Rgb highlightArc;
    Stroke ring;
};
DiscDrawing discDrawing(const DiscState &state);

// White of level 0.13 at 0.66 on dark, white at 0.76 on light.
Rgb themeFill(StackBarTheme theme);
// What the ring must stand out from: the gradient's middle, else the theme fill made opaque.
Rgb ringBackdropColor(const DiscState &state);
// Hovered, pressed or drop-highlighted.
bool isEngaged(const DiscState &state);
// The bubble's own alpha: full while engaged, else dimmed (0.8 on dark, 0.84 on light).
double restingAlpha(const DiscState &state);
double dimmedAlpha(StackBarTheme theme);

} // namespace StackBubbleLook
