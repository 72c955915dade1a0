/*
 * Turns a bubble's state into plain drawing values without painting anything. discDrawing gathers
 * them: disc sizes the circle, themeFill gives the fallback fill, and ringBackdropColor supplies
 * the colour the ring is contrasted with. restingAlpha stands apart and depends on engagement and
 * theme alone.
 */
#include "model/bubbles/StackBubbleLook.h"

#include "model/appearance/ColorMath.h"

#include <algorithm>

namespace StackBubbleLook {

Rect removeXFrame(bool onLeft)
{
    // 35.7 mirrors the left inset on the 53.2 wide disc: 53.2 - 17 - 0.5.
    return {onLeft ? 0.5 : 35.7, 38.7, 17, 17};
}

Disc disc(bool dropHighlighted, bool pressed)
{
    const double scale = (dropHighlighted ? 1.05 : 1.0) * (pressed ? 0.95 : 1.0);
    const double diameter = discDiameter * scale;
    const double radius = diameter / 2;
    // The centre moves only when the radius outgrows it, so the disc never crosses the view's
    // lower left edges. Highlighted, the radius is 27.93 and the bounds start at 0; pressed, it is
    // 25.27 and they start at 1.33.
    const double centre = std::max(radius, discCentre);
    return {{centre - radius, centre - radius, diameter, diameter}, {centre, centre}, radius};
}

Rgb themeFill(StackBarTheme theme)
{
    return theme.isDark ? Rgb{0.13, 0.13, 0.13, 0.66} : Rgb{1, 1, 1, 0.76};
}

Rgb ringBackdropColor(const DiscState &state)
{
    if (state.gradientTop && state.gradientBottom)
        return ColorMath::blend(*state.gradientTop, *state.gradientBottom, 0.5);
    return themeFill(state.theme).withAlpha(1);
}

double dimmedAlpha(StackBarTheme theme)
{
    return theme.isDark ? 0.8 : 0.84;
}

bool isEngaged(const DiscState &state)
{
    return state.isHovered || state.isPressed || state.isDropHighlighted;
}

double restingAlpha(const DiscState &state)
{
    return isEngaged(state) ? 1.0 : dimmedAlpha(state.theme);
}

DiscDrawing discDrawing(const DiscState &state)
{
    const bool dark = state.theme.isDark;
    const bool hasGradientTop = state.gradientTop.has_value();
    DiscDrawing drawing;
    drawing.disc = disc(state.isDropHighlighted, state.isPressed);
    if (state.gradientTop && state.gradientBottom)
        drawing.gradient = std::pair{*state.gradientTop, *state.gradientBottom};
    drawing.themeFill = themeFill(state.theme);
    // A gradient top without its bottom colour gets the theme fill but neither of these.
    if (!hasGradientTop) {
        if (!dark)
            drawing.tint = StackBarTheme{.isDark = false}.accentColor(state.accent).withAlpha(0.12);
        drawing.outline = Stroke{0.5, 1, dark ? Rgb{1, 1, 1, 0.1} : Rgb{0, 0, 0, 0.12}};
    }
    drawing.highlightArc = Rgb{1, 1, 1, dark ? 0.07 : 0.32};
    // A drop highlight outranks hovering, and a press alone leaves the ring as it is at rest.
    const double ringAlpha = state.isDropHighlighted ? 1.0 : state.isHovered ? 0.95 : 0.85;
    const Rgb ringBase = state.ringColor.value_or(state.accent);
    drawing.ring = {hasGradientTop ? 0.75 : 1.5,
                    state.isDropHighlighted ? 1.8 : hasGradientTop ? 1.5 : 1.2,
                    ColorMath::contrastFit(ringBase, ringBackdropColor(state)).withAlpha(ringAlpha)};
    return drawing;
}

} // namespace StackBubbleLook
