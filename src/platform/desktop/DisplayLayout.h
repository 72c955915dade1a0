#pragma once

#include "model/values/ScreenLayout.h"

class GlobalPointer;
class QScreen;
class QString;

// The displays Qt knows of and the pointer, in the design's screen space.
namespace DisplayLayout {

ScreenInfo infoOf(const QScreen &screen);
// Every display in the system's order, the primary one as the main one, and the pointer.
ScreenLayout current(const GlobalPointer &pointer);
// From the window system, else where Qt last saw the pointer.
Point pointerLocation(const GlobalPointer &pointer);
// The first connected display of that name; null when none is.
QScreen *named(const QString &name);

} // namespace DisplayLayout
