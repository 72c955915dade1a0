#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <optional>

// The screen areas a panel opening beside a window may take, best first: the visible frame of
// the screen the window is on, then every screen's in the order the system lists them, a
// mirrored copy of the first left out. Design screen space.
namespace PlacementScreenFrames {

struct Screen
{
    Rect frame;
    Rect visibleFrame;
};

// The screen a window is on: the one holding the largest part of its frame; none when the
// frame touches no screen.
std::optional<qsizetype> screenOf(const Rect &windowFrame, const QList<Screen> &screens);
QList<Rect> ordered(const Rect &windowFrame, const QList<Screen> &screens);
// Over the application's screens.
QList<Rect> forWindow(const Rect &windowFrame);

} // namespace PlacementScreenFrames
