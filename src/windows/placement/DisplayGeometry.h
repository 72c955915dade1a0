#pragma once

#include "windows/placement/CurrentScreens.h"

#include <QtCore/QSet>

// Displays by number: which screen stands for a set of displays, and how far the display
// under a frame moved between two arrangements. What display recovery and note bubbles use to
// bring windows back to where their display went.
namespace DisplayGeometry {

// Ascending by value.
void sortDisplayNumbers(QList<quint32> &numbers);

// The screen under the pointer, else the main screen, else the first screen in the system's
// order, that is one of the displays; failing all, the main screen, the first screen or the
// one under the pointer. None only without screens.
std::optional<ScreenInfo> screenForDisplayNumbers(const ScreenLayout &layout,
                                                  const QSet<quint32> &numbers);

// The name of the first screen, in the system's order, whose frame holds the frame's midpoint;
// else of the first that meets the frame at all; none when no screen does.
std::optional<QString> displayNameForFrame(const ScreenLayout &layout, const Rect &frame);

// How far the display that holds most of the frame in the stored arrangement has moved in the
// current one; none when no stored display holds the frame, when that display is gone, or when
// it only changed its size.
std::optional<Point> displayShiftForFrame(const DisplayFrames &stored,
                                          const DisplayFrames &current, const Rect &frame);

} // namespace DisplayGeometry
