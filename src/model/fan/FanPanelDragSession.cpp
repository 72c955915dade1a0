#include "model/fan/FanPanelDragSession.h"

FanPanelDragSession::Step FanPanelDragSession::step(Point pointer, const ScreenInfo &)
{
    return {{origin.x + pointer.x - mouse.x, origin.y + pointer.y - mouse.y}, false};
}

std::array<Point, 3> fanPanelSlots(const ScreenInfo &)
{
    return {};
}
