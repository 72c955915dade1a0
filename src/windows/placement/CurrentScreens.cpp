/*
 * Reads the live display layout and answers questions about a layout passed in, linking screens to
 * display numbers through their names.
 */
#include "windows/placement/CurrentScreens.h"

#include "platform/desktop/DisplayLayout.h"
#include "platform/desktop/DisplayNumber.h"
#include "platform/input/GlobalPointer.h"
#include "model/placement/NotePlacement.h"

std::optional<quint32> displayNumberOf(const ScreenInfo &screen)
{
    return DisplayNumber::forName(screen.name);
}

std::optional<Rect> visibleFrameHolding(const ScreenLayout &layout, const Rect &frame)
{
    // The index found among the visible frames is used on layout.screens, so both lists must have
    // the same order.
    if (const std::optional<qsizetype> index =
            NotePlacement::screenIndexForFrame(layout.visibleFrames(), std::nullopt, frame))
        return layout.screens.at(*index).visibleFrame;
    if (const std::optional<ScreenInfo> main = layout.mainScreen())
        return main->visibleFrame;
    return std::nullopt;
}

DisplayFrames displayFramesByNumber(const ScreenLayout &layout)
{
    DisplayFrames frames;
    for (const ScreenInfo &screen : layout.screens) {
        const std::optional<quint32> number = displayNumberOf(screen);
        // Screens without a number are left out, and a repeated number doesn't overwrite the frame
        // already stored.
        if (number && !frames.contains(*number))
            frames.insert(*number, screen.frame);
    }
    return frames;
}

ScreenLayout currentScreenLayout()
{
    return DisplayLayout::current(GlobalPointer::system());
}
