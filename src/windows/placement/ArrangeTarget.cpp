/*
 * Picks a screen out of a layout snapshot for a window frame, falling back to the pointer's screen
 * when the frame gives none.
 */
#include "windows/placement/ArrangeTarget.h"

#include "model/placement/NotePlacement.h"

namespace ArrangeTarget {

std::optional<ScreenInfo> screenOfFrame(const ScreenLayout &layout, const Rect &frame)
{
    if (const std::optional<qsizetype> index =
            NotePlacement::screenIndexForFrame(layout.frames(), std::nullopt, frame))
        return layout.screens.at(*index);
    return std::nullopt;
}

bool isSameDisplay(const ScreenInfo &a, const ScreenInfo &b)
{
    // Compared first, so a nameless screen can still match itself; two nameless screens that
    // differ don't match by their empty names.
    if (a == b)
        return true;
    return !a.name.isEmpty() && a.name == b.name;
}

std::optional<ScreenInfo> targetScreen(const ScreenLayout &layout,
                                       const std::optional<Rect> &keyWindowFrame)
{
    if (keyWindowFrame) {
        if (std::optional<ScreenInfo> screen = screenOfFrame(layout, *keyWindowFrame))
            return screen;
    }
    return layout.screenUnderPointer();
}

} // namespace ArrangeTarget
