#include "windows/pickers/PickerScreen.h"

#include "platform/desktop/ScreenSpace.h"
#include "platform/input/GlobalPointer.h"
#include "windows/placement/NotePlacement.h"
#include "windows/placement/ScreenLayout.h"

#include <QtGui/QCursor>

namespace PickerScreen {

Point pointer()
{
    if (const std::optional<Point> location = GlobalPointer::system().location())
        return *location;
    return ScreenSpace::fromQt(QPointF(QCursor::pos()));
}

std::optional<Rect> visibleArea(const ScreenLayout &layout, const Rect &noteFrame)
{
    if (const std::optional<qsizetype> index =
            NotePlacement::screenIndexForFrame(layout.visibleFrames(), std::nullopt, noteFrame))
        return layout.screens.at(*index).visibleFrame;
    if (const std::optional<ScreenInfo> main = layout.mainScreen())
        return main->visibleFrame;
    return std::nullopt;
}

} // namespace PickerScreen
